// A player that sees only the board: it lists the swaps that the board would take, and picks one
// by what the swap does to the targets still open. It never looks at the draws to come.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace sugarvane {

class Board;
class Random;

/// A swap as a finger makes it: the cell pressed and the neighbouring cell that it is dragged
/// to, by their orders.
struct BotSwap {
    int from = 0;
    int to = 0;

    bool operator==(const BotSwap&) const = default;
};

/// What a swap is worth to the bot; the first field counts most.
struct SwapWorth {
    /// Pieces, layers, cages and blockers that open targets ask for and that the swap takes;
    /// collectibles that it brings nearer an exit; specials of a kind that a target asks for
    /// that it makes or fires. At most the count left, slot by slot.
    int targets = 0;

    /// The specials that it makes and fires, the stronger the more.
    int specials = 0;

    /// Its longest line.
    int line = 0;

    auto operator<=>(const SwapWorth&) const = default;
};

/// Looks at one board as it is; make a new one after every change.
class Bot {
public:
    /// Whether a finger can press the cell: nothing lies over it.
    using Reachable = std::function<bool(int cell)>;

    explicit Bot(const Board& board, Reachable reachable = {})
        : board_(board), reachable_(std::move(reachable)) {}

    /// Every swap that the board would take now, in the order of the pairs' first cells: two
    /// neighbouring movable pieces that make a line, or a pair of specials. Each pair comes once,
    /// pressed on the piece from whose side the tutorial allows it, and that a finger can reach.
    std::vector<BotSwap> LegalSwaps() const;

    /// The one swap that the tutorial lets through while it shows it, whether or not it makes a
    /// line: a player follows the hand. Nothing while the tutorial lets every swap through.
    std::optional<BotSwap> ShownSwap() const;

    /// What the swap would do, as far as the board shows.
    SwapWorth Weigh(BotSwap swap) const;

    /// The worthiest legal swap; ties go to a draw from `chance`, or without one to the first in
    /// cell order. Nothing when the board takes no swap.
    std::optional<BotSwap> Choose(Random* chance) const;

private:
    bool CanPress(int cell) const { return !reachable_ || reachable_(cell); }

    const Board& board_;
    Reachable reachable_;
};

}  // namespace sugarvane
