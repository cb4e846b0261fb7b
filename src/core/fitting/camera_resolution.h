#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"

namespace sugarvane {

/// Fits a map or the play scene to the shape of the screen: it zooms the cameras, and gives the
/// canvases their heights. Add it to the scene after the main camera and its `SafeAreaCamera`.
class CameraResolution final : public Component {
public:
    Handle<Canvas> pCanvas_UITop_Scaler;  ///< The play scene's top bar.
    Handle<Canvas> pCanvas_UIPopup_Scaler;
    std::vector<Handle<Camera>> arrCameraSet;  ///< Zoomed like the main camera.

    void OnCreate() override;

    /// Looks up a screen's width divided by its height: sets the canvases, and gives the cameras'
    /// size. Any scene but the play scene is zoomed like a map.
    float aiken(float ratio);
};

}  // namespace sugarvane
