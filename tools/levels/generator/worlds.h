// The six worlds of 500 levels, each with its own character, the level at which each mechanic
// arrives, and the difficulty wave that the tuning aims at.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "generator/outline_families.h"

namespace sugarvane {

/// What a level asks the player to do, beyond matching: the point of its design.
enum class Mechanic {
    Cookies,      ///< cookies of given colours
    Score,        ///< points
    Waffle,       ///< waffles under the pieces, of one to three layers
    Collectible,  ///< sweets brought down to the exits
    Marshmallow,  ///< marshmallows broken beside matches
    Specials,     ///< striped, bomb, cross and rainbow cookies fired
    Chocolate,    ///< chocolate blocks of one to six layers
    Gingerbread,  ///< gingerbread men that climb from the bottom
    Cage,         ///< cages over pieces
    RockCandy,    ///< rock candy broken by matches of its own colour
};

inline constexpr int kMechanics = 10;

/// The first level at which a mechanic may be used.
int MechanicArrives(Mechanic mechanic);

struct WorldStyle {
    std::string_view name;
    int first = 1, last = 500;  ///< its levels
    /// Outline families that the world favours, drawn much more often than the others.
    std::vector<std::string_view> outlines;
    /// Mechanics that it favours as the point of a level, with their weights; the others weigh 1.
    std::vector<std::pair<Mechanic, int>> mechanics;
    int fewestColours = 5, mostColours = 5;
    Bounds bounds;
    int fewestMoves = 18, mostMoves = 35;
    /// The band of the bot's wins, in percent, that its difficulty wave spans.
    int easiest = 80, hardest = 60;
};

const std::vector<WorldStyle>& Worlds();

/// The world of a level (level 1 to 3000).
const WorldStyle& WorldOf(int level);

/// The share of its plays, in percent, that the bot should win on `level` without boosters:
/// waves of 10 to 15 levels that climb to a hard peak and fall back to a breather, over a
/// slope from the first world to the last. Deterministic for a seed.
double WinTarget(std::uint64_t seed, int level);

/// How far up its wave a level is, from 0 (the breather) to 1 (the peak).
double Pressure(std::uint64_t seed, int level);

}  // namespace sugarvane
