// The map's camera, which follows the scrolled map.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// On the map's camera. The camera climbs as the map's content scrolls down, by a share of its
/// travel that each world's pair of limits gives: the camera's over the content's.
class LineMapCameraController final : public Component {
public:
    // clang-format off
    static constexpr float ILIMIT_CAMERA_W1 = 653,   ILIMIT_CANVAS_W1 = 52400;
    static constexpr float ILIMIT_CAMERA_W2 = 450,   ILIMIT_CANVAS_W2 = 36016;
    static constexpr float ILIMIT_CAMERA_W3 = 528.3f, ILIMIT_CANVAS_W3 = 42354;
    static constexpr float ILIMIT_CAMERA_W4 = 670,   ILIMIT_CANVAS_W4 = 53703;
    static constexpr float ILIMIT_CAMERA_W5 = 670,   ILIMIT_CANVAS_W5 = 53703;
    static constexpr float ILIMIT_CAMERA_W6 = 670,   ILIMIT_CANVAS_W6 = 53703;
    // clang-format on

    struct Limits {
        float camera;
        float canvas;  ///< The height of the world's map, too.
    };

    /// World 1 to 6.
    static Limits LimitsOfWorld(int world);

    Handle<Object> container;  ///< The scrolled content.
    float distance = 0;
    float m_iLimitCameraCur = 0;
    float m_iLimitCanvasCur = 0;

    void OnStart() override;

    /// Puts the camera where the content's scroll says. A scene that is no world's keeps the
    /// limits that it had.
    void CameraPosUpdate();

private:
    void TakeLimits();
};

}  // namespace sugarvane
