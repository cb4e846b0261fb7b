// `levels check`: reads the level files, holds them to the rules of a sound level, plays each
// of them some times, and prints a line of figures a level:
//
//     level,plays,wins,stars1,stars2,stars3,stuck
//
// on standard output (starsN: the plays won with N stars), the faults and the progress on
// standard error. A failed or stuck play is printed with its seed and a `drive` command line
// that plays it again.
#pragma once

#include <cstdint>
#include <filesystem>

#include "play/player.h"

namespace sugarvane {

struct CheckOptions {
    int first = 1;  ///< The levels from `first` to `last`.
    int last = 3000;
    int plays = 40;  ///< A level; 0 only holds the files to the rules.
    std::uint64_t seed = 1;
    Player player = Player::Bot;
    std::filesystem::path levels = "resources/Levels";  ///< N.json for level N.
};

/// The seed of a level's play `play` (0, 1, ...) in a check from `seed`.
std::uint64_t PlaySeed(std::uint64_t seed, int level, int play);

/// 0 when every file keeps the rules, every play ends without a failure or being stuck, and
/// each level is won at least once; 1 otherwise.
int CheckLevels(const CheckOptions& options);

}  // namespace sugarvane
