/*
 * Turns the scroll position of the map's content into the camera's height, scaled by the ratio of
 * the current world's two limits. The limits are looked up from the scene's name at the start and
 * again on each position update, so the ratio is fresh before it is used.
 */
#include "screens/map/map_camera.h"

#include <array>

#include "engine/scene/world.h"
#include "screens/map/map_levels.h"
#include "services/advert_manager.h"

namespace sugarvane {

LineMapCameraController::Limits LineMapCameraController::LimitsOfWorld(int world) {
    static constexpr std::array<Limits, 6> kLimits{{{ILIMIT_CAMERA_W1, ILIMIT_CANVAS_W1},
                                                    {ILIMIT_CAMERA_W2, ILIMIT_CANVAS_W2},
                                                    {ILIMIT_CAMERA_W3, ILIMIT_CANVAS_W3},
                                                    {ILIMIT_CAMERA_W4, ILIMIT_CANVAS_W4},
                                                    {ILIMIT_CAMERA_W5, ILIMIT_CANVAS_W5},
                                                    {ILIMIT_CAMERA_W6, ILIMIT_CANVAS_W6}}};
    // World 0 would wrap to a huge index and throw, so TakeLimits returns before asking for it.
    return kLimits.at(std::size_t(world - 1));
}

void LineMapCameraController::OnStart() {
    TakeLimits();
    if (AdmobManager* adverts = AdmobManager::Reachable()) adverts->ShowBanner(false);
}

void LineMapCameraController::TakeLimits() {
    const int world = WorldOfScene(this->world().sceneName());
    if (world == 0) return;
    const Limits limits = LimitsOfWorld(world);
    m_iLimitCameraCur = limits.camera;
    m_iLimitCanvasCur = limits.canvas;
    distance = m_iLimitCameraCur / m_iLimitCanvasCur;
}

void LineMapCameraController::CameraPosUpdate() {
    TakeLimits();
    const Object* content = container.IfLiving();
    if (!content) return;
    // In world 1 the ratio is 653 / 52400, about 0.0125, so content at y -10000 puts the camera
    // near 125.
    object().position.y = -content->position.y * distance;
}

}  // namespace sugarvane
