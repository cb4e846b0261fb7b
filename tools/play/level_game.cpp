/*
 * Drives a windowless game from outside: it feeds the pointer events, plays the frames and waits
 * on conditions polled between frames. The free functions take the frame as a callback, so a
 * caller decides what playing one means; LevelGame passes its own Step, which also keeps the time.
 * Construction plays until the player is loaded, and only then can Enter load a level and wait for
 * its board.
 */
#include "play/level_game.h"

#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "board/board.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/draw/camera.h"
#include "engine/scene/input.h"

namespace sugarvane {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A drag takes a fifth of a second, as a finger's does.
constexpr int kDragFrames = 12;

/// Frames and fixed steps fall alike again after this many frames.
constexpr int kFramesOfOnePattern =
    kFramesPerSecond / std::gcd(kFramesPerSecond, kFixedStepsPerSecond);

bool PlayerLoaded() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    return model && model->pMe && model->pMe->HasLevelArrays();
}

}  // namespace

// An order outside the board throws `std::out_of_range` from `at`, not the `std::runtime_error` of
// an empty cell or absent camera.
Vec2 CellPixel(const Board& board, int order) {
    const Node* node = board.nodes.at(std::size_t(order)).get();
    const Camera* camera = Camera::Main(board.world());
    if (!node || !camera) throw std::runtime_error("the board is not on the screen");
    return camera->WorldToScreen() * node->Position();
}

void ReseedForLevel(World& world, std::uint64_t seed, const std::function<void()>& frame) {
    while (world.frame() % kFramesOfOnePattern != 0) frame();
    // Comes after the aligning frames, so that none of them can draw from the new streams.
    world.Reseed(seed);
}

void PlayUntil(World& world, const std::function<bool()>& done, const std::function<void()>& frame,
               std::string_view failure, double patience) {
    const double deadline = world.now() + patience;
    // Tested before the deadline and before any frame: a condition that already holds costs no
    // frame, and one met just at the deadline still counts. The deadline is in game time, so
    // `frame` must advance the world or the loop never ends.
    while (!done()) {
        if (world.HasReached(deadline)) {
            throw std::runtime_error(fmt::format("{} within {} s", failure, patience));
        }
        frame();
    }
}

void SwapCells(const Board& board, int from, int to, const std::function<void()>& frame) {
    const Vec2 start = CellPixel(board, from);
    const Vec2 end = CellPixel(board, to);
    Input& input = board.world().input();
    input.Feed({InputEvent::Kind::Press, start});
    frame();
    for (int step = 1; step <= kDragFrames; ++step) {
        // Step 3 of 12 lies a quarter of the way along, and step 12 exactly on `end`. The cast
        // keeps the division from truncating to 0.
        input.Feed({InputEvent::Kind::Move, Lerp(start, end, float(step) / kDragFrames)});
        frame();
    }
    input.Feed({InputEvent::Kind::Release, end});
    frame();
}

LevelGame::LevelGame(const std::filesystem::path& dataDir, std::uint64_t seed)
    : game_(contents_, {.dataDir = dataDir, .seed = seed}) {
    PlayUntil(
        world(), PlayerLoaded, [this] { Step(); }, "the player was not loaded");
}

void LevelGame::Step() {
    const auto start = SteadyClock::now();
    game_.Step();
    playing += SteadyClock::now() - start;
}

Board& LevelGame::board() const {
    Board* board = Board::Instance.IfLiving();
    if (!board || board->nodes.empty()) throw std::runtime_error("there is no board in play");
    return *board;
}

void LevelGame::Enter(int level, const std::string* text, std::optional<std::uint64_t> seed) {
    LevelLoader* loader = LevelLoader::instance.IfLiving();
    if (!loader) throw std::runtime_error("there is no level loader");
    // Before the load, so that loading and building the board start from the fresh streams.
    if (seed) ReseedForLevel(world(), *seed, [this] { Step(); });
    // No booster is chosen before the level.
    Configure& configure = *Configure::instance;
    configure.beginFiveMoves = configure.beginRainbow = configure.beginBombBreaker = false;
    configure.beginGiftVideo = 0;
    loader->level = level;
    const auto start = SteadyClock::now();
    const bool loaded = text ? loader->LoadLevelText(*text, fmt::format("level {}", level))
                             : loader->LoadLevel(false);
    playing += SteadyClock::now() - start;
    if (!loaded) throw std::runtime_error(fmt::format("level {} cannot be loaded", level));

    world().LoadScene(Configure::kPlayScene);
    // PlayUntil tests before it plays a frame; without this step, a board left from an earlier
    // entry of the same level could pass at once.
    Step();
    PlayUntil(
        world(),
        [level] {
            const Board* board = Board::Instance.IfLiving();
            return board && !board->nodes.empty() && board->LevelName == level;
        },
        [this] { Step(); }, "the board was not built");
}

// Throws through board() when no board is in play, rather than returning false.
bool LevelGame::WaitsForSwap() const {
    const Board& living = board();
    return living.TakesInput() && living.IsAtRest();
}

}  // namespace sugarvane
