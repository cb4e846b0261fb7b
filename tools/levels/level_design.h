// A level as its designer writes it: a few lines of settings and a picture of the board, one
// token a cell. The hand-made levels are kept in this form under tools/levels/hand/, and
// `levels generate` turns them, with the generated ones, into the game's level files.
//
//     # Level 2: the first line breaker
//     moves 18
//     cookies blue green orange purple       enabled colours, weight 5 each; "red:3" sets a weight
//     target cookie 20 blue                  one line a slot, at most four, in slot order
//     target waffle 14
//     stars 1500 3000 4500
//     text Collect 20 blue cookies!
//     board
//      #  .  .  .  .  .  .  .  #
//      .  .  b  g  b  b  .  .  .
//      ...
//
// Settings, one a line, each at most once unless said:
//     moves N
//     cookies COLOUR[:WEIGHT]...           required; colours blue green orange purple red yellow
//     gingerbread COLOUR[:WEIGHT]...       the gingerbread colours that may appear
//     gingerbread_max N                    most gingerbread on the board at once
//     gingerbread_columns C...             columns in which gingerbread may appear
//     target KIND AMOUNT [COLOUR|NUMBER]   up to four lines. KIND: score cookie marshmallow waffle
//                                          collectible line_breaker bomb_breaker x_breaker cage
//                                          rainbow gingerbread chocolate rock_candy; a cookie or
//                                          gingerbread target may name a colour, a collectible
//                                          target names its collectible's number (1 to 20)
//     stars ONE TWO THREE                  the scores of one, two and three stars
//     text WORDS...                        what the level-start popup says; required
//     collect_columns C...                 columns whose bottom cell lets collectibles out
//     collect_cells CELL...                cells (row * width + column) that let them out
//     collectible_columns C...             columns in which new collectibles may enter
//     collectible_max N                    most collectibles on the board at once
//     marshmallow_more N                   marshmallow that may come beyond the target
//     cake N                               shown by the level-start popup; 0 when absent
// "board" ends the settings; each line after it is one row, top row first, of whitespace-separated
// cell tokens, every row as wide as the first. A token is a piece with optional layers:
//     #          no cell                      ~          a cell that pieces pass through
//     .          a cookie of a random colour  _          a cell with no piece on it
//     b g o p r y                             a cookie of that colour, which may be followed by
//                 |  column breaker   -  row breaker   *  bomb   x  X breaker
//                 G  gingerbread      K  rock candy
//     @          a rainbow                    M          a marshmallow
//     G?         gingerbread of a random colour           K?  rock candy of a random colour
//     C1 ... C6  chocolate of that many layers $1 ... $20 collectible number 1 to 20
// then, after ":", its layers: w1 w2 w3 a waffle of that many layers, c a cage. So "r*" is a red
// bomb, ".:w2" a random cookie on a two-layer waffle, "b:w1:c" a caged blue cookie on a waffle.
// Tiles are light and dark in a checker, as the board draws them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "board/level_loader.h"

namespace sugarvane {

/// A design that cannot be read: the line and what is wrong with it.
struct DesignFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a design into the level that it describes. Throws `DesignFault`, naming `source` and
/// the line, for an unknown setting, token, colour or kind, a ragged board, a setting given
/// twice, or a missing required one.
LevelData ParseDesign(std::string_view text, std::string_view source);

/// Writes a level back as a design, which `ParseDesign` reads as the same level.
std::string WriteDesign(const LevelData& level);

}  // namespace sugarvane
