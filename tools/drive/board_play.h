// What `drive` does with the board of the play scene: it names its cells, touches them as a
// finger would, tells what lies on them, and waits for the board to come to rest while it looks
// at the board's rules in every frame.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "board/board_check.h"
#include "engine/base/geometry.h"
#include "play/level_game.h"

namespace sugarvane {

class Board;
class Session;

/// The board of the play scene, once it is built. Throws `CommandFailed` when there is none.
Board& BoardInPlay();

/// A cell written as its order (row * columns + column) or as "ROW,COLUMN"; nothing when the
/// words are neither, or the cell lies off the board.
std::optional<int> ParseCell(const Board& board, std::string_view words);

/// Presses on the centre of one cell, moves in a few frames to the centre of the other, and
/// lets go: the player's swap.
void DragCells(const Session& session, const Board& board, int from, int to);

/// `level`, `columns`, `rows`, `state`, `score`, `moveLeft`, `targetsLeft` (four numbers);
/// `items`, `waffles` and `cages`, cell by cell in cell order as the numbers of their kinds (0 for
/// none); and `result`: null, "won" or "lost".
nlohmann::ordered_json DescribeBoard(const Board& board);

/// The board has a result, or its result popup is open.
bool HasResult(const Board& board);

/// While it lives, looks at the board in play after every frame of the session, and fails the
/// command with the first rule that breaks.
class Referee {
public:
    explicit Referee(Session& session);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    /// Throws `CommandFailed`.
    void Look();

private:
    Session& session_;
    BoardWatch watch_;
};

/// Plays on until the board takes input and is at rest, or it has its result. Throws
/// `CommandFailed` after `patience` game seconds, or when the play scene is left.
void Settle(const Session& session, double patience);

}  // namespace sugarvane
