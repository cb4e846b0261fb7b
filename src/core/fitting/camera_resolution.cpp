/*
 * Turns the screen's width divided by its height into a camera size and canvas heights, read from
 * a table. `OnCreate` takes the screen's size from `Configure`, which must be filled in by then.
 * `aiken` chooses the table's columns by the scene's name, and the main camera and those in
 * `arrCameraSet` all get the one size it returns.
 */
#include "core/fitting/camera_resolution.h"

#include <array>
#include <cmath>

#include "core/settings/configure.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

constexpr float kCanvasWidth = 720;

// Rows must stay in ascending order of `X`, because `LookUp` stops at the first one that is not
// below the ratio.
struct Row {
    float X;  ///< The screen's width divided by its height: both `XMap` and `XPlay`.

    /// Half the height of the camera's view, in world units.
    float YMap, YPlay;

    /// The canvases' reference heights.
    float YReRe_UITop, YReRe_UIPopup, YReRe_UIPopup_Map;
};

// clang-format off
constexpr std::array<Row, 14> kRows{{
    {0.4615f, 9.58f, 9.58f, 1314, 1616, 1596},
    {0.4864f, 9.13f, 9.13f, 1242, 1484, 1539},
    {0.5555f, 7.96f, 7.93f, 1178, 1406, 1422},
    {0.562f,  7.87f, 7.93f, 1158, 1400, 1391},
    {0.5625f, 7.87f, 7.93f, 1139, 1395, 1382},
    {0.5859f, 7.51f, 7.93f, 1148, 1383, 1333},
    {0.6f,    7.35f, 7.71f, 1083, 1384, 1300},
    {0.625f,  7.08f, 7.8f,  1080, 1323, 1260},
    {0.64f,   6.92f, 8.06f, 1065, 1323, 1228},
    {0.6428f, 6.92f, 7.9f,  1066, 1323, 1228},
    {0.6578f, 6.71f, 7.9f,  1066, 1280, 1228},
    {0.6666f, 6.58f, 7.9f,  1053, 1280, 1228},
    {0.7f,    6.28f, 7.72f, 1103, 1280, 1228},
    {0.75f,   5.84f, 7.72f, 1103, 1280, 1228},
}};
// clang-format on

float LookUp(float Row::*column, float ratio) {
    for (const Row& row : kRows) {
        // A ratio this close to a row takes its values unblended, so 2:3, or 0.66667, uses the row
        // for 0.6666.
        if (std::abs(row.X - ratio) < 0.001f) return row.*column;
    }
    if (ratio < kRows.front().X) return kRows.front().*column;

    // The last row is never blended: it holds for everything wider than the row before it.
    for (std::size_t i = 1; i + 1 < kRows.size(); ++i) {
        const Row& below = kRows[i - 1];
        const Row& above = kRows[i];
        if (above.X < ratio) continue;
        // Blends in a straight line between the two neighbours. For `YMap`, a ratio of 0.6125 lies
        // halfway between 0.6 and 0.625 and gives 7.215, halfway between 7.35 and 7.08.
        return Lerp(below.*column, above.*column, (ratio - below.X) / (above.X - below.X));
    }
    return kRows.back().*column;
}

}  // namespace

void CameraResolution::OnCreate() {
    const Configure& configure = *Configure::instance;
    const float size = aiken(configure.m_fScreenWidth / configure.m_fScreenHeight);
    if (Camera* main = Camera::Main(world())) main->orthographicSize = size;
    for (const Handle<Camera>& camera : arrCameraSet) {
        if (camera) camera->orthographicSize = size;
    }
}

float CameraResolution::aiken(float ratio) {
    const auto isIn = [this](const char* scene) {
        return world().sceneName().find(scene) != std::string::npos;
    };
    const auto fit = [ratio](Canvas& canvas, float Row::*height) {
        canvas.referenceResolution = {kCanvasWidth, LookUp(height, ratio)};
    };

    const bool isPlay = isIn(Configure::kPlayScene);
    // The play scene needs both canvases before either is fitted. The camera size is returned
    // whether or not they are there.
    if (isPlay && pCanvas_UITop_Scaler && pCanvas_UIPopup_Scaler) {
        fit(*pCanvas_UITop_Scaler, &Row::YReRe_UITop);
        fit(*pCanvas_UIPopup_Scaler, &Row::YReRe_UIPopup);
    } else if (isIn(Configure::kMapScene) && pCanvas_UIPopup_Scaler) {
        fit(*pCanvas_UIPopup_Scaler, &Row::YReRe_UIPopup_Map);
    }
    return LookUp(isPlay ? &Row::YPlay : &Row::YMap, ratio);
}

}  // namespace sugarvane
