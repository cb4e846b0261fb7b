#include "bench/board.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "bench/screen.h"
#include "board/board.h"
#include "board/board_check.h"
#include "board/item.h"
#include "board/node.h"
#include "engine/draw/painter.h"
#include "play/level_game.h"
#include "play/player.h"
#include "play/worker.h"

namespace sugarvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

/// The test level: a full 9 x 9 board with every kind of sweet on it.
constexpr int kLevel = 9999;

/// The game of the test level, started afresh: it plays until the board waits for the first
/// swap.
void EnterLevel(LevelGame& game) {
    game.Enter(kLevel);
    PlayUntil(
        game.world(), [&game] { return game.WaitsForSwap(); }, [&game] { game.Step(); },
        "the level did not start");
}

/// The bot plays the level over and over.
class BotPlay {
public:
    explicit BotPlay(const std::filesystem::path& dataDir) : game_(dataDir, 1) {}

    /// Plays the level from its start to its result popup, and gives the real seconds that the
    /// game took for each second of game time. The bot's own thinking is left out.
    double PlayLevel() {
        game_.playing = {};
        const std::int64_t firstFrame = game_.world().frame();
        EnterLevel(game_);
        const auto frame = [this] { game_.Step(); };
        const auto swap = [&](int from, int to) { SwapCells(game_.board(), from, to, frame); };
        PlayToResult(game_.board(), Player::Bot, {frame, swap, {}});
        const auto frames = double(game_.world().frame() - firstFrame);
        return RealSeconds(game_.playing).count() * kFramesPerSecond / frames;
    }

private:
    LevelGame game_;
};

/// The full board at rest, on the screen when there is one.
class ShownBoard {
public:
    explicit ShownBoard(const std::filesystem::path& dataDir) : game_(dataDir, 2) {
        try {
            screen_ = std::make_unique<Screen>(game_.world().screenSize());
            bare_.emplace(screen_->sdl());
        } catch (const StartupError& failure) {
            whyNoScreen_ = failure.what();
        }
        Reset();
    }

    /// Empty when there is no screen.
    std::string Driver() const { return screen_ ? screen_->driver() : ""; }
    std::string whyNoScreen() const { return whyNoScreen_; }

    /// The walk, and what the game's window does with the picture.
    void DrawFrame() {
        Paint(game_.world(), picture_);
        screen_->Show(picture_);
    }

    void DrawBare() { bare_->Draw(); }

    /// A whole frame of the board at rest: the game's step, the walk and the drawing.
    void QuietFrame() {
        game_.Step();
        DrawFrame();
    }

    /// Makes rainbows of two neighbours, swaps them, and gives the seconds of the worst whole
    /// frame until the board is at rest again. Then it starts the level afresh.
    double WorstComboFrame() {
        const auto [from, to] = PlaceTwoRainbows(game_.board());
        SteadyClock::duration worst{};
        const auto frame = [&] {
            const auto start = SteadyClock::now();
            QuietFrame();
            worst = std::max(worst, SteadyClock::now() - start);
        };
        const int movesBefore = game_.board().moveLeft;
        SwapCells(game_.board(), from, to, frame);
        PlayUntil(
            game_.world(), [this] { return game_.WaitsForSwap() || ShowsResult(game_.board()); },
            frame, "the board did not come to rest after the two rainbows");
        if (game_.board().moveLeft >= movesBefore) {
            throw std::runtime_error("the board refused the swap of two rainbows");
        }
        Reset();
        return RealSeconds(worst).count();
    }

private:
    /// Enters the level, and keeps its picture for the bare drawing.
    void Reset() {
        EnterLevel(game_);
        if (!bare_) return;
        Paint(game_.world(), picture_);
        bare_->Take(picture_);
        // The first frames of a scene upload its pictures.
        for (int frame = 0; frame < 2; ++frame) {
            DrawFrame();
            bare_->Draw();
        }
    }

