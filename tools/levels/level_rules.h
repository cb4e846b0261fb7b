// The rules of a sound level, which `levels check` holds every level file to before it plays
// them: what would make a level unwinnable or broken on the real board, and the order in which
// the game brings in its mechanics. Each fault is one sentence that names the level and says
// what is wrong: "level 57: blue pieces at cells 3, 4, 5 make a line".
//
// One level:
//   - its grid is 5 to 9 cells each way, with at least 20 cells that hold pieces; 12 to 45 moves;
//     every layer has a value for each cell
//   - no fixed line of three at the start: pieces of one colour that the file places (cookies,
//     their specials and gingerbread, not the random ones) three or more in a row or column
//   - waffle, chocolate, cage and rock candy targets no higher than what is placed (waffles and
//     chocolate by their layers), since none of them comes back
//   - cookie targets only in colours that the level enables
//   - every cell that holds pieces can be refilled: new pieces enter a column's top cell and
//     every cell below it down to a cell without a floor; pieces fall straight down through
//     cells and the cells that they pass through, and slide down to the left or right into an
//     empty cell that nothing above fills
//   - collectibles enter only by the top cells of their columns; falling as pieces do, wherever
//     one can come to rest an exit (a bottom cell of an exit column, or an exit cell) is within
//     reach; a collectible target's number is placed or can enter, often enough
//   - a gingerbread target has gingerbread colours, a maximum on the board and a column whose
//     bottom cell holds pieces, where the gingerbread rises from
//   - the target slots are filled from the first; the star scores rise
//   - no mechanic before its first level: waffles 9, collectibles 13, marshmallow 16,
//     chocolate 31, gingerbread 61, cages 76, rock candy 101
// Across levels:
//   - no two levels have the same four layers; neighbouring levels differ in the cells that
//     hold pieces or in their targets
//   - once every level of the game is there: at least 150 different sets of cells that hold
//     pieces; every kind of piece, all twenty collectibles and every kind of target that the top
//     bar shows are used somewhere
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/level_loader.h"

namespace sugarvane {

/// The faults of one level, `number` being its level number; empty for a sound level.
std::vector<std::string> LevelFaults(const LevelData& level, int number);

/// The faults of the levels taken together.
std::vector<std::string> SetFaults(const std::map<int, LevelData>& levels);

/// The cells, by order, that hold pieces but that no new piece can ever reach. The layers must
/// have a value for each cell.
std::vector<int> CellsNeverRefilled(const LevelData& level);

}  // namespace sugarvane
