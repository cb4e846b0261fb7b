// A game of the real contents without a window, for the tools that play levels over and over:
// it enters a level, plays frames, and swaps cells as a finger does. It lives on the thread that
// made it, since a thread holds the managers of one world only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/contents.h"
#include "engine/base/geometry.h"
#include "platform/headless.h"

namespace sugarvane {

class Board;

/// Longer than any start of a level, turn or ending takes, in game seconds.
inline constexpr double kPlayPatience = 300;

/// Starts the world's chance afresh for the level that is entered next, so that the same seed
/// plays the same game whatever the world played before: on the first frame of a tenth of a
/// second (the frames and the fixed steps fall alike from there), both streams begin as a world
/// made with `seed` begins them. `frame` plays one frame.
void ReseedForLevel(World& world, std::uint64_t seed, const std::function<void()>& frame);

/// Plays on until `done`; throws `std::runtime_error` saying `failure` after `patience` game
/// seconds. `frame` plays one frame.
void PlayUntil(World& world, const std::function<bool()>& done, const std::function<void()>& frame,
               std::string_view failure, double patience = kPlayPatience);

/// Where the centre of a cell is on the screen, in pixels from the top left. Throws
/// `std::runtime_error` when the board is not on the screen.
Vec2 CellPixel(const Board& board, int order);

/// Presses on one cell, drags to the centre of the other in a fifth of a second, and lets go,
/// with a `frame` after each movement: the player's swap.
void SwapCells(const Board& board, int from, int to, const std::function<void()>& frame);

/// A game whose player is loaded, ready to enter levels.
class LevelGame {
public:
    /// Keeps the player's storage in `dataDir`. Throws a `StartupError`, or a
    /// `std::runtime_error` when the player does not load.
    LevelGame(const std::filesystem::path& dataDir, std::uint64_t seed);

    World& world() { return game_.world(); }

    /// Plays one frame, and counts its time in `playing`.
    void Step();

    /// The board in play; throws `std::runtime_error` when there is none.
    Board& board() const;

    /// Reads the file of `level` (with `text`, that text as its file), enters the play scene with
    /// it and no booster, and plays until the board is built. With `seed`, the chance starts afresh
    /// first, by `ReseedForLevel`. Throws `std::runtime_error` when the file cannot be read.
    void Enter(int level, const std::string* text = nullptr,
               std::optional<std::uint64_t> seed = std::nullopt);

    /// The board takes input and is at rest.
    bool WaitsForSwap() const;

    /// The time that the game took, in frames and in loading levels.
    std::chrono::steady_clock::duration playing{};

private:
    Catalog contents_ = GameContents();
    Headless game_;
};

}  // namespace sugarvane
