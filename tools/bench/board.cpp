#include "bench/board.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "app/contents.h"
#include "bench/screen.h"
#include "bench/worker.h"
#include "board/board.h"
#include "board/board_check.h"
#include "board/bot.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/scene/input.h"
#include "platform/headless.h"

namespace sugarvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

/// The test level: a full 9 x 9 board with every kind of sweet on it.
constexpr int kLevel = 9999;

/// Longer than any start of a level, turn or ending takes, in game seconds.
constexpr double kPatience = 300;

/// A board without a move is recoloured a moment after it comes to rest.
constexpr double kReshuffleDelay = 3;

/// Swaps in a row that the board refuses before the bot gives the level up.
constexpr int kMostRefusals = 3;

/// A drag takes a fifth of a second, as a finger's does.
constexpr int kDragFrames = 12;

/// A game of the real contents, with its player loaded, that plays the test level.
class LevelGame {
public:
    LevelGame(const std::filesystem::path& dataDir, std::uint64_t seed)
        : game_(contents_, {.dataDir = dataDir, .seed = seed}) {
        PlayUntil(
            [] {
                const ClientGameController* model = ClientGameController::Instance.IfLiving();
                return model && model->pMe && model->pMe->HasLevelArrays();
            },
            "the player was not loaded");
    }

    World& world() { return game_.world(); }

    /// Plays one frame, and counts its time in `playing`.
    void Step() {
        const auto start = SteadyClock::now();
        game_.Step();
        playing += SteadyClock::now() - start;
    }

    Board& board() const {
        Board* board = Board::Instance.IfLiving();
        if (!board || board->nodes.empty()) throw std::runtime_error("there is no board in play");
        return *board;
    }

    /// Reads the level anew, enters the play scene with it, and plays until the board waits
    /// for the first swap.
    void Enter() {
        LevelLoader* loader = LevelLoader::instance.IfLiving();
        if (!loader) throw std::runtime_error("there is no level loader");
        loader->level = kLevel;
        const auto start = SteadyClock::now();
        const bool loaded = loader->LoadLevel(false);
        playing += SteadyClock::now() - start;
        if (!loaded) throw std::runtime_error(fmt::format("level {} cannot be loaded", kLevel));

        world().LoadScene(Configure::kPlayScene);
        Step();
        PlayUntil(
            [] {
                const Board* board = Board::Instance.IfLiving();
                return board && !board->nodes.empty() && board->LevelName == kLevel;
            },
            "the board was not built");
        PlayUntil([this] { return WaitsForSwap(); }, "the level did not start");
    }

    bool WaitsForSwap() const {
        const Board& living = board();
        return living.TakesInput() && living.IsAtRest();
    }

    /// Plays until `done`; throws after `kPatience` game seconds.
    template <class Done, class Frame>
    void PlayUntil(Done done, std::string_view failure, Frame frame) {
        const double deadline = world().now() + kPatience;
        while (!done()) {
            if (world().HasReached(deadline)) {
                throw std::runtime_error(fmt::format("{} within {} s", failure, kPatience));
            }
            frame();
        }
    }

    template <class Done>
    void PlayUntil(Done done, std::string_view failure) {
        PlayUntil(done, failure, [this] { Step(); });
    }

    /// Presses on one cell, drags to the centre of the other in a fifth of a second, and lets
    /// go, with a `frame` after each movement.
    template <class Frame>
    void Drag(int from, int to, Frame frame) {
        const Vec2 start = CellPixel(from);
        const Vec2 end = CellPixel(to);
        Input& input = world().input();
        input.Feed({InputEvent::Kind::Press, start});
        frame();
        for (int step = 1; step <= kDragFrames; ++step) {
            input.Feed({InputEvent::Kind::Move, Lerp(start, end, float(step) / kDragFrames)});
            frame();
        }
        input.Feed({InputEvent::Kind::Release, end});
        frame();
    }

    /// The time that the game took, in frames and in loading levels.
    SteadyClock::duration playing{};

private:
    Vec2 CellPixel(int order) const {
        const Board& living = board();
        const Node* node = living.nodes.at(std::size_t(order)).get();
        const Camera* camera = Camera::Main(living.world());
        if (!node || !camera) throw std::runtime_error("the board is not on the screen");
        return camera->WorldToScreen() * node->Position();
    }

    Catalog contents_ = GameContents();
    Headless game_;
};

