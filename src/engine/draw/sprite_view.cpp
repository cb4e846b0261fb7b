/*
 * Draws a sprite in its object's own space; without one the size is zero and the box is empty.
 */
#include "engine/draw/sprite_view.h"

#include "engine/draw/painter.h"
#include "engine/scene/object.h"

namespace sugarvane {

Vec2 SpriteView::NaturalSize() const {
    return sprite ? sprite->size() / kCanvasUnitsPerWorldUnit : Vec2{0};
}

void SpriteView::Draw(Painter& painter) const {
    const Vec2 size = NaturalSize();
    // A width of 0.96 and a pivot of 0.5 give a box from -0.48 to 0.48.
    const Vec2 corner = -size * object().pivot;
    painter.Draw({.picture = sprite.get(),
                  .box = {corner, corner + size},
                  .tint = color,
                  .additive = additive,
                  .masked = masked});
}

}  // namespace sugarvane
