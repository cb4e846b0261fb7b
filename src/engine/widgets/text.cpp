/*
 * Lays text out lazily and paints it in layers. Extent describes the wanted layout as an order and
 * asks the typesetter again only when that differs from the order behind the cached block. Draw
 * calls it after ruling out text that cannot be seen.
 */
#include "engine/widgets/text.h"

#include <cmath>

#include "engine/draw/painter.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// More than any box shows. A name from a server could otherwise take seconds to shape.
constexpr std::size_t kMostBytesInABox = 2048;

/// Glyphs are drawn between 1.4 and 2 times finer than the screen, which keeps them sharp at any
/// fraction of a pixel. The few steps spare a window that is being resized from redrawing them.
float GlyphDensity(float pixelsPerUnit) {
    // Rounds up to a power of the square root of 2: 1 pixel per unit gives 1.41, and 1.5 gives
    // 2.83.
    return std::exp2(std::ceil(2 * std::log2(pixelsPerUnit * 1.4f)) / 2);
}

}  // namespace

TextOrder Text::OrderFor(Vec2 room, float pixelsPerUnit) const {
    // Wrapped text without a height limit may grow downwards for ever, so it is kept whole;
    // PreferredHeight relies on this by passing a height of 0.
    const bool isBounded = room.x > 0 && (room.y > 0 || !style.wrap);
    return {.text = text.substr(0, isBounded ? kMostBytesInABox : text.size()),
            .font = style.font,
            .size = style.size,
            .outline = style.outline,
            .align = style.align,
            .wrap = style.wrap,
            .room = room,
            .pixelsPerUnit = GlyphDensity(pixelsPerUnit)};
}

float Text::PreferredHeight() const {
    return world().typesetter().Set(OrderFor({object().Box().Size().x, 0}, 1)).size.y;
}

Rect Text::Extent(const Placement& placement) const {
    const Rect& box = placement.box;
    if (TextOrder order = OrderFor(box.Size(), placement.pixelsPerUnit); order != order_) {
        block_ = world().typesetter().Set(order);
        order_ = std::move(order);
    }
    const float side = style.align == Align::Left ? 0 : style.align == Align::Right ? 1 : 0.5f;
    const Vec2 corner = box.low + (box.Size() - block_.size) * Vec2{side, 0.5f};
    return {corner, corner + block_.size};
}

void Text::Draw(Painter& painter) const {
    const Placement& placement = painter.placement();
    // The margin of one text size keeps an outline, drop or caret that reaches outside the box
    // from vanishing too early.
    const Rect reach = placement.toScreen.Bounds(placement.box.Grown(style.size));
    const bool isBounded = placement.box.Size().x > 0 && placement.box.Size().y > 0;
    if ((text.empty() && !caret) || (isBounded && reach.Overlap(placement.clip).IsEmpty())) return;

    const Rect extent = Extent(placement);
    const auto drawLayer = [&](Sprite Glyph::*layer, Color tint, float drop) {
        const Vec2 top{extent.low.x, extent.high.y - drop};
        // Glyph boxes count downwards from the block's top, so their y is negated and low and high
        // change places.
        for (const Glyph& glyph : block_.glyphs) {
            const Rect box{top + Vec2{glyph.box.low.x, -glyph.box.high.y},
                           top + Vec2{glyph.box.high.x, -glyph.box.low.y}};
            if (glyph.*layer) {
                painter.Draw({.picture = (glyph.*layer).get(), .box = box, .tint = tint});
            }
        }
    };
    // Whole layers are drawn in turn, so one letter's outline never covers its neighbour's fill.
    if (style.drop > 0) drawLayer(&Glyph::outline, style.outlineColor, style.drop);
    drawLayer(&Glyph::outline, style.outlineColor, 0);
    drawLayer(&Glyph::fill, style.color, 0);

    if (caret) {
        const Vec2 size = style.size * Vec2{0.08f, 1};
        const Vec2 center{extent.high.x + size.x, extent.Center().y};
        painter.Draw({.box = Rect::Around(center, size), .tint = style.color});
    }
}

}  // namespace sugarvane
