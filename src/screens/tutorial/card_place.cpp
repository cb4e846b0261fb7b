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
    const float aim = room.target ? room.target->Center().y : room.screen.low.y;

    // The tries, in order: the card off the board with its arrow, without it, and smaller; and
    // only then over the board.
    struct Try {
        bool offBoard, arrow;
        float scale;
    };
    std::vector<Try> tries;
    for (float scale = 1; scale >= room.smallest - 0.001f; scale -= 0.1f) {
        tries.push_back({true, true, scale});
        tries.push_back({true, false, scale});
    }
    tries.push_back({false, true, 1});
    tries.push_back({false, false, 1});

    for (const Try& trial : tries) {
        if (trial.arrow && !room.target) continue;
        const Vec2 card = room.card * trial.scale;
        const float half = card.y / 2;
        const auto crosses = [&](const Rect& rect) {
            return rect.high.x > x - card.x / 2 && rect.low.x < x + card.x / 2;
        };
        std::vector<Span> blocks;
        for (const Rect& rect : room.keepClear) {
            if (crosses(rect)) blocks.push_back({rect.low.y - kMargin, rect.high.y + kMargin});
        }
        // Where the card's middle may go in each gap, leaving the arrow its room on the
        // target's side, and off the board when it has to be. The nearest to the target wins,
        // or without one the lowest.
        std::optional<float> center;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Span& gap : Gaps(room.screen, blocks)) {
            const bool under = gap.high <= aim;
            const float arrow = trial.arrow ? room.arrowRoom : 0;
            const Span middles{gap.low + half + (under ? 0 : arrow),
                               gap.high - half - (under ? arrow : 0)};
            std::vector<Span> choices{middles};
            if (trial.offBoard && room.avoid && crosses(*room.avoid)) {
                choices = {
                    {middles.low, std::min(middles.high, room.avoid->low.y - kMargin - half)},
                    {std::max(middles.low, room.avoid->high.y + kMargin + half), middles.high}};
            }
            for (const Span& choice : choices) {
                if (choice.Length() < 0) continue;
                const float place = std::clamp(aim, choice.low, choice.high);
                if (std::abs(place - aim) < bestDistance) {
                    bestDistance = std::abs(place - aim);
                    center = place;
                }
            }
        }
        if (!center) continue;
        if (trial.arrow) {
            // A card far from what it is about points at other pieces first: it goes without
            // its arrow, and the lit cells speak for themselves.
            const Rect& target = *room.target;
            const float gap = target.Center().y > *center ? target.low.y - (*center + half)
                                                          : (*center - half) - target.high.y;
            if (gap > room.arrowRoom * 2) continue;
        }
        CardPlace place{.center = {x, *center}, .scale = trial.scale, .arrow = trial.arrow};
        if (trial.arrow) {
            const Rect& target = *room.target;
            const float reach = card.x / 2 - 70 * trial.scale;
            place.arrowFrom = {std::clamp(target.Center().x, x - reach, x + reach),
                               *center + (target.Center().y > *center ? half : -half)};
        }
        return place;
    }

    // Nowhere has room: the middle of the widest gap.
    std::vector<Span> blocks;
    for (const Rect& rect : room.keepClear) blocks.push_back({rect.low.y, rect.high.y});
    const std::vector<Span> gaps = Gaps(room.screen, blocks);
    const auto widest = std::ranges::max_element(gaps, {}, &Span::Length);
    const float middle =
        widest == gaps.end() ? room.screen.Center().y : (widest->low + widest->high) / 2;
    const float half = room.card.y / 2;
    return {.center = {x, std::clamp(middle, room.screen.low.y + half, room.screen.high.y - half)}};
}

}  // namespace sugarvane
