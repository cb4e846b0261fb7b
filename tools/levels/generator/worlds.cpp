#include "generator/worlds.h"

#include <algorithm>
#include <cmath>

#include "generator/chance.h"

namespace sugarvane {

int MechanicArrives(Mechanic mechanic) {
    switch (mechanic) {
        case Mechanic::Cookies:
        case Mechanic::Score: return 1;
        case Mechanic::Specials: return 5;
        case Mechanic::Waffle: return 9;
        case Mechanic::Collectible: return 13;
        case Mechanic::Marshmallow: return 16;
        case Mechanic::Chocolate: return 31;
        case Mechanic::Gingerbread: return 61;
        case Mechanic::Cage: return 76;
        case Mechanic::RockCandy: return 101;
    }
    return 1;
}

const std::vector<WorldStyle>& Worlds() {
    using enum Mechanic;
    // name, levels, favoured outlines, favoured mechanics and their weights, colours, columns and
    // rows, moves, and the bot's wins on the breathers and at the peaks.
    // clang-format off
    static const std::vector<WorldStyle> worlds{
        {"Candy Meadow", 1, 500, {"heart", "flower", "disc", "diamond", "corners", "cross"},
         {{Cookies, 3}, {Waffle, 3}, {Collectible, 2}, {Marshmallow, 2}},
         4, 5, {7, 9, 7, 9}, 16, 30, 78, 58},
        {"Biscuit Dunes", 501, 1000, {"wave", "funnel", "steps", "stairs", "peaks", "bowtie"},
         {{Waffle, 4}, {Chocolate, 3}, {Collectible, 2}, {Score, 2}},
         5, 5, {7, 9, 7, 9}, 18, 32, 73, 53},
        {"Cocoa Woods", 1001, 1500, {"tree", "comb", "chambers", "arch", "lattice", "castle"},
         {{Chocolate, 5}, {Cage, 3}, {Marshmallow, 2}, {Gingerbread, 2}},
         5, 5, {8, 9, 8, 9}, 20, 35, 68, 48},
        {"Frosted Peaks", 1501, 2000, {"peaks", "star", "cross", "steps", "zigzag", "diamond"},
         {{RockCandy, 5}, {Cage, 3}, {Gingerbread, 3}, {Specials, 2}},
         5, 6, {7, 9, 8, 9}, 20, 38, 63, 43},
        {"Jelly Lagoon", 2001, 2500, {"islands", "ring", "frame", "cup", "wave", "lattice"},
         {{Collectible, 4}, {Marshmallow, 3}, {Gingerbread, 3}, {Waffle, 2}},
         5, 6, {8, 9, 8, 9}, 22, 40, 58, 38},
        {"Starlight Bakery", 2501, 3000, {"glyph", "star", "castle", "frame", "chambers", "heart"},
         {{Specials, 4}, {RockCandy, 2}, {Chocolate, 2}, {Cage, 2}, {Waffle, 2}},
         6, 6, {8, 9, 8, 9}, 22, 45, 54, 34},
    };
    // clang-format on
    return worlds;
}

const WorldStyle& WorldOf(int level) {
    const std::vector<WorldStyle>& worlds = Worlds();
    for (const WorldStyle& world : worlds) {
        if (level <= world.last) return world;
    }
    return worlds.back();
}

namespace {

/// The number of the wave that `level` lies in, its first level and its length.
struct Wave {
    int first = 1;
    int length = 12;
};

Wave WaveOf(std::uint64_t seed, int level) {
    Wave wave;
    for (std::uint64_t index = 0;; ++index) {
        Random random(Mix(seed, {0x77617665, index}));
        wave.length = Between(random, 10, 15);
        if (level < wave.first + wave.length) return wave;
        wave.first += wave.length;
    }
}

}  // namespace

double Pressure(std::uint64_t seed, int level) {
    const Wave wave = WaveOf(seed, level);
    return double(level - wave.first) / (wave.length - 1);
}

double WinTarget(std::uint64_t seed, int level) {
    const WorldStyle& world = WorldOf(level);
    // Each world also hardens a little from its first level to its last.
    const double along = double(level - world.first) / (world.last - world.first) - 0.5;
    const double middle = (world.easiest + world.hardest) / 2.0 - 5 * along;
    const double half = (world.easiest - world.hardest) / 2.0;
    // The first two levels of a wave are breathers; from there it climbs to its peak.
    const double climb = std::clamp((Pressure(seed, level) * 1.2) - 0.2, 0.0, 1.0);
    return std::max(35.0, middle + half * (1 - 2 * climb));
}

}  // namespace sugarvane
