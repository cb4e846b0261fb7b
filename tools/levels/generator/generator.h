// The level generator: levels from a seed, built on designed patterns and tuned by playing them
// on the real board.
//
// Each level gets an outline from a family that its world favours, different from its
// neighbours'; then the mechanics that are its point, laid out in patterns, and targets sized
// to the moves that its world gives. The bot plays every candidate of a round at once: a level
// whose plays get stuck or fail is designed anew, one that is too easy or too hard for its place
// on the difficulty wave asks more or less of the player, and the rest keep the moves that give
// the bot its share of wins. Their winning scores set the stars.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "board/level_loader.h"
#include "generator/design.h"
#include "level_plays.h"

namespace sugarvane {

/// Makes levels `first`..`last` from `seed`, skipping the numbers in `hand` (hand-made, which it
/// may read, e.g. to keep neighbours apart), tuned by playing them with `plays`. Deterministic
/// for a seed. `progress` hears what is being done, and at the end a summary: the bot's and the
/// random player's wins by world, and the number of different outlines.
std::map<int, LevelData> GenerateLevels(std::uint64_t seed, int first, int last,
                                        const std::map<int, LevelData>& hand, LevelPlays& plays,
                                        std::function<void(std::string_view)> progress);

/// The same levels' first designs, untuned: no play, the world's most moves and stars that
/// only rise.
std::map<int, Design> DesignLevels(std::uint64_t seed, int first, int last,
                                   const std::map<int, LevelData>& hand);

}  // namespace sugarvane
