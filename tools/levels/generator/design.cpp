#include "generator/design.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/item_kinds.h"
#include "generator/chance.h"
#include "generator/patterns.h"
#include "generator/target_text.h"

namespace sugarvane {
namespace {

/// About the moves that the bot spends on one unit of each target, with five colours.
double MovesPerUnit(TARGET_TYPE type) {
    switch (type) {
        case TARGET_TYPE::SCORE: return 1.0 / 350;
        case TARGET_TYPE::COOKIE: return 0.42;
        case TARGET_TYPE::MARSHMALLOW: return 0.3;
        case TARGET_TYPE::WAFFLE: return 0.5;
        case TARGET_TYPE::COLLECTIBLE: return 6.5;
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return 2.2;
        case TARGET_TYPE::BOMB_BREAKER: return 3;
        case TARGET_TYPE::X_BREAKER: return 5;
        case TARGET_TYPE::RAINBOW: return 9;
        case TARGET_TYPE::CAGE: return 1.0;
        case TARGET_TYPE::GINGERBREAD: return 2.3;
        case TARGET_TYPE::CHOCOLATE: return 0.6;
        case TARGET_TYPE::ROCK_CANDY: return 3.0;
        case TARGET_TYPE::NONE: break;
    }
    return 1;
}

/// The most that a target asks of one kind, however easy the level: beyond this a level asks
/// for fewer moves instead.
int MostUnits(TARGET_TYPE type) {
    switch (type) {
        case TARGET_TYPE::SCORE: return 60000;
        case TARGET_TYPE::COOKIE: return 45;
        case TARGET_TYPE::MARSHMALLOW: return 30;
        case TARGET_TYPE::COLLECTIBLE: return 8;
        case TARGET_TYPE::GINGERBREAD: return 10;
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return 6;
        case TARGET_TYPE::BOMB_BREAKER: return 5;
        case TARGET_TYPE::X_BREAKER: return 4;
        case TARGET_TYPE::RAINBOW: return 3;
        default: return 81 * 6;
    }
}

int WorldIndex(int level) {
    return std::clamp((level - 1) / 500, 0, 5);
}

/// A level under construction.
struct Draft {
    const Outline& outline;
    Random& random;
    LevelData data;
    std::vector<int> colours;    ///< enabled, 1 to 6
    std::vector<bool> barrier;   ///< by cell: a piece that nothing falls past until it breaks
    std::vector<bool> occupied;  ///< by cell: a placed piece, not a cookie left to chance
    double colourCost = 1;       ///< more colours, fewer matches of the one wanted

    std::size_t Cells() const { return outline.cells.size(); }
    int Solid() const { return outline.Count(Floor::Solid); }

    int Colour(std::size_t cell) const {
        // Mirrored cells get the same colour; rows and columns vary it.
        const int row = int(cell) / outline.width, column = int(cell) % outline.width;
        const int across = std::abs(2 * column - (outline.width - 1)) / 2;
        return colours[std::size_t(row + across) % colours.size()];
    }

