/*
 * Draws weighted random gestures and plays them through the session's own taps and drags, with the
 * referee watching the board. A gesture is first drawn as data, with its wording, and then made,
 * so that a failure can name the very gesture that led to it. What can be drawn depends on the
 * moment: the board and the buttons are looked up anew for each gesture, and a kind that finds
 * nothing to act on becomes a tap on any point.
 */
#include "drive/monkey.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "core/popups/popup.h"
#include "drive/board_play.h"
#include "drive/inspect.h"
#include "drive/session.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using Json = nlohmann::ordered_json;

enum class Kind {
    TapPoint,
    SwapCells,
    DragToPoint,
    DragPoints,
    PressCell,
    TapButton,
    TapBooster,
    PressBack
};

/// How often each gesture comes, out of the sum.
constexpr std::pair<Kind, int> kKinds[]{
    {Kind::TapPoint, 15},  {Kind::SwapCells, 30}, {Kind::DragToPoint, 8}, {Kind::DragPoints, 5},
    {Kind::PressCell, 15}, {Kind::TapButton, 17}, {Kind::TapBooster, 10}, {Kind::PressBack, 2},
};

/// The longest wait after a gesture, in frames.
constexpr int kLongestPause = kFramesPerSecond;

/// One gesture, said as the `drive` command that makes it.
struct Gesture {
    // Used for the failure message alone: the gesture is made from the points and flags below.
    std::string words;
    Vec2 from{0};
    // Read only when `drags` is set.
    Vec2 to{0};
    bool drags = false;
    bool backs = false;
};

// Whole pixels make the words exact: a tap drawn at 100.4 is made at 100 and reported as 100.
Vec2 Rounded(Vec2 pixel) {
    return {std::round(pixel.x), std::round(pixel.y)};
}

Gesture Tap(Vec2 at, std::string_view what = {}) {
    at = Rounded(at);
    return {.words = fmt::format("tap {} {}{}{}", at.x, at.y, what.empty() ? "" : " on ", what),
            .from = at};
}

Gesture Drag(Vec2 from, Vec2 to, std::string words = {}) {
    from = Rounded(from);
    to = Rounded(to);
    if (words.empty()) words = fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
    return {.words = std::move(words), .from = from, .to = to, .drags = true};
}

// Both the gestures and the waits between them are drawn from the one stream in `chance_`, so
// adding or removing a draw changes everything that comes after it for a given seed.
class Monkey {
public:
    Monkey(const Session& session, std::uint64_t seed) : session_(session), chance_(seed) {}

    Gesture Draw() {
        int total = 0;
        for (const auto& [kind, weight] : kKinds) total += weight;
        // The weights add up to 102, so `pick` is 0 to 101. A pick of 50 passes TapPoint (35 left)
        // and SwapCells (5 left), and falls within the 8 of DragToPoint.
        int pick = chance_.Range(0, total);
        for (const auto& [kind, weight] : kKinds) {
            if (pick < weight) return Draw(kind);
            pick -= weight;
        }
        // Not reached while the loop uses the same weights as the sum; it gives every path a
        // result.
        return Draw(Kind::TapPoint);
    }

    void Make(const Gesture& gesture) const {
        if (gesture.backs) {
            session_.PressBack();
        } else if (gesture.drags) {
            session_.Drag(gesture.from, gesture.to);
        } else {
            session_.Tap(gesture.from);
        }
    }

    // The upper bound is exclusive, hence the 1: waits run from no frame at all to kLongestPause
    // itself.
    int Pause() { return chance_.Range(0, kLongestPause + 1); }

private:
    // A `break` leads to the tap at the end. Without a board the three kinds that need one go
    // there too, so plain taps then have at least 68 of the 102 chances: 15 + 30 + 8 + 15.
    Gesture Draw(Kind kind) {
        const Board* board = Board::Instance.IfLiving();
        const bool onBoard = board && !board->nodes.empty();
        switch (kind) {
            case Kind::TapPoint: break;
            case Kind::SwapCells:
                if (onBoard) return SwapCells(*board);
                break;
            case Kind::DragToPoint:
                if (onBoard) return Drag(CellPixel(*board, AnyCell(*board)), AnyPoint());
                break;
            case Kind::DragPoints: return Drag(AnyPoint(), AnyPoint());
            case Kind::PressCell:
                if (onBoard) return PressCell(*board);
                break;
            case Kind::TapButton: return TapButton(kPopupCanvas);
            case Kind::TapBooster: return TapButton("/Booster/");
            case Kind::PressBack: return {.words = "back", .backs = true};
        }
        return Tap(AnyPoint());
    }