    /// Two neighbouring cells whose pieces are now rainbows: the level's own rainbow and a
    /// cookie beside it, or else two cookies near the middle.
    static std::pair<int, int> PlaceTwoRainbows(Board& board) {
        const auto piece = [&board](int row, int column) -> Item* {
            const Node* node = board.GetNode(row, column);
            Item* item = node ? node->item.IfLiving() : nullptr;
            return item && item->Movable() && (item->IsCookie() || item->IsRainbow()) ? item
                                                                                      : nullptr;
        };
        const Vec2 middle{(board.Rows() - 1) / 2.f, (board.Columns() - 1) / 2.f};
        std::optional<std::pair<Item*, Item*>> best;
        float bestScore = 0;
        for (int row = 0; row < board.Rows(); ++row) {
            for (int column = 0; column < board.Columns(); ++column) {
                Item* first = piece(row, column);
                if (!first) continue;
                for (const auto& [down, right] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    Item* second = piece(row + down, column + right);
                    if (!second) continue;
                    const bool hasRainbow = first->IsRainbow() || second->IsRainbow();
                    const float score = Length(Vec2{row, column} - middle) - (hasRainbow ? 100 : 0);
                    if (!best || score < bestScore) {
                        best = {first, second};
                        bestScore = score;
                    }
                }
            }
        }
        if (!best) throw std::runtime_error("no two neighbouring cookies to make rainbows of");
        for (Item* item : {best->first, best->second}) {
            if (!item->IsRainbow()) item->ChangeToRainbow();
        }
        return {best->first->node->OrderOnBoard(), best->second->node->OrderOnBoard()};
    }

    LevelGame game_;
    std::unique_ptr<Screen> screen_;
    std::string whyNoScreen_;
    std::optional<BareDrawing> bare_;
    DrawList picture_;
};

void BusyWait(SteadyClock::duration duration) {
    const auto end = SteadyClock::now() + duration;
    while (SteadyClock::now() < end) {
    }
}

}  // namespace

std::vector<Comparison> CompareBoard(const std::filesystem::path& folder) {
    using namespace std::chrono_literals;
    const auto play = std::make_shared<OnThread<BotPlay>>(folder / "play");
    const auto shown = std::make_shared<OnThread<ShownBoard>>(folder / "shown");
    const std::string driver = shown->Do([](ShownBoard& board) { return board.Driver(); });

    std::vector<Comparison> comparisons{
        {.cost = {"a second of play of level 9999 by the bot, windowless",
                  {},
                  [play] { return play->Do([](BotPlay& bot) { return bot.PlayLevel(); }); }},
         .floor = {"a busy wait of one millisecond", [] { BusyWait(1ms); }},
         .mostTimesTheFloor = 1}};
    const auto worst = [shown] {
        return shown->Do([](ShownBoard& board) { return board.WorstComboFrame(); });
    };

    // Without a window a quiet step does next to nothing, so the combination is judged only by
    // whole frames with their drawing; windowless play is measured above.
    if (driver.empty()) {
        fmt::print("a frame of a full 9 x 9 board, and the frames of a combination: skipped, {}\n",
                   shown->Do([](ShownBoard& board) { return board.whyNoScreen(); }));
        return comparisons;
    }
    const auto frame = [shown] { shown->Do([](ShownBoard& board) { board.DrawFrame(); }); };
    comparisons.push_back(
        {.cost = {fmt::format("the walk and drawing of a full 9 x 9 board at rest, SDL {}", driver),
                  frame},
         .floor = {"the same quads straight through SDL",
                   [shown] { shown->Do([](ShownBoard& board) { board.DrawBare(); }); }},
         .mostTimesTheFloor = 1.5});
    // Each is five seconds of frames, all of them drawn: many seconds for a renderer without a
    // graphics card.
    constexpr int kCombinations = 3;
    comparisons.push_back(
        {.cost = {"the worst frame of two rainbows swapped on it", {}, worst, kCombinations},
         .floor = {"a quiet frame of the same board: its step, walk and drawing",
                   [shown] { shown->Do([](ShownBoard& board) { board.QuietFrame(); }); }},
         .mostTimesTheFloor = 3});
    return comparisons;
}

}  // namespace sugarvane
