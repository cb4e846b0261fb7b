#include "play/player.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "board/board.h"
#include "board/board_check.h"
#include "board/bot.h"
#include "engine/draw/visible.h"
#include "engine/scene/world.h"
#include "play/level_game.h"

namespace sugarvane {
namespace {

/// Of a turn: the board's own watch speaks long before this.
constexpr double kLongestSettle = 300;

/// A board without a move is recoloured a moment after it comes to rest; one that is still
/// without a move after this cannot be.
constexpr double kReshuffleDelay = 3;

bool HasResult(const Board& board) {
    return board.result != LevelResult::None || ShowsResult(board);
}

std::optional<BotSwap> Choose(const Board& board, Player player, const Bot::Reachable& reachable) {
    World& world = board.world();
    const Bot bot(board, reachable);
    if (player == Player::Bot) return bot.Choose(&world.decoration());
    const std::vector<BotSwap> swaps = bot.LegalSwaps();
    if (swaps.empty()) return std::nullopt;
    return swaps[std::size_t(world.random().Range(0, int(swaps.size())))];
}

/// Plays frames until `done`, for `patience` game seconds at most.
template <class Done>
void WaitFor(const Handle<Board>& board, const Hands& hands, double patience, Done done,
             const std::function<std::string()>& failure) {
    const double deadline = board->world().now() + patience;
    for (;;) {
        const Board* living = board.IfLiving();
        if (!living) throw PlayFailed("the play scene was left");
        if (done(*living)) return;
        if (living->world().HasReached(deadline)) throw PlayFailed(failure());
        hands.frame();
    }
}

/// Until the board takes input and is at rest, or has its result.
void Settle(const Handle<Board>& board, const Hands& hands) {
    WaitFor(
        board, hands, kLongestSettle,
        [](const Board& living) {
            return (living.TakesInput() && living.IsAtRest()) || HasResult(living);
        },
        [&board] {
            const Board& living = *board;
            return fmt::format(
                "the board did not settle within {} s (state {}, destroying {}, dropping {}, "
                "flying {}, matching {}, input {})",
                kLongestSettle, int(living.state), living.destroyingItems, living.droppingItems,
                living.flyingItems, living.matching, living.lockSwap ? "locked" : "unlocked");
        });
}

}  // namespace

std::function<bool(int cell)> UncoveredCells(const Board& board) {
    struct Screen {
        std::vector<VisibleView> views;
        std::int64_t frame = -1;
    };
    auto screen = std::make_shared<Screen>();
    const Handle<Board> watched(const_cast<Board&>(board));
    return [screen, watched](int cell) {
        const Board* living = watched.IfLiving();
        if (!living) return false;
        World& world = living->world();
        if (std::exchange(screen->frame, world.frame()) != world.frame()) {
            screen->views = ListVisible(world);
        }
        return !BlockerAt(screen->views, CellPixel(*living, cell));
    };
}

bool PlayToResult(Board& board, Player player, const Hands& hands) {
    const Handle<Board> watched(board);
    const auto living = [&watched]() -> const Board& {
        if (!watched.IfLiving()) throw PlayFailed("the play scene was left");
        return *watched;
    };
    const auto waits = [&] { return living().TakesInput() && living().IsAtRest(); };

    bool stuck = false;
    std::optional<BotSwap> last;  // while it is to be looked at
    int movesBefore = 0;
    for (;;) {
        Settle(watched, hands);
        if (HasResult(living())) break;
        if (last && living().moveLeft >= movesBefore) {
            throw PlayFailed(fmt::format(
                "the board refused the swap of cells {} and {}, which the player took for legal",
                last->from, last->to));
        }
        std::optional<BotSwap> choice = Choose(living(), player, hands.reachable);
        if (!choice) {
            // A player follows the tutorial's hand even where it makes no line; the swap then
            // swings back, and costs no move.
            if (const std::optional<BotSwap> shown = Bot(living(), hands.reachable).ShownSwap()) {
                last.reset();
                hands.swap(shown->from, shown->to);
                continue;
            }
            const double deadline = living().world().now() + kReshuffleDelay;
            while (!choice && !living().world().HasReached(deadline) && waits()) {
                hands.frame();
                choice = Choose(living(), player, hands.reachable);
            }
            if (!choice && waits()) {
                stuck = true;
                break;
            }
            last.reset();
            if (!choice) continue;
        }
        last = choice;
        movesBefore = living().moveLeft;
        hands.swap(choice->from, choice->to);
    }
    // The result is known a moment before its popup opens.
    WaitFor(
        watched, hands, BoardWatch::kLongestEnding + 1,
        [stuck](const Board& shown) { return stuck || ShowsResult(shown); },
        [] { return std::string("the result popup did not open"); });
    return stuck;
}

}  // namespace sugarvane