/// The bot plays the level over and over.
class BotPlay {
public:
    explicit BotPlay(const std::filesystem::path& dataDir) : game_(dataDir, 1) {}

    /// Plays the level from its start to its result popup, and gives the real seconds that the
    /// game took for each second of game time. The bot's own thinking is left out.
    double PlayLevel() {
        game_.playing = {};
        const std::int64_t firstFrame = game_.world().frame();
        game_.Enter();
        int refusals = 0;
        int movesBefore = -1;  ///< Before the bot's last swap; -1 when it made none since.
        while (refusals < kMostRefusals) {
            game_.PlayUntil([this] { return game_.WaitsForSwap() || ShowsResult(game_.board()); },
                            "the turn did not end");
            Board& board = game_.board();
            if (ShowsResult(board)) break;
            if (movesBefore >= 0) refusals = board.moveLeft < movesBefore ? 0 : refusals + 1;

            std::optional<BotSwap> choice = Choose();
            const double deadline = game_.world().now() + kReshuffleDelay;
            while (!choice && game_.WaitsForSwap() && !game_.world().HasReached(deadline)) {
                game_.Step();
                choice = Choose();
            }
            if (!choice && game_.WaitsForSwap()) break;  // Stuck for good: play it again.
            movesBefore = -1;
            if (!choice) continue;
            movesBefore = board.moveLeft;
            game_.Drag(choice->from, choice->to, [this] { game_.Step(); });
        }
        const auto frames = double(game_.world().frame() - firstFrame);
        return RealSeconds(game_.playing).count() * kFramesPerSecond / frames;
    }

private:
    std::optional<BotSwap> Choose() {
        return Bot(game_.board()).Choose(&game_.world().decoration());
    }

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

    /// A frame of the board at rest without a window.
    void QuietStep() { game_.Step(); }

    /// Makes rainbows of two neighbours, swaps them, and gives the seconds of the worst frame
    /// until the board is at rest again: of the walk and the drawing on the screen, or of the
    /// windowless step without one. Then it starts the level afresh.
    double WorstComboFrame() {
        const auto [from, to] = PlaceTwoRainbows(game_.board());
        SteadyClock::duration worst{};
        const auto frame = [&] {
            if (!screen_) {
                const auto start = SteadyClock::now();
                game_.Step();
                worst = std::max(worst, SteadyClock::now() - start);
                return;
            }
            game_.Step();
            const auto start = SteadyClock::now();
            DrawFrame();
            worst = std::max(worst, SteadyClock::now() - start);
        };
        const int movesBefore = game_.board().moveLeft;
        game_.Drag(from, to, frame);
        game_.PlayUntil([this] { return game_.WaitsForSwap() || ShowsResult(game_.board()); },
                        "the board did not come to rest after the two rainbows", frame);
        if (game_.board().moveLeft >= movesBefore) {
            throw std::runtime_error("the board refused the swap of two rainbows");
        }
        Reset();
        return RealSeconds(worst).count();
    }

private:
    /// Enters the level, and keeps its picture for the bare drawing.
    void Reset() {
        game_.Enter();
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

    if (driver.empty()) {
        fmt::print("a frame of a full 9 x 9 board: skipped, {}\n",
                   shown->Do([](ShownBoard& board) { return board.whyNoScreen(); }));
        comparisons.push_back(
            {.cost = {"the worst step of two rainbows swapped, windowless", {}, worst},
             .floor = {"a quiet step of the same board at rest",
                       [shown] { shown->Do([](ShownBoard& board) { board.QuietStep(); }); }},
             .mostTimesTheFloor = 3});
        return comparisons;
    }
    const auto frame = [shown] { shown->Do([](ShownBoard& board) { board.DrawFrame(); }); };
    comparisons.push_back(
        {.cost = {fmt::format("a frame of a full 9 x 9 board at rest, SDL {}", driver), frame},
         .floor = {"the same quads straight through SDL",
                   [shown] { shown->Do([](ShownBoard& board) { board.DrawBare(); }); }},
         .mostTimesTheFloor = 1.5});
    // Each is five seconds of frames, all of them drawn: many seconds for a renderer without a
    // graphics card.
    constexpr int kCombinations = 3;
    comparisons.push_back(
        {.cost = {"the worst frame of two rainbows swapped on it", {}, worst, kCombinations},
         .floor = {"a quiet frame of the same board at rest", frame},
         .mostTimesTheFloor = 3});
    return comparisons;
}

}  // namespace sugarvane
