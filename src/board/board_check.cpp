/*
 * Tests a board against a set of rules and puts the first broken one into words; an empty optional
 * means that none was found broken. CheckBoard judges a single moment: counts and result popups at
 * all times, and the stricter rules on pieces, lines and displays only while the board waits for a
 * swap. BoardWatch keeps state between calls to Look, so it can spot a turn or an ending that
 * takes too long, or a result that changes. Both rely on CountResultPopups to learn which result
 * the player sees.
 */
#include "board/board_check.h"

#include <fmt/core.h>

#include <cmath>

#include "board/board_view.h"
#include "board/item.h"
#include "board/node.h"
#include "core/popups/popup.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using Problem = std::optional<std::string>;

// CountResultPopups compares these with the whole object name, so they must change together with
// the names of the popups.
constexpr const char* kWinPopup = "WinPopup(Clone)";
constexpr const char* kLosePopup = "LosePopup(Clone)";

/// Within this of its cell's centre, in world units, a piece sits on its cell.
constexpr float kPlacement = 0.01f;

// Without a default case, a compiler that warns about unhandled enum values can point here when
// LevelResult grows.
const char* ResultName(LevelResult result) {
    switch (result) {
        case LevelResult::Won: return "won";
        case LevelResult::Lost: return "lost";
        case LevelResult::None: break;
    }
    return "none";
}

std::string Cell(const Node& node) {
    return fmt::format("cell {} (row {}, column {})", node.OrderOnBoard(), node.i, node.j);
}

struct ResultPopups {
    int wins = 0;
    int losses = 0;
};

// Looks only at the direct children of the popup canvas. Without a canvas both counts stay 0,
// which reads as no result shown.
ResultPopups CountResultPopups(const Board& board) {
    ResultPopups count;
    const Object* canvas = board.world().Find(kPopupCanvas);
    if (!canvas) return count;
    for (const auto& child : canvas->children()) {
        // A popup on its way out tells of a result no more: five more moves close the lost one.
        const Popup* popup = child->Get<Popup>();
        if (child->IsEnding() || (popup && popup->IsClosing())) continue;
        // Each comparison adds 1 on a match and 0 otherwise, so other popups on the canvas change
        // neither count.
        count.wins += child->name == kWinPopup;
        count.losses += child->name == kLosePopup;
    }
    return count;
}

Problem CheckCounts(const Board& board) {
    const std::pair<const char*, int> counts[]{{"destroyingItems", board.destroyingItems},
                                               {"droppingItems", board.droppingItems},
                                               {"flyingItems", board.flyingItems},
                                               {"matching", board.matching},
                                               {"moveLeft", board.moveLeft}};
    for (const auto& [name, value] : counts) {
        if (value < 0) return fmt::format("{} is {}", name, value);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        if (board.TargetLeft(slot) < 0) {
            return fmt::format("target {} has {} left", slot, board.TargetLeft(slot));
        }
    }
    return {};
}

// No popup at all passes here whatever the result is, since the popup may still be on its way;
// BoardWatch::Look is what limits that delay.
Problem CheckResult(const Board& board) {
    const ResultPopups popups = CountResultPopups(board);
    if (popups.wins + popups.losses > 1) {
        return fmt::format("{} win and {} lose popups are open at once", popups.wins,
                           popups.losses);
    }
    if (popups.wins && board.result != LevelResult::Won) {
        return fmt::format("the win popup is open, but the level is {}", ResultName(board.result));
    }
    if (popups.losses && board.result != LevelResult::Lost) {
        return fmt::format("the lose popup is open, but the level is {}", ResultName(board.result));
    }
    return {};
}

