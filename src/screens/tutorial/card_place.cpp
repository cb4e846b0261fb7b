#include "screens/tutorial/card_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sugarvane {
namespace {

/// Clear of anything kept clear by this much.
constexpr float kMargin = 10;

struct Span {
    float low, high;
    float Length() const { return high - low; }
};

/// The stretches of the screen's height that no block crosses.
std::vector<Span> Gaps(const Rect& screen, std::vector<Span> blocks) {
    std::ranges::sort(blocks, {}, &Span::low);
    std::vector<Span> gaps;
    float from = screen.low.y;
    for (const Span& block : blocks) {
        if (block.low > from) gaps.push_back({from, std::min(block.low, screen.high.y)});
        from = std::max(from, block.high);
    }
    if (from < screen.high.y) gaps.push_back({from, screen.high.y});
    std::erase_if(gaps, [](const Span& gap) { return gap.Length() <= 0; });
    return gaps;
}

}  // namespace

CardPlace PlaceCard(const CardRoom& room) {
    const float x = room.screen.Center().x;
    const float half = room.card.y / 2;
    const auto crosses = [&](const Rect& rect) {
        return rect.high.x > x - room.card.x / 2 && rect.low.x < x + room.card.x / 2;
    };
    std::vector<Span> blocks;
    for (const Rect& rect : room.keepClear) {
        if (crosses(rect)) blocks.push_back({rect.low.y - kMargin, rect.high.y + kMargin});
    }
    const std::vector<Span> gaps = Gaps(room.screen, blocks);
    const float aim = room.target ? room.target->Center().y : room.screen.low.y;

    // Where the card's middle may go in each gap, leaving the arrow its room on the target's
    // side; then, where it can, off the board too. The nearest to the target wins, or without
    // one the lowest.
    // Off the board without an arrow comes before an arrow over the board.
    std::optional<float> center;
    bool arrowed = false;
    for (const auto& [offBoard, withArrow] :
         {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        if (withArrow && !room.target) continue;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Span& gap : gaps) {
            const bool under = gap.high <= aim;
            const float arrow = withArrow ? room.arrowRoom : 0;
            Span middles{gap.low + half + (under ? 0 : arrow),
                         gap.high - half - (under ? arrow : 0)};
            if (middles.Length() < 0) continue;
            std::vector<Span> choices{middles};
            if (offBoard && room.avoid && crosses(*room.avoid)) {
                const float below = room.avoid->low.y - kMargin - half;
                const float above = room.avoid->high.y + kMargin + half;
                choices = {{middles.low, std::min(middles.high, below)},
                           {std::max(middles.low, above), middles.high}};
            }
            for (const Span& choice : choices) {
                if (choice.Length() < 0) continue;
                const float place = std::clamp(aim, choice.low, choice.high);
                const float distance = std::abs(place - aim);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    center = place;
                }
            }
        }
        if (center) {
            arrowed = withArrow;
            break;
        }
    }
    if (!center) {
        const auto widest = std::ranges::max_element(gaps, {}, &Span::Length);
        const float middle =
            widest == gaps.end() ? room.screen.Center().y : (widest->low + widest->high) / 2;
        center = std::clamp(middle, room.screen.low.y + half, room.screen.high.y - half);
    }

    CardPlace place{.center = {x, *center}, .arrow = arrowed};
    if (arrowed) {
        const Rect& target = *room.target;
        const bool above = target.Center().y > *center;
        const float reach = room.card.x / 2 - 70;
        place.arrowFrom = {std::clamp(target.Center().x, x - reach, x + reach),
                           *center + (above ? half : -half)};
    }
    return place;
}

}  // namespace sugarvane