    int Units(double effort, TARGET_TYPE type) const {
        const double cost = MovesPerUnit(type) * (type == TARGET_TYPE::SCORE ? 1 : colourCost);
        return std::clamp(int(std::lround(effort / cost)), 1, MostUnits(type));
    }
};

/// Whether every free cell still fills with the barriers in place.
bool FillsAround(const Outline& outline, const std::vector<bool>& barrier) {
    Outline blocked = outline;
    for (std::size_t cell = 0; cell < barrier.size(); ++cell) {
        if (barrier[cell]) blocked.cells[cell] = Floor::None;
    }
    return Refillable(blocked);
}

/// The layouts that fit a kind of piece that stands in the way: not too many cells, and the rest
/// of the board still fills.
std::vector<Layout> BarrierLayouts(const Draft& draft, int deepest, int mostCells) {
    std::vector<Layout> fit;
    for (Layout& layout : Layouts(draft.outline, deepest, draft.occupied)) {
        if (layout.Cells() > mostCells) continue;
        std::vector<bool> barrier = draft.barrier;
        for (std::size_t cell = 0; cell < barrier.size(); ++cell)
            barrier[cell] = barrier[cell] || layout.depths[cell] > 0;
        if (FillsAround(draft.outline, barrier)) fit.push_back(std::move(layout));
    }
    return fit;
}

void Occupy(Draft& draft, std::size_t cell, ITEM_TYPE item, bool barrier) {
    draft.data.itemLayerData[cell] = item;
    draft.occupied[cell] = true;
    draft.barrier[cell] = draft.barrier[cell] || barrier;
}

// ---- The mechanics, each laying out its pieces or layers and giving its targets.

using Slots = std::vector<TargetSlot>;

Slots PlaceChocolate(Draft& draft, double effort, int level) {
    const int world = WorldIndex(level);
    const int deepest =
        std::min(6, Between(draft.random, 1, world == 2 || world == 5 ? 6 : 3 + world / 2));
    const std::vector<Layout> layouts = BarrierLayouts(draft, deepest, draft.Solid() / 3);
    if (layouts.empty()) return {};
    const Layout& layout =
        NearLayers(draft.random, layouts, draft.Units(effort, TARGET_TYPE::CHOCOLATE));
    for (std::size_t cell = 0; cell < draft.Cells(); ++cell) {
        if (layout.depths[cell] > 0)
            Occupy(draft, cell, ChocolateOfLayers(layout.depths[cell]), true);
    }
    return {{TARGET_TYPE::CHOCOLATE, layout.Layers(), 0}};
}

Slots PlaceRockCandy(Draft& draft, double effort) {
    const std::vector<Layout> layouts = BarrierLayouts(draft, 1, std::max(4, draft.Solid() / 5));
    if (layouts.empty()) return {};
    const Layout& layout =
        NearCells(draft.random, layouts, draft.Units(effort, TARGET_TYPE::ROCK_CANDY));
    const bool generic = Chance(draft.random, 40);
    for (std::size_t cell = 0; cell < draft.Cells(); ++cell) {
        if (layout.depths[cell] == 0) continue;
        Occupy(draft, cell,
               generic ? ITEM_TYPE::ROCK_CANDY_RANDOM : RockCandyOfColor(draft.Colour(cell)), true);
    }
    return {{TARGET_TYPE::ROCK_CANDY, layout.Cells(), 0}};
}

Slots PlaceCages(Draft& draft, double effort) {
    const std::vector<Layout> layouts = BarrierLayouts(draft, 1, draft.Solid() / 3);
    if (layouts.empty()) return {};
    const Layout& layout = NearCells(draft.random, layouts, draft.Units(effort, TARGET_TYPE::CAGE));
    // Now and then the cages hold cookies of set colours.
    const bool coloured = Chance(draft.random, 25);
    for (std::size_t cell = 0; cell < draft.Cells(); ++cell) {
        if (layout.depths[cell] == 0) continue;
        draft.data.cageLayerData[cell] = CAGE_TYPE::CAGE_1;
        // Only a cookie sits in a cage: nothing else is placed there.
        Occupy(draft, cell, coloured ? CookieOfColor(draft.Colour(cell)) : ITEM_TYPE::COOKIE_RAMDOM,
               true);
    }
    return {{TARGET_TYPE::CAGE, layout.Cells(), 0}};
}

Slots PlaceWaffles(Draft& draft, double effort, int level) {
    const int world = WorldIndex(level);
    const int deepest = level < 40 ? 1 : Between(draft.random, 1, world == 0 ? 2 : 3);
    std::vector<bool> under = draft.occupied;
    for (std::size_t cell = 0; cell < under.size(); ++cell)
        under[cell] = under[cell] && draft.data.cageLayerData[cell] == CAGE_TYPE::NONE;
    const std::vector<Layout> layouts = Layouts(draft.outline, deepest, under);
    if (layouts.empty()) return {};
    const Layout& layout =
        NearLayers(draft.random, layouts, draft.Units(effort, TARGET_TYPE::WAFFLE));
    for (std::size_t cell = 0; cell < draft.Cells(); ++cell) {
        draft.data.waffleLayerData[cell] = static_cast<WAFFLE_TYPE>(layout.depths[cell]);
    }
    return {{TARGET_TYPE::WAFFLE, layout.Layers(), 0}};
}

Slots PlaceMarshmallow(Draft& draft, double effort) {
    const int wanted = draft.Units(effort, TARGET_TYPE::MARSHMALLOW);
    std::vector<Layout> layouts;
    for (Layout& layout : Layouts(draft.outline, 1, draft.occupied)) {
        if (layout.Cells() <= draft.Solid() / 3) layouts.push_back(std::move(layout));
    }
    if (layouts.empty()) return {};
    // Some are on the board from the start, the rest come as the board refills.
    const Layout& layout = NearCells(draft.random, layouts, std::max(2, wanted * 3 / 5));
    for (std::size_t cell = 0; cell < draft.Cells(); ++cell) {
        if (layout.depths[cell] > 0) Occupy(draft, cell, ITEM_TYPE::MARSHMALLOW, false);
    }
    draft.data.marshmallowMoreThanTarget = Between(draft.random, 0, 2);
    return {{TARGET_TYPE::MARSHMALLOW, std::max(layout.Cells(), wanted), 0}};
}

/// Columns that are whole from top to bottom with nothing in the way: gingerbread climbs them.
std::vector<int> ClearColumns(const Draft& draft) {
    std::vector<int> columns;
    for (int column = 0; column < draft.outline.width; ++column) {
        bool clear = true;
        for (int row = 0; row < draft.outline.height && clear; ++row) {
            const std::size_t cell = std::size_t(row * draft.outline.width + column);
            clear = draft.outline.cells[cell] == Floor::Solid && !draft.barrier[cell];
        }
        if (clear) columns.push_back(column);
    }
    return columns;
}

/// Mirrored pairs (or the middle column alone) drawn from `columns`, at most `most` of them.
std::vector<int> MirroredPick(Random& random, const std::vector<int>& columns, int width,
                              int most) {
    std::vector<int> left;
    for (const int column : columns) {
        const int mirror = width - 1 - column;
        if (column <= mirror && std::ranges::find(columns, mirror) != columns.end())
            left.push_back(column);
    }
    Shuffle(random, left);
    std::vector<int> picked;
    for (const int column : left) {
        const int mirror = width - 1 - column;
        const int adds = column == mirror ? 1 : 2;
        if (int(picked.size()) + adds > most) continue;
        picked.push_back(column);
        if (column != mirror) picked.push_back(mirror);
    }
    std::ranges::sort(picked);
    return picked;
}

Slots PlaceGingerbread(Draft& draft, double effort) {
    const std::vector<int> markers = MirroredPick(draft.random, ClearColumns(draft),
                                                  draft.outline.width, Between(draft.random, 1, 4));
    if (markers.empty()) return {};
    LevelData& data = draft.data;
    data.gingerbreadMarkers = markers;
    std::vector<int> colours = draft.colours;
    Shuffle(draft.random, colours);
    colours.resize(std::size_t(Between(draft.random, 1, std::min<int>(3, int(colours.size())))));
    std::ranges::sort(colours);
    for (const int colour : colours) {
        data.usingGingerbreads.push_back(GingerbreadOfColor(colour));
        data.gingerbreadWeight.push_back(5);
    }
    data.maxGingerbread = Between(draft.random, 1, 3);
    const int amount = std::max(2, draft.Units(effort, TARGET_TYPE::GINGERBREAD));
    // Now and then one already stands at the foot of a marked column.
    if (Chance(draft.random, 35)) {
        const int column = OneOf(draft.random, markers);
        const std::size_t cell =
            std::size_t((draft.outline.height - 1) * draft.outline.width + column);
        const ITEM_TYPE kind = Chance(draft.random, 40)
                                   ? ITEM_TYPE::GINGERBREAD_RANDOM
                                   : GingerbreadOfColor(OneOf(draft.random, colours));
        Occupy(draft, cell, kind, false);
    }
    return {{TARGET_TYPE::GINGERBREAD, amount, 0}};
}

/// The cells where a collectible may come to rest with nowhere to fall: each must be an exit.
/// A collectible enters at the top of `columns` and falls straight or slides diagonally down.
std::vector<int> RestingCells(const Outline& outline, const std::vector<int>& starts) {
    const int width = outline.width;
    std::vector<bool> reached(outline.cells.size(), false);
    std::vector<int> queue;
    for (const int start : starts) {
        reached[std::size_t(start)] = true;
        queue.push_back(start);
    }
    std::vector<int> resting;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int row = queue[next] / width, column = queue[next] % width;
        // Straight down, through the cells that pieces pass through, to the next solid cell.
        int below = row + 1;
        while (outline.At(below, column) == Floor::Pass) ++below;
        const bool falls = outline.At(below, column) == Floor::Solid;
        if (outline.At(row, column) == Floor::Solid && !falls) resting.push_back(queue[next]);
        std::vector<int> onward;
        if (falls) onward.push_back(below * width + column);
        for (const int side : {-1, 1}) {
            if (outline.At(row + 1, column + side) != Floor::None)
                onward.push_back((row + 1) * width + column + side);
        }
        for (const int cell : onward) {
            if (reached[std::size_t(cell)]) continue;
            reached[std::size_t(cell)] = true;
            queue.push_back(cell);
        }
    }
    std::ranges::sort(resting);
    return resting;
}

Slots PlaceCollectibles(Draft& draft, double effort, int level, int attempt) {
    const Outline& outline = draft.outline;
    std::vector<int> topColumns;
    for (int column = 0; column < outline.width; ++column) {
        if (outline.At(0, column) == Floor::Solid && !draft.barrier[std::size_t(column)])
            topColumns.push_back(column);
    }
    const std::vector<int> entries =
        MirroredPick(draft.random, topColumns, outline.width, Between(draft.random, 1, 4));
    if (entries.empty()) return {};
    LevelData& data = draft.data;
    data.collectibleGenerateMarkers = entries;
    std::vector<int> starts(entries.begin(), entries.end());
    for (const int exit : RestingCells(outline, starts)) {
        if (exit / outline.width == outline.height - 1)
            data.collectibleCollectColumnMarkers.push_back(exit % outline.width);
        else
            data.collectibleCollectNodeMarkers.push_back(exit);
    }
    const int kinds = WorldIndex(level) >= 3 && Chance(draft.random, 35) ? 2
                      : Chance(draft.random, 30)                         ? 2
                                                                         : 1;
    const int total = std::max(kinds, draft.Units(effort, TARGET_TYPE::COLLECTIBLE));
    data.collectibleMaxOnBoard = Between(draft.random, 1, std::min(3, total));
    Slots slots;
    // The levels take the twenty sweets in turn, so that every one comes round.
    const int first = (level * 7 + attempt * 3) % 20;
    for (int kind = 0; kind < kinds; ++kind) {
        const int number = 1 + (first + kind * 9) % 20;
        const int amount = total / kinds + (kind < total % kinds ? 1 : 0);
        slots.push_back({TARGET_TYPE::COLLECTIBLE, amount, number});
    }
    // Sometimes the first one already waits at the top.
    if (Chance(draft.random, 30)) {
        const std::size_t cell = std::size_t(OneOf(draft.random, entries));
        if (!draft.occupied[cell])
            Occupy(draft, cell, ToItemType(ToInt(ITEM_TYPE::COLLECTIBLE_1) + slots[0].color - 1),
                   false);
    }
    return slots;
}

/// The special kinds: striped (upright or across), bomb, cross, in a colour; and the rainbow.
ITEM_TYPE Special(int kind, int colour) {
    const ITEM_TYPE cookie = CookieOfColor(colour);
    switch (kind) {
        case 0: return GetColumnBreaker(cookie);
        case 1: return GetRowBreaker(cookie);
        case 2: return GetBombBreaker(cookie);
        case 3: return GetXBreaker(cookie);
        default: return ITEM_TYPE::COOKIE_RAINBOW;
    }
}

/// Places specials on free cells in mirrored pairs: `count` of them, kinds and colours taken in
/// turn from `turn`, so that the levels between them show every special in every colour.
void PlaceSpecials(Draft& draft, int count, int turn, std::vector<int> kinds) {
    const Outline& outline = draft.outline;
    std::vector<int> free;
    for (int row = 1; row < outline.height; ++row) {
        for (int column = 0; column <= (outline.width - 1) / 2; ++column) {
            const std::size_t cell = std::size_t(row * outline.width + column);
            const std::size_t mirror =
                std::size_t(row * outline.width + outline.width - 1 - column);
            if (outline.cells[cell] == Floor::Solid && !draft.occupied[cell] &&
                !draft.occupied[mirror] && outline.cells[mirror] == Floor::Solid)
                free.push_back(int(cell));
        }
    }
    Shuffle(draft.random, free);
    for (int index = 0; index < count && index < int(free.size()); ++index) {
        const int kind = kinds[std::size_t(turn + index) % kinds.size()];
        const std::size_t cell = std::size_t(free[std::size_t(index)]);
        const std::size_t mirror = cell - std::size_t(cell % std::size_t(outline.width)) +
                                   std::size_t(outline.width - 1) -
                                   cell % std::size_t(outline.width);
        const int colour = draft.colours[std::size_t(turn / 5 + index) % draft.colours.size()];
        const int otherColour =
            draft.colours[std::size_t(turn / 5 + index + 1) % draft.colours.size()];
        Occupy(draft, cell, Special(kind, colour), false);
        Occupy(draft, mirror, Special(kind, otherColour), false);
    }
}

Slots PlaceSpecialTargets(Draft& draft, double effort, int level) {
    // Striped, bomb, cross and rainbow targets, and the piece kinds of each (striped: upright).
    constexpr TARGET_TYPE kTargets[] = {TARGET_TYPE::COLUMN_ROW_BREAKER, TARGET_TYPE::BOMB_BREAKER,
                                        TARGET_TYPE::X_BREAKER, TARGET_TYPE::RAINBOW};
    constexpr int kPieces[] = {0, 2, 3, 4};
    std::vector<int> kinds{0, 1, 2, 3};
    Shuffle(draft.random, kinds);
    const int count = Chance(draft.random, 35) ? 2 : 1;
    Slots slots;
    for (int index = 0; index < count; ++index) {
        const int kind = kinds[std::size_t(index)];
        slots.push_back({kTargets[kind], draft.Units(effort / count, kTargets[kind]), 0});
        // Some wait on the board from the start, to be fired or paired. With six colours the
        // lines that make crosses and rainbows are rare, so those always have a start.
        const bool rare = draft.colours.size() >= 6 && kind >= 2;
        if (rare || Chance(draft.random, 30)) PlaceSpecials(draft, 1, level, {kPieces[kind]});
    }
    return slots;
}

Slots PlaceCookies(Draft& draft, double effort) {
    std::vector<int> colours = draft.colours;
    Shuffle(draft.random, colours);
    const int count = Chance(draft.random, 45) ? 2 : 1;
    Slots slots;
    for (int index = 0; index < count; ++index) {
        const int amount = std::max(5, draft.Units(effort / count, TARGET_TYPE::COOKIE));
        slots.push_back({TARGET_TYPE::COOKIE, amount, colours[std::size_t(index)]});
    }
    return slots;
}

Slots PlaceScore(Draft& draft, double effort) {
    const int points = draft.Units(effort, TARGET_TYPE::SCORE);
    return {{TARGET_TYPE::SCORE, std::max(1000, int(std::lround(points / 500.0)) * 500), 0}};
}

// ---- Choosing what a level is about.

std::vector<Mechanic> ChooseMechanics(Random& random, int level, double pressure, bool alone,
                                      bool plain) {
    using enum Mechanic;
    if (alone) return {RockCandy};
    if (plain) return {Cookies};
    const WorldStyle& world = WorldOf(level);
    std::vector<Mechanic> allowed;
    std::vector<int> weights;
    for (int index = 0; index < kMechanics; ++index) {
        const Mechanic mechanic = static_cast<Mechanic>(index);
        if (!Allowed(mechanic, level)) continue;
        int weight = 2;
        for (const auto& [favoured, extra] : world.mechanics) {
            if (favoured == mechanic) weight += 2 * extra;
        }
        // What has just arrived comes up often for a while.
        if (level - MechanicArrives(mechanic) < 25 && MechanicArrives(mechanic) > 30) weight += 12;
        if (mechanic == Score) weight = 1;
        allowed.push_back(mechanic);
        weights.push_back(weight);
    }
    std::vector<Mechanic> chosen;
    // Later worlds and harder levels mix more mechanics.
    const int later = WorldIndex(level);
    const int extras = std::min(2, int(Chance(random, 35 + 10 * later)) +
                                       int(pressure > 0.6 && Chance(random, 20 + 8 * later)));
    for (int pick = 0; pick <= extras && !weights.empty(); ++pick) {
        const std::size_t index = ByWeight(random, weights);
        chosen.push_back(allowed[index]);
        allowed.erase(allowed.begin() + std::ptrdiff_t(index));
        weights.erase(weights.begin() + std::ptrdiff_t(index));
    }
    return chosen;
}

/// The order in which the mechanics lay out their pieces: those that stand in the way first, so
/// that the others keep clear of them and the board still fills.
int LayingOrder(Mechanic mechanic) {
    using enum Mechanic;
    constexpr Mechanic kOrder[] = {Chocolate,   RockCandy,   Cage,     Waffle,  Marshmallow,
                                   Gingerbread, Collectible, Specials, Cookies, Score};
    return int(std::ranges::find(kOrder, mechanic) - std::begin(kOrder));
}

/// No three pieces of one colour placed in a row or column, which would match before any swap.
bool NoFixedLine(const LevelData& data) {
    const auto colourAt = [&](int row, int column) -> int {
        if (row < 0 || row >= data.row || column < 0 || column >= data.column) return 0;
        const ITEM_TYPE item = data.itemLayerData[std::size_t(row * data.column + column)];
        return IsMatchableKind(item) && item != ITEM_TYPE::COOKIE_RAMDOM &&
                       item != ITEM_TYPE::GINGERBREAD_RANDOM
                   ? ColorOfKind(item)
                   : 0;
    };
    for (int row = 0; row < data.row; ++row) {
        for (int column = 0; column < data.column; ++column) {
            const int colour = colourAt(row, column);
            if (colour == 0) continue;
            if (colourAt(row, column + 1) == colour && colourAt(row, column + 2) == colour)
                return false;
            if (colourAt(row + 1, column) == colour && colourAt(row + 2, column) == colour)
                return false;
        }
    }
    return true;
}

}  // namespace