// CheckCounts has already turned away negative values, so a count that differs from 0 here is
// above it. moveLeft is not in the list because a resting board may well have moves left.
Problem CheckStillCounts(const Board& board) {
    const std::pair<const char*, int> counts[]{{"destroyingItems", board.destroyingItems},
                                               {"droppingItems", board.droppingItems},
                                               {"flyingItems", board.flyingItems},
                                               {"matching", board.matching}};
    for (const auto& [name, value] : counts) {
        if (value != 0) return fmt::format("{} is {} while the board takes swaps", name, value);
    }
    return {};
}

// Checks the link between cell and piece from both ends: the piece that a cell holds must name
// that cell, and the living pieces among the cell's children must be that same piece.
Problem CheckPieces(const Board& board) {
    for (const Handle<Node>& handle : board.nodes) {
        const Node* node = handle.get();
        if (!node) return "a cell of the board is gone";
        const Item* held = node->item.IfLiving();
        if (held && held->node.get() != node) {
            // The number is -1 when the held piece names no cell at all.
            return fmt::format("{} holds a piece that names cell {}", Cell(*node),
                               held->node ? held->node->OrderOnBoard() : -1);
        }
        int pieces = 0;
        for (const auto& child : node->object().children()) {
            const Item* piece = child->Get<Item>();
            // Pieces on their way out may still be children of the cell, so they count neither as
            // strays nor as the held piece.
            if (!piece || child->IsEnding() || piece->IsEnding()) continue;
            ++pieces;
            // This also catches a second piece in one cell, and a piece under a cell that holds
            // none, where held is null.
            if (piece != held) {
                return fmt::format("a piece of kind {} under {} is not that cell's piece",
                                   ToInt(piece->type), Cell(*node));
            }
            if (!node->CanStoreItem()) {
                return fmt::format("a piece rests on {}, where pieces cannot rest", Cell(*node));
            }
            const Vec2 at = piece->object().WorldPosition();
            const Vec2 home = node->Position();
            // An offset of (0.006, 0.006) is about 0.0085 long and passes; (0.008, 0.008) is about
            // 0.0113 long and is reported.
            if (Length(at - home) > kPlacement) {
                return fmt::format(
                    "the piece of {} sits at ({:.3f}, {:.3f}), not at its centre "
                    "({:.3f}, {:.3f})",
                    Cell(*node), at.x, at.y, home.x, home.y);
            }
        }
        // The cell holds a living piece, yet the loop met no piece among its children, so the
        // piece hangs under some other object.
        if (held && pieces == 0) {
            return fmt::format("the piece of {} lies elsewhere in the scene", Cell(*node));
        }
    }
    return {};
}

// Describes only the first line found. A line on cells 4, 5 and 6 gives "a line of 3 is left on
// cells 4 5 6".
Problem CheckLines(const Board& board) {
    const std::vector<std::vector<Item*>> lines = board.GetMatches(FIND_DIRECTION::NONE, 3);
    if (lines.empty()) return {};
    std::string cells;
    for (const Item* piece : lines.front()) {
        cells += fmt::format("{}{}", cells.empty() ? "" : " ", piece->node->OrderOnBoard());
    }
    return fmt::format("a line of {} is left on cells {}", lines.front().size(), cells);
}

// The counter alone does not settle it: an icon object may still hang under the scene root when
// flyingItems is 0, so the names there are searched too.
bool IconsInTheAir(const Board& board) {
    if (board.flyingItems > 0) return true;
    for (const auto& child : board.world().sceneRoot().children()) {
        if (!child->IsEnding() && child->name.starts_with("Flying ")) return true;
    }
    return false;
}

Problem CheckTopBar(const Board& board) {
    // The shown moves are not compared while extra moves are in flight, nor when there is no
    // living top bar.
    if (const TopBarView* top = board.UITop.IfLiving();
        top && board.extraMovesInFlight == 0 && top->ShownMoves() != board.moveLeft) {
        return fmt::format("the top bar shows {} moves, but {} are left", top->ShownMoves(),
                           board.moveLeft);
    }
    const TargetView* targets = board.UITarget.IfLiving();
    if (!targets || IconsInTheAir(board)) return {};
    for (int slot = 1; slot <= 4; ++slot) {
        const int shown = targets->ShownAmount(slot);
        // A hidden slot shows -1 and is passed over.
        if (shown >= 0 && shown != board.TargetLeft(slot)) {
            return fmt::format("target {} shows {}, but {} are left", slot, shown,
                               board.TargetLeft(slot));
        }
    }
    return {};
}

