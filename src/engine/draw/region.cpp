/*
 * Builds a region by cutting out of each new rectangle whatever the earlier parts already hold, so
 * that the parts stay disjoint. Joining merges only parts whose union is itself a rectangle, which
 * keeps them so. The covering test relies on this, since it adds up areas and would count shared
 * pixels twice.
 */
#include "engine/draw/region.h"

#include <glm/common.hpp>

namespace sugarvane {
namespace {

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

}  // namespace

Rect WholePixels(const Rect& rect) {
    return {glm::round(rect.low), glm::round(rect.high)};
}

// Two cells that meet at 10.5 become one that ends at 10.55, rounded to 11, and one that starts at
// 10.45, rounded to 10. The shared column is then cut from the second.
void Region::Add(const Rect& rect) {
    // Grown by a hair, so that rounding can make neighbours overlap but never part.
    AddUncovered(WholePixels(rect.Grown(0.05f)), 0, parts_.size());
}

// Parts before `firstPart` are known not to touch `rect`. `partCount` stays as it was when the add
// began, because pieces added since are disjoint from this one.
void Region::AddUncovered(const Rect& rect, std::size_t firstPart, std::size_t partCount) {
    if (rect.IsEmpty()) return;
    for (std::size_t i = firstPart; i < partCount; ++i) {
        const Rect covered = rect.Overlap(parts_[i]);
        if (covered.IsEmpty()) continue;
        // A 10 by 10 square with a hole from 4 to 6 both ways leaves full-width strips for y 0 to
        // 4 and 6 to 10, and two 4 by 2 pieces beside the hole.
        const Rect above{rect.low, {rect.high.x, covered.low.y}};
        const Rect below{{rect.low.x, covered.high.y}, rect.high};
        const Rect left{{rect.low.x, covered.low.y}, {covered.low.x, covered.high.y}};
        const Rect right{{covered.high.x, covered.low.y}, {rect.high.x, covered.high.y}};
        for (const Rect& rest : {above, below, left, right}) AddUncovered(rest, i + 1, partCount);
        return;
    }
    // A board's cells come row by row, and a row makes one part.
    Rect* last = parts_.empty() ? nullptr : &parts_.back();
    if (last && Vec2{last->high.x, last->low.y} == rect.low && last->high.y == rect.high.y) {
        last->high.x = rect.high.x;
    } else {
        parts_.push_back(rect);
    }
}

void Region::JoinColumns() {
    for (std::size_t upper = 0; upper < parts_.size(); ++upper) {
        for (std::size_t lower = upper + 1; lower < parts_.size();) {
            Rect& top = parts_[upper];
            const Rect& bottom = parts_[lower];
            if (top.low.x == bottom.low.x && top.high.x == bottom.high.x &&
                top.high.y == bottom.low.y) {
                top.high.y = bottom.high.y;
                parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(lower));
                lower = upper + 1;  // the taller part may now meet one that was passed by
            } else {
                ++lower;
            }
        }
    }
}

// An empty rectangle counts as covered, because both sums are zero.
bool Region::Covers(const Rect& rect) const {
    const Rect pixels = WholePixels(rect);
    float covered = 0;
    for (const Rect& part : parts_) covered += Area(part.Overlap(pixels));
    return covered >= Area(pixels);
}

}  // namespace sugarvane