    Vec2 AnyPoint() {
        const Vec2 screen = session_.world().screenSize();
        return {float(chance_.Range(0, int(screen.x))), float(chance_.Range(0, int(screen.y)))};
    }

    // Cells are numbered from 0 to columns times rows, less one.
    int AnyCell(const Board& board) { return chance_.Range(0, board.Columns() * board.Rows()); }

    /// From a cell to one of its neighbours.
    Gesture SwapCells(const Board& board) {
        const int from = AnyCell(board);
        const auto [i, j] = board.NodeRowColumn(from);
        std::vector<int> sides;
        // A side for which the board has no node is left out, so a cell at the edge chooses among
        // fewer neighbours.
        for (const auto& [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (board.GetNode(i + di, j + dj)) sides.push_back(board.NodeOrder(i + di, j + dj));
        }
        // Also keeps the draw below from being asked for a number out of an empty range.
        if (sides.empty()) return Tap(AnyPoint());
        const int to = sides[std::size_t(chance_.Range(0, int(sides.size())))];
        return Drag(CellPixel(board, from), CellPixel(board, to),
                    fmt::format("swap {} {}", from, to));
    }

    Gesture PressCell(const Board& board) {
        const int cell = AnyCell(board);
        Gesture press = Tap(CellPixel(board, cell));
        // Replaces the wording in pixels, so that the message names the cell by its number.
        press.words = fmt::format("press {}", cell);
        return press;
    }

    /// A button on the screen whose path holds `part` (that of the open popup, or the booster
    /// bar), or else any button, or else any point.
    Gesture TapButton(std::string_view part) {
        const Json widgets = DescribeWidgets(session_.world());
        // These point into `widgets`, which must stay unchanged until the button has been chosen
        // and read.
        std::vector<const Json*> buttons, wanted;
        for (const Json& widget : widgets) {
            if (!widget["button"].get<bool>()) continue;
            buttons.push_back(&widget);
            if (widget["path"].get<std::string>().find(part) != std::string::npos) {
                wanted.push_back(&widget);
            }
        }
        const std::vector<const Json*>& from = wanted.empty() ? buttons : wanted;
        if (from.empty()) return Tap(AnyPoint());
        const Json& button = *from[std::size_t(chance_.Range(0, int(from.size())))];
        const Json& rect = button["rect"];
        // The rect is [left, top, width, height]: [100, 40, 61, 20] has its centre at (130.5, 50),
        // which Tap rounds to (131, 50).
        const Vec2 centre{rect[0].get<float>() + rect[2].get<float>() / 2,
                          rect[1].get<float>() + rect[3].get<float>() / 2};
        return Tap(centre, button["path"].get<std::string>());
    }

    const Session& session_;
    Random chance_;
};

}  // namespace

void RunMonkey(Session& session, int count) {
    // Kept in a variable because the failure message has to name it.
    const std::uint64_t seed = session.world().decoration().Next();
    Monkey monkey(session, seed);
    Referee referee(session);
    // A destructor does this, so it also happens when a gesture fails. The flag goes back to its
    // earlier value, which need not be false.
    struct Restore {
        Session& session;
        bool ignored;
        ~Restore() {
            // The game plays on, as if the player had come back.
            session.ignoresQuit = ignored;
            session.world().WithdrawQuit();
        }
    } restore{session, std::exchange(session.ignoresQuit, true)};

    for (int number = 1; number <= count; ++number) {
        const Gesture gesture = monkey.Draw();
        try {
            monkey.Make(gesture);
            referee.Look();
            session.PlayFrames(monkey.Pause());
        } catch (const CommandFailed& failure) {
            // Wraps a failure of the gesture, of the look after it or of the wait, so the gesture
            // named may be one that had already ended.
            throw CommandFailed(
                fmt::format("{}; at gesture {} of {}, \"{}\", of the monkey seeded {}",
                            failure.what(), number, count, gesture.words, seed));
        }
    }
}

}  // namespace sugarvane
