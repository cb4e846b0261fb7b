/*
 * Draws the sprite as a grid of three by three cells, whose borders keep their size while the
 * middle stretches, and cuts the cells at the fill edge.
 */
#include "engine/widgets/image.h"

#include <array>

#include <glm/common.hpp>

#include "engine/draw/painter.h"

namespace sugarvane {
namespace {

Rect FitInside(const Rect& box, Vec2 size) {
    const Vec2 ratio = box.Size() / size;
    // The smaller ratio wins: a 50 by 50 picture in a 200 by 100 box has ratios 4 and 2, and
    // becomes 100 by 100.
    return Rect::Around(box.Center(), size * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::Draw(Painter& painter) const {
    const Vec2 natural = sprite ? sprite->size() : Vec2{1};
    Rect box = painter.placement().box;
    if (keepAspect) box = FitInside(box, natural);
    const float fillEdge = Lerp(box.low.x, box.high.x, fillAmount_);

    // The grid's lines in the box, and where they lie in the picture. Without a border only
    // the middle cell has an area.
    const float endScale = border.y > 0 ? 1 : box.Size().y / natural.y;
    // Held to half the box, so that opposite borders meet in a small box and never cross.
    const Vec2 inset = glm::min(border * endScale, box.Size() / 2.f);
    const Vec2 share = border / natural;
    const std::array lines{box.low, box.low + inset, box.high - inset, box.high};
    const std::array cuts{Vec2{0}, share, 1.f - share, Vec2{1}};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            // The source's y runs against the box's: row 0, the lowest, takes the picture from 1 -
            // share.y to 1.
            Rect source{{cuts[column].x, 1 - cuts[row + 1].y},
                        {cuts[column + 1].x, 1 - cuts[row].y}};
            // Also keeps a zero width out of the division below.
            if (cell.IsEmpty()) continue;
            // Source and cell are cut by the same share, which crops the picture without squeezing
            // it.
            if (fillEdge < cell.high.x) {
                source.high.x =
                    Lerp(source.low.x, source.high.x, (fillEdge - cell.low.x) / cell.Size().x);
                cell.high.x = fillEdge;
            }
            painter.Draw({.picture = sprite.get(),
                          .box = cell,
                          .tint = color,
                          .source = source,
                          .additive = additive});
        }
    }
}

}  // namespace sugarvane
