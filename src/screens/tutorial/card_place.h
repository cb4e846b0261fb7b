// Where a tutorial card stands: never over what it is about, nor over the top bar, and where it
// can, off the board altogether. All in the units of the card's parent, y upwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace sugarvane {

struct CardRoom {
    Rect screen;  ///< All that the card may cover.
    Vec2 card;    ///< Its size.

    /// Never covered: the lit cells, the hands, the top bar, the button pointed at.
    std::vector<Rect> keepClear{};

    /// Covered only when nowhere else has room: the board.
    std::optional<Rect> avoid{};

    /// What the card's arrow points at, if anything.
    std::optional<Rect> target{};

    /// Between the card and its target, for the arrow.
    float arrowRoom = 0;

    /// The card may shrink to this to stay off the board.
    float smallest = 1;
};

struct CardPlace {
    Vec2 center{0};
    float scale = 1;

    /// There is room for the card's arrow, which leaves from this point of its edge towards the
    /// target.
    bool arrow = false;
    Vec2 arrowFrom{0};
};

/// The place nearest the target (or, without one, the lowest) in a band of the screen that
/// nothing to be kept clear crosses: off the board if it can, if need be without its arrow or a
/// little smaller; else over the board. Without such a band, the middle of the widest gap.
CardPlace PlaceCard(const CardRoom& room);

}  // namespace sugarvane
