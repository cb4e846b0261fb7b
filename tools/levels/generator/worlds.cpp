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
    static const std::vector<WorldStyle> worlds{
        {.name = "Candy Meadow",
         .first = 1,
         .last = 500,
         .outlines = {"heart", "flower", "disc", "diamond", "corners", "cross"},
         .mechanics = {{Cookies, 3}, {Waffle, 3}, {Collectible, 2}, {Marshmallow, 2}},
         .fewestColours = 4,
         .mostColours = 5,
         .bounds = {7, 9, 7, 9},
         .fewestMoves = 16,
         .mostMoves = 30,
         .easiest = 78,
         .hardest = 58},
        {.name = "Biscuit Dunes",
         .first = 501,
         .last = 1000,
         .outlines = {"wave", "funnel", "steps", "stairs", "peaks", "bowtie"},
         .mechanics = {{Waffle, 4}, {Chocolate, 3}, {Collectible, 2}, {Score, 2}},
         .fewestColours = 5,
         .mostColours = 5,
         .bounds = {7, 9, 7, 9},
         .fewestMoves = 18,
         .mostMoves = 32,
         .easiest = 73,
         .hardest = 53},
        {.name = "Cocoa Woods",
         .first = 1001,
         .last = 1500,
         .outlines = {"tree", "comb", "chambers", "arch", "lattice", "castle"},
         .mechanics = {{Chocolate, 5}, {Cage, 3}, {Marshmallow, 2}, {Gingerbread, 2}},
         .fewestColours = 5,
         .mostColours = 5,
         .bounds = {8, 9, 8, 9},
         .fewestMoves = 20,
         .mostMoves = 35,
         .easiest = 68,
         .hardest = 48},
        {.name = "Frosted Peaks",
         .first = 1501,
         .last = 2000,
         .outlines = {"peaks", "star", "cross", "steps", "zigzag", "diamond"},
         .mechanics = {{RockCandy, 5}, {Cage, 3}, {Gingerbread, 3}, {Specials, 2}},
         .fewestColours = 5,
         .mostColours = 6,
         .bounds = {7, 9, 8, 9},
         .fewestMoves = 20,
         .mostMoves = 38,
         .easiest = 63,
         .hardest = 43},
        {.name = "Jelly Lagoon",
         .first = 2001,
         .last = 2500,
         .outlines = {"islands", "ring", "frame", "cup", "wave", "lattice"},
         .mechanics = {{Collectible, 4}, {Marshmallow, 3}, {Gingerbread, 3}, {Waffle, 2}},
         .fewestColours = 5,
         .mostColours = 6,
         .bounds = {8, 9, 8, 9},
         .fewestMoves = 22,
         .mostMoves = 40,
         .easiest = 58,
         .hardest = 38},
        {.name = "Starlight Bakery",
         .first = 2501,
         .last = 3000,
         .outlines = {"glyph", "star", "castle", "frame", "chambers", "heart"},
         .mechanics = {{Specials, 4}, {RockCandy, 2}, {Chocolate, 2}, {Cage, 2}, {Waffle, 2}},
         .fewestColours = 6,
         .mostColours = 6,
         .bounds = {8, 9, 8, 9},
         .fewestMoves = 22,
         .mostMoves = 45,
         .easiest = 54,
         .hardest = 34},
    };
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