/// Waiting for a swap with the input unlocked: what the player sees is all there is.
bool WaitsForSwap(const Board& board) {
    return board.state == GAME_STATE::WAITING_USER_SWAP && !board.lockSwap;
}

}  // namespace

bool ShowsResult(const Board& board) {
    const ResultPopups popups = CountResultPopups(board);
    return popups.wins + popups.losses > 0;
}

std::optional<std::string> CheckBoard(const Board& board) {
    for (Problem (*check)(const Board&) : {CheckCounts, CheckResult}) {
        if (Problem problem = check(board)) return problem;
    }
    // In the middle of a turn, pieces off their centres and counts above 0 are normal, so the
    // remaining rules would raise false alarms.
    if (!WaitsForSwap(board)) return {};
    // The order matters: CheckLines follows piece->node without a null test, and by then
    // CheckPieces has found the held pieces naming their own cells.
    for (Problem (*check)(const Board&) :
         {CheckStillCounts, CheckPieces, CheckLines, CheckTopBar}) {
        if (Problem problem = check(board)) return problem;
    }
    return {};
}

std::optional<std::string> BoardWatch::Look(const Board& board, double now) {
    if (board_.get() != &board) {
        // The handle needs a non-const board, but here it serves only to tell whether the next
        // call brings the same one. The times and the result belong to one board, so they are
        // reset with it.
        board_ = const_cast<Board&>(board);
        busySince_ = overSince_ = -1;
        result_ = LevelResult::None;
    }
    // Five more moves after a loss take the level back into play.
    const bool revived = result_ == LevelResult::Lost && board.result == LevelResult::None;
    // result_ keeps its old value on this path, so the same report comes back on later looks while
    // the mismatch lasts.
    if (result_ != LevelResult::None && board.result != result_ && !revived) {
        return fmt::format("the level was {}, and then {}", ResultName(result_),
                           ResultName(board.result));
    }
    result_ = board.result;

    const bool shown = ShowsResult(board);
    // An open result popup ends the timing of a turn, even if the board itself has not come to
    // rest.
    const bool busy = !shown && !board.IsAtRest();
    if (!busy) {
        busySince_ = -1;
    } else if (busySince_ < 0) {
        // The clock starts on the first busy look. With a start at 10 s, a look at 70 s still
        // passes and the first one after it reports.
        busySince_ = now;
    } else if (now - busySince_ > kLongestTurn) {
        return fmt::format(
            "the board has been busy for {:.0f} s (state {}, destroying {}, "
            "dropping {}, flying {}, matching {}, input {})",
            now - busySince_, static_cast<int>(board.state), board.destroyingItems,
            board.droppingItems, board.flyingItems, board.matching,
            board.lockSwap ? "locked" : "unlocked");
    }

    // While the level is being prepared, its counts are not taken as a sign that it is over.
    const bool over = board.state != GAME_STATE::PREPARING_LEVEL &&
                      (board.moveLeft <= 0 || board.IsLevelCompleted());
    if (!over || shown) {
        // Extra moves after a loss lead here too, as moveLeft rises above 0 again, so a second
        // ending gets its full time.
        overSince_ = -1;
    } else if (overSince_ < 0) {
        overSince_ = now;
    } else if (now - overSince_ > kLongestEnding) {
        return fmt::format("the level has been over for {:.0f} s ({}), but shows no result",
                           now - overSince_,
                           board.IsLevelCompleted() ? "its targets are met" : "no moves are left");
    }
    return {};
}

}  // namespace sugarvane
