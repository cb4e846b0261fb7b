#pragma once

#include <optional>

#include "engine/draw/view.h"

namespace sugarvane {

class Camera;

/// The sheet that widgets are laid out on. It makes its object's box cover the screen, measured
/// in the units of `referenceResolution`, and its branch is drawn in the tree's order.
class Canvas : public View {
public:
    /// With a camera the canvas lies in that camera's view, so widgets have world positions
    /// that pieces can fly to. Without one it lies over all cameras.
    Handle<Camera> camera;

    Vec2 referenceResolution{720, 1280};

    /// Which side of the reference is kept: 0 its width, 1 its height, or a blend of the two.
    /// When empty the whole reference fits, and the screen's longer side shows more.
    std::optional<float> matchWidthOrHeight;

    /// Without a camera a canvas keeps to the world's game area, unless this is set: for what is
    /// drawn in the strip kept free below that area, or over all of the screen.
    bool wholeScreen = false;

    /// Only display 0 is shown. A canvas on another keeps running, unseen.
    int display = 0;

    /// Follows the screen and the camera now, instead of at the end of the frame.
    void Fit();

    void OnEnable() override { Fit(); }
    void OnLayout() override { Fit(); }
    void Place(Placement& placement) const override;

private:
    Rect Viewport() const;
    float PixelsPerUnit() const;
};

}  // namespace sugarvane
