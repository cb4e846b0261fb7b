#pragma once

#include "engine/base/color.h"
#include "engine/draw/view.h"
#include "engine/ports/picture.h"

namespace sugarvane {

/// A picture in the world, at its natural size around the object's pivot.
class SpriteView : public View {
public:
    /// Art that is 96 units wide on a canvas is 0.96 units wide in the world.
    static constexpr float kCanvasUnitsPerWorldUnit = 100;

    explicit SpriteView(Sprite picture = nullptr) : sprite(std::move(picture)) {}

    Sprite sprite;
    Color color;
    bool additive = false;

    /// Shows only where a `SpriteMask` is.
    bool masked = false;

    /// In world units, before the object's scale.
    Vec2 NaturalSize() const;

    void Draw(Painter& painter) const override;
};

/// Opens its object's box as a window through which masked sprites are seen.
class SpriteMask final : public View {};

}  // namespace sugarvane
