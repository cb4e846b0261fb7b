// Two ways to stretch an object's `SpriteView` over all that the main camera sees.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Stretches its picture over the main camera's view, by `margin` of the picture's size more,
/// and again whenever that view changes its shape (as when a banner takes the screen's foot).
class FillsView : public Component {
public:
    void OnLayout() override;

protected:
    explicit FillsView(float margin) : margin_(margin) {}
    void Fill();

private:
    float margin_;
    Vec2 filled_{0};  ///< The view's size in pixels when it was last filled.
};

/// Shows one of four backgrounds, by chance, a little larger than the view so that no edge shows.
class ScaleToScreenSize final : public FillsView {
public:
    ScaleToScreenSize() : FillsView(0.05f) {}

    std::array<Sprite, 4> bg;

    void OnStart() override;
};

/// Makes the picture that is there fill the view exactly: the tutorial's veil.
class BGHelpScale final : public FillsView {
public:
    BGHelpScale() : FillsView(0) {}

    void OnStart() override { Fill(); }
};

}  // namespace sugarvane
