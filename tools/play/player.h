// A player of a level: the bot, or one who makes random legal swaps. It plays swap after swap,
// through the level's tutorial, until the result popup opens or no swap is left.
#pragma once

#include <functional>
#include <stdexcept>

namespace sugarvane {

class Board;

enum class Player {
    Bot,     ///< The worthiest swap by what the board shows (board/bot.h).
    Random,  ///< Any swap that the board would take, drawn by the world's chance.
};

/// What a play needs of the game.
struct Hands {
    /// Plays one frame. It may throw to end the play, as when a rule of the board breaks.
    std::function<void()> frame;

    /// Swaps two cells, given by their orders, as a finger does.
    std::function<void(int from, int to)> swap;

    /// Whether a finger can press the cell, with nothing such as a tutorial card over it; every
    /// cell when empty.
    std::function<bool(int cell)> reachable;
};

/// Whether a finger can press the cell in `world`: no view that takes the pointer lies over it.
/// It looks at the screen once a frame, however often it is asked.
std::function<bool(int cell)> UncoveredCells(const Board& board);

/// A play that cannot go on: the board refuses a swap that the player takes for legal, a turn
/// does not end, the result popup does not open, or the play scene is left.
struct PlayFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the level on `board` up to its result popup. True when it stopped there because the
/// board waited without a legal swap, even after its reshuffle, with moves left. Throws
/// `PlayFailed`, and whatever `hands` throw.
bool PlayToResult(Board& board, Player player, const Hands& hands);

}  // namespace sugarvane
