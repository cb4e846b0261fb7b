#pragma once

#include "engine/base/color.h"
#include "engine/draw/view.h"
#include "engine/ports/picture.h"

namespace sugarvane {

/// A picture that fills its object's box, or a plain colour when it has no sprite.
class Image : public View {
public:
    explicit Image(Sprite picture = nullptr) : sprite(std::move(picture)) { blocksPointer = true; }

    Sprite sprite;
    Color color;
    bool additive = false;

    /// Shows the whole picture undistorted, as large as the box allows.
    bool keepAspect = false;

    /// Slices the picture: this much of it at the left and right (x) and at the top and bottom
    /// (y) keeps its size, and what lies between stretches. With a y of 0 the ends are scaled
    /// with the box's height, so a pill stays round at any size.
    Vec2 border{0};

    /// The share of the box that shows, from the left; kept within 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Draw(Painter& painter) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace sugarvane
