// Tuning a level on the real board: the moves that give the bot its share of wins, and the
// star scores, from plays.
//
// The bot's choices and the board's chance do not depend on the moves left, so a play with a
// seed follows the same course whatever the level's moves, up to the moment they run out. One
// round of plays with as many moves as the level may be given therefore tells, for every fewer
// number of moves at once, which of those plays would have won: those that won within them.
#pragma once

#include <optional>
#include <vector>

namespace sugarvane {

/// The fewest moves with which at least `share` (0 to 1) of the plays would have won; nothing
/// when too few of them won at all. `winMoves` holds the moves that each winning play took.
std::optional<int> MovesForShare(std::vector<int> winMoves, int plays, double share);

struct StarScores {
    int one = 0, two = 0, three = 0;
};

/// Star scores from the scores of the bot's wins: one star for any win, with room below the
/// lowest seen; three for about a quarter of them; two between. `floor` is a score that every
/// win reaches (a score target), or 0. Rounded to fifties and rising.
StarScores StarsFor(std::vector<int> winScores, int floor);

}  // namespace sugarvane