bool Allowed(Mechanic mechanic, int level) {
    return level >= MechanicArrives(mechanic);
}

Outline OutlineOf(const LevelData& level) {
    Outline outline(level.column, level.row, Floor::None);
    for (std::size_t cell = 0; cell < level.tileLayerData.size(); ++cell) {
        const TILE_TYPE tile = level.tileLayerData[cell];
        outline.cells[cell] = tile == TILE_TYPE::NONE           ? Floor::None
                              : tile == TILE_TYPE::PASS_THROUGH ? Floor::Pass
                                                                : Floor::Solid;
    }
    return outline;
}

std::optional<Design> DesignLevel(const DesignRequest& request) {
    Random random(Mix(request.seed, {0x64657369676e, std::uint64_t(request.level),
                                     std::uint64_t(request.attempt)}));
    const Outline& outline = request.outline;
    const WorldStyle& world = WorldOf(request.level);
    const double pressure = Pressure(request.seed, request.level);

    Draft draft{outline, random, {}, {}, {}, {}};
    LevelData& data = draft.data;
    data.column = outline.width;
    data.row = outline.height;
    const std::size_t cells = outline.cells.size();
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const int row = int(cell) / outline.width, column = int(cell) % outline.width;
        const Floor floor = outline.cells[cell];
        data.tileLayerData.push_back(floor == Floor::None      ? TILE_TYPE::NONE
                                     : floor == Floor::Pass    ? TILE_TYPE::PASS_THROUGH
                                     : (row + column) % 2 == 0 ? TILE_TYPE::LIGHT_TILE
                                                               : TILE_TYPE::DARD_TILE);
        data.itemLayerData.push_back(floor == Floor::Solid ? ITEM_TYPE::COOKIE_RAMDOM
                                                           : ITEM_TYPE::NONE);
    }
    data.waffleLayerData.assign(cells, WAFFLE_TYPE::NONE);
    data.cageLayerData.assign(cells, CAGE_TYPE::NONE);
    draft.barrier.assign(cells, false);
    draft.occupied.assign(cells, false);
    for (std::size_t cell = 0; cell < cells; ++cell)
        draft.occupied[cell] = outline.cells[cell] != Floor::Solid;

    // Breathers may take a colour less, where the world allows: more lines fall by chance.
    const int colours =
        pressure < 0.35 && Chance(random, 50) ? world.fewestColours : world.mostColours;
    std::vector<int> palette{1, 2, 3, 4, 5, 6};
    Shuffle(random, palette);
    palette.resize(std::size_t(colours));
    std::ranges::sort(palette);
    draft.colours = palette;
    draft.colourCost = colours <= 4 ? 0.8 : colours == 5 ? 1.0 : 1.3;
    for (const int colour : palette) {
        data.usingCookies.push_back(CookieOfColor(colour));
        data.usingColors.push_back(colour);
        data.cookieWeight.push_back(5);
    }

    std::vector<Mechanic> mechanics =
        ChooseMechanics(random, request.level, pressure, request.alone, request.plain);
    std::vector<double> shares(mechanics.size(), 1.0 / double(mechanics.size()));
    if (mechanics.size() > 1) {
        shares[0] = mechanics.size() == 2 ? 0.6 : 0.5;
        for (std::size_t index = 1; index < shares.size(); ++index)
            shares[index] = (1 - shares[0]) / double(mechanics.size() - 1);
    }
    std::vector<std::size_t> order(mechanics.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::stable_sort(order, {},
                             [&](std::size_t index) { return LayingOrder(mechanics[index]); });

    std::vector<Slots> slotsOf(mechanics.size());
    for (const std::size_t index : order) {
        const double effort = request.effort * shares[index];
        Slots slots;
        switch (mechanics[index]) {
            case Mechanic::Chocolate: slots = PlaceChocolate(draft, effort, request.level); break;
            case Mechanic::RockCandy: slots = PlaceRockCandy(draft, effort); break;
            case Mechanic::Cage: slots = PlaceCages(draft, effort); break;
            case Mechanic::Waffle: slots = PlaceWaffles(draft, effort, request.level); break;
            case Mechanic::Marshmallow: slots = PlaceMarshmallow(draft, effort); break;
            case Mechanic::Gingerbread: slots = PlaceGingerbread(draft, effort); break;
            case Mechanic::Collectible:
                slots = PlaceCollectibles(draft, effort, request.level, request.attempt);
                break;
            case Mechanic::Specials:
                slots = PlaceSpecialTargets(draft, effort, request.level);
                break;
            case Mechanic::Cookies: slots = PlaceCookies(draft, effort); break;
            case Mechanic::Score: slots = PlaceScore(draft, effort); break;
        }
        if (slots.empty() && index == 0) return std::nullopt;
        slotsOf[index] = std::move(slots);
    }
    // Specials that wait on the board in some levels, for the player to use.
    if (!request.alone && request.level > 5 && Chance(random, 20 + 4 * WorldIndex(request.level))) {
        PlaceSpecials(draft, Between(random, 1, 2), request.level, {0, 1, 2, 3, 4});
    }

    Design design;
    design.level = request.level;
    design.family = request.family;
    design.outline = outline;
    int slot = 1;
    for (std::size_t index = 0; index < mechanics.size(); ++index) {
        if (slotsOf[index].empty()) continue;
        design.mechanics.push_back(mechanics[index]);
        for (const TargetSlot& target : slotsOf[index]) {
            if (slot <= 4) data.SetTarget(slot++, target);
        }
    }
    if (!NoFixedLine(data) || !FillsAround(outline, draft.barrier)) return std::nullopt;
    data.targetText = TargetText(data);
    // Until the tuner gives them, the most moves of its world and stars that rise.
    data.moves = world.mostMoves;
    data.score1Star = 1000;
    data.score2Star = 2000;
    data.score3Star = 3000;
    design.data = std::move(data);
    return design;
}

}  // namespace sugarvane
