// The rules that a sound board keeps, whoever plays it: for the bot, the monkey and the scripts
// that try the board through the real game.
#pragma once

#include <optional>
#include <string>

#include "board/board.h"
#include "engine/base/handle.h"

namespace sugarvane {

/// The first rule that `board` breaks as it stands, in words; nothing while it keeps them all.
///
/// Always: no busy counter, move count or target count is below 0, and at most one result
/// popup is open, the one of the board's result.
///
/// While the board waits for a swap with its input unlocked (it is at rest): no counter is
/// above 0; every piece sits on its own cell's centre, is the piece of the cell that it names,
/// and lies on a cell where pieces rest; no line of three is left; the top bar shows the moves
/// left; and once no collected icon is in the air, each target slot shows the count left.
std::optional<std::string> CheckBoard(const Board& board);

/// Whether the board's result popup, for a win or a loss, is open.
bool ShowsResult(const Board& board);

/// The rules of a board over time, looked at every frame: every turn ends, a level that is out
/// of moves or has met its targets goes on to show its result, and a result never changes.
/// A new board, as the play scene is entered again, is watched afresh.
class BoardWatch {
public:
    /// No turn keeps the board busy for longer, in game seconds.
    static constexpr double kLongestTurn = 60;

    /// A level that is over shows its result within this, in game seconds; the spare moves of
    /// a won level play out first.
    static constexpr double kLongestEnding = 120;

    /// The first rule broken by now, `now` being the game's time in seconds.
    std::optional<std::string> Look(const Board& board, double now);

private:
    Handle<Board> board_;
    double busySince_ = -1;  ///< Negative while the board is at rest.
    double overSince_ = -1;  ///< Negative while the level is not over, or shows its result.
    LevelResult result_ = LevelResult::None;
};

}  // namespace sugarvane
