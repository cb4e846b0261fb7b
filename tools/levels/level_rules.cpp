#include "level_rules.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "board/item_kinds.h"
#include "board/target_icons.h"
#include "core/settings/configure.h"

namespace sugarvane {
namespace {

constexpr const char* kColourNames[]{"blue", "green", "orange", "purple", "red", "yellow"};

constexpr int kFewestOutlines = 150;
constexpr int kCollectibles = 20;

/// "cell 3", "cells 3, 4, 5".
std::string CellList(const std::vector<int>& cells) {
    std::string list;
    for (const int cell : cells) list += fmt::format("{}{}", list.empty() ? "" : ", ", cell);
    return fmt::format("{} {}", cells.size() == 1 ? "cell" : "cells", list);
}

std::string ColourName(int colour) {
    return colour >= 1 && colour <= 6 ? kColourNames[colour - 1] : fmt::format("colour {}", colour);
}

/// Pieces rest on a light or dark floor.
bool HoldsPieces(TILE_TYPE tile) {
    return tile == TILE_TYPE::LIGHT_TILE || tile == TILE_TYPE::DARD_TILE;
}

/// A level's grid, cell by cell; off the grid there is no cell.
class Grid {
public:
    explicit Grid(const LevelData& level) : level_(level) {}

    int columns() const { return level_.column; }
    int rows() const { return level_.row; }
    int Order(int row, int column) const { return row * columns() + column; }
    bool Inside(int row, int column) const {
        return row >= 0 && row < rows() && column >= 0 && column < columns();
    }

    bool Holds(int row, int column) const { return HoldsPieces(Tile(row, column)); }

    /// Falling pieces pass: any floor, the cells that pieces only pass through included.
    bool Passes(int row, int column) const { return Tile(row, column) != TILE_TYPE::NONE; }

    ITEM_TYPE Item(int row, int column) const {
        return Inside(row, column) ? level_.itemLayerData[std::size_t(Order(row, column))]
                                   : ITEM_TYPE::NONE;
    }

    /// What holds the piece on this cell in place at the start: a cage, or a kind that never
    /// moves.
    bool Fixed(int row, int column) const {
        if (!Holds(row, column)) return false;
        const std::size_t order = std::size_t(Order(row, column));
        const ITEM_TYPE item = level_.itemLayerData[order];
        return level_.cageLayerData[order] != CAGE_TYPE::NONE ||
               (item != ITEM_TYPE::NONE && !IsMovableKind(item));
    }

    /// Every cell above, up to the top, lets pieces fall: new pieces are made right here.
    bool EntersFromTop(int row, int column) const {
        if (!Holds(row, column)) return false;
        for (int above = row - 1; above >= 0; --above) {
            if (!Passes(above, column)) return false;
        }
        return true;
    }

    /// New pieces are made here whenever it is empty, so it always holds a piece that may move
    /// on: as above, and nothing here or above is held in place.
    bool AlwaysFilled(int row, int column) const {
        if (!EntersFromTop(row, column)) return false;
        for (int above = row; above >= 0; --above) {
            if (Fixed(above, column)) return false;
        }
        return true;
    }

    template <class Visit>
    void EachCell(Visit visit) const {
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) visit(row, column);
        }
    }

private:
    TILE_TYPE Tile(int row, int column) const {
        return Inside(row, column) ? level_.tileLayerData[std::size_t(Order(row, column))]
                                   : TILE_TYPE::NONE;
    }

    const LevelData& level_;
};

/// The three cells below that a falling piece may go on to, by their columns from its own.
constexpr int kDownward[]{-1, 0, 1};

/// The faults of one level, each introduced by its number.
struct Faults {
    int number;
    std::vector<std::string> list;

    template <class... Values>
    void Add(fmt::format_string<Values...> format, Values&&... values) {
        list.push_back(fmt::format("level {}: {}", number,
                                   fmt::vformat(format, fmt::make_format_args(values...))));
    }
};

std::vector<TargetSlot> Slots(const LevelData& level) {
    std::vector<TargetSlot> slots;
    for (int slot = 1; slot <= 4; ++slot) slots.push_back(level.Target(slot));
    return slots;
}

/// What the slots of that kind ask for together.
int Asked(const LevelData& level, TARGET_TYPE type, int colour = -1) {
    int asked = 0;
    for (const TargetSlot& slot : Slots(level)) {
        if (slot.type == type && (colour < 0 || slot.color == colour)) asked += slot.amount;
    }
    return asked;
}

bool HasTarget(const LevelData& level, TARGET_TYPE type) {
    return std::ranges::any_of(Slots(level),
                               [type](const TargetSlot& slot) { return slot.type == type; });
}

/// The sum, over the cells that hold pieces, of what each cell gives.
int SumOverCells(const LevelData& level, const std::function<int(std::size_t)>& count) {
    const Grid grid(level);
    int sum = 0;
    grid.EachCell([&](int row, int column) {
        if (grid.Holds(row, column)) sum += count(std::size_t(grid.Order(row, column)));
    });
    return sum;
}

bool AnyItem(const LevelData& level, bool (*is)(ITEM_TYPE)) {
    return std::ranges::any_of(level.itemLayerData, is);
}

/// Read before the layers are known to fit the grid.
int CountHolding(const LevelData& level) {
    return int(std::ranges::count_if(level.tileLayerData, HoldsPieces));
}

// ---- Sizes.

struct Limit {
    const char* what;
    int (*value)(const LevelData&);
    int least;
    int most;
};

const Limit kLimits[]{
    {"columns", [](const LevelData& level) { return level.column; }, 5, 9},
    {"rows", [](const LevelData& level) { return level.row; }, 5, 9},
    {"moves", [](const LevelData& level) { return level.moves; }, 12, 45},
    {"cells that hold pieces", CountHolding, 20, 81},
};

struct Layer {
    const char* name;
    std::size_t (*size)(const LevelData&);
};

const Layer kLayers[]{
    {"tile", [](const LevelData& level) { return level.tileLayerData.size(); }},
    {"waffle", [](const LevelData& level) { return level.waffleLayerData.size(); }},
    {"item", [](const LevelData& level) { return level.itemLayerData.size(); }},
    {"cage", [](const LevelData& level) { return level.cageLayerData.size(); }},
};

bool LayersFit(const LevelData& level, Faults& faults) {
    const std::size_t cells = std::size_t(std::max(level.column, 0) * std::max(level.row, 0));
    bool fit = true;
    for (const Layer& layer : kLayers) {
        if (layer.size(level) == cells) continue;
        faults.Add("the {} layer has {} values for {} cells", layer.name, layer.size(level), cells);
        fit = false;
    }
    return fit;
}

void CheckLimits(const LevelData& level, Faults& faults) {
    for (const Limit& limit : kLimits) {
        const int value = limit.value(level);
        if (value < limit.least) faults.Add("{} {}, fewer than {}", value, limit.what, limit.least);
        if (value > limit.most) faults.Add("{} {}, more than {}", value, limit.what, limit.most);
    }
}

// ---- The board at the start.

/// The colour in which the file fixes the piece on a cell that makes lines; 0 for none.
int FixedColour(const Grid& grid, int row, int column) {
    const ITEM_TYPE item = grid.Item(row, column);
    // The random kinds have no colour yet.
    return grid.Holds(row, column) && IsMatchableKind(item) ? ColorOfKind(item) : 0;
}

void CheckFixedLines(const LevelData& level, Faults& faults) {
    const Grid grid(level);
    // Rows, then columns: each run of one colour, from its first cell.
    for (const std::pair<int, int>& step : {std::pair{0, 1}, std::pair{1, 0}}) {
        const int down = step.first, across = step.second;
        grid.EachCell([&](int row, int column) {
            const int colour = FixedColour(grid, row, column);
            if (colour == 0 || FixedColour(grid, row - down, column - across) == colour) return;
            std::vector<int> run;
            for (int r = row, c = column; FixedColour(grid, r, c) == colour;
                 r += down, c += across) {
                run.push_back(grid.Order(r, c));
            }
            if (run.size() >= 3) {
                faults.Add("{} pieces at {} make a line", ColourName(colour), CellList(run));
            }
        });
    }
}

// ---- Targets.

/// A kind of target that never comes back once taken: the board holds all there will be.
struct Stock {
    TARGET_TYPE type;
    const char* what;
    int (*placed)(const LevelData&);
};

const Stock kStocks[]{
    {TARGET_TYPE::WAFFLE, "waffle layers",
     [](const LevelData& level) {
         return SumOverCells(level,
                             [&](std::size_t cell) { return int(level.waffleLayerData[cell]); });
     }},
    {TARGET_TYPE::CHOCOLATE, "chocolate layers",
     [](const LevelData& level) {
         return SumOverCells(
             level, [&](std::size_t cell) { return ChocolateLayers(level.itemLayerData[cell]); });
     }},
    {TARGET_TYPE::CAGE, "cages",
     [](const LevelData& level) {
         return SumOverCells(level, [&](std::size_t cell) {
             return int(level.cageLayerData[cell] != CAGE_TYPE::NONE);
         });
     }},
    {TARGET_TYPE::ROCK_CANDY, "rock candies",
     [](const LevelData& level) {
         return SumOverCells(level, [&](std::size_t cell) {
             const ITEM_TYPE item = level.itemLayerData[cell];
             return int(IsRockCandyKind(item) || item == ITEM_TYPE::ROCK_CANDY_RANDOM);
         });
     }},
};

void CheckStocks(const LevelData& level, Faults& faults) {
    for (const Stock& stock : kStocks) {
        const int asked = Asked(level, stock.type);
        const int placed = stock.placed(level);
        if (asked > placed) {
            faults.Add("the targets ask for {} {} but {} are placed", asked, stock.what, placed);
        }
    }
}

void CheckCookieColours(const LevelData& level, Faults& faults) {
    for (const TargetSlot& slot : Slots(level)) {
        if (slot.type != TARGET_TYPE::COOKIE) continue;
        if (std::ranges::find(level.usingColors, slot.color) == level.usingColors.end()) {
            faults.Add("a cookie target in {}, which the level does not enable",
                       ColourName(slot.color));
        }
    }
}

void CheckSlots(const LevelData& level, Faults& faults) {
    const std::vector<TargetSlot> slots = Slots(level);
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        if (slots[slot].type != TARGET_TYPE::NONE && slots[slot - 1].type == TARGET_TYPE::NONE) {
            faults.Add("target slot {} is filled after the empty slot {}", slot + 1, slot);
        }
    }
}

void CheckStars(const LevelData& level, Faults& faults) {
    if (0 < level.score1Star && level.score1Star < level.score2Star &&
        level.score2Star < level.score3Star) {
        return;
    }
    faults.Add("the star scores {}, {}, {} do not rise from above 0", level.score1Star,
               level.score2Star, level.score3Star);
}

// ---- Refilling.

void CheckRefills(const LevelData& level, Faults& faults) {
    if (const std::vector<int> cells = CellsNeverRefilled(level); !cells.empty()) {
        faults.Add("{} can never be refilled", CellList(cells));
    }
}

// ---- Collectibles.

bool Listed(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// The cells where new collectibles enter: the top cells, in the columns that let them.
std::vector<int> CollectibleEntries(const LevelData& level) {
    const Grid grid(level);
    std::vector<int> entries;
    if (!HasTarget(level, TARGET_TYPE::COLLECTIBLE) || level.collectibleMaxOnBoard <= 0) {
        return entries;
    }
    for (int column = 0; column < grid.columns(); ++column) {
        const bool allowed = level.collectibleGenerateMarkers.empty() ||
                             Listed(level.collectibleGenerateMarkers, column);
        if (allowed && grid.Holds(0, column)) entries.push_back(grid.Order(0, column));
    }
    return entries;
}

/// Where a collectible on the cell can fall on to: down its column through the cells that let
/// pieces pass, or by a slide to one side. A slide goes down through cells that may be empty
/// into one of them; an empty cell takes from its upper left before its upper right.
std::vector<int> CollectibleFalls(const Grid& grid, int row, int column) {
    std::set<int> falls;
    for (int below = row + 1; grid.Passes(below, column); ++below) {
        if (grid.Holds(below, column)) falls.insert(grid.Order(below, column));
    }
    // Whether a slide, or a piece drawn through empty cells, comes into this cell from above
    // by `side`: -1 from the upper right, 0 from straight above, 1 from the upper left.
    const auto slides = [&](int r, int c, int side) {
        return grid.Passes(r, c) && !grid.AlwaysFilled(r, c) &&
               (side >= 0 || !grid.AlwaysFilled(r - 1, c - 1));
    };
    std::vector<std::pair<int, int>> open;
    std::set<int> seen;
    for (const int side : {-1, 1}) {
        if (slides(row + 1, column + side, side)) open.emplace_back(row + 1, column + side);
    }
    while (!open.empty()) {
        const auto [r, c] = open.back();
        open.pop_back();
        if (!seen.insert(grid.Order(r, c)).second) continue;
        if (grid.Holds(r, c)) falls.insert(grid.Order(r, c));
        for (const int side : kDownward) {
            if (slides(r + 1, c + side, side)) open.emplace_back(r + 1, c + side);
        }
    }
    return {falls.begin(), falls.end()};
}

void CheckCollectibles(const LevelData& level, Faults& faults) {
    const Grid grid(level);
    const bool target = HasTarget(level, TARGET_TYPE::COLLECTIBLE);
    if (target) {
        for (const int column : level.collectibleGenerateMarkers) {
            if (!grid.Holds(0, column)) {
                faults.Add("collectibles enter column {}, whose top cell holds no pieces", column);
            }
        }
    }

    const std::vector<int> entries = CollectibleEntries(level);
    std::map<int, int> placed;  // by number
    std::vector<int> starts = entries;
    grid.EachCell([&](int row, int column) {
        const ITEM_TYPE item = grid.Item(row, column);
        if (!grid.Holds(row, column) || !IsCollectibleKind(item)) return;
        ++placed[ColorOfKind(item)];
        starts.push_back(grid.Order(row, column));
    });

    for (const TargetSlot& slot : Slots(level)) {
        if (slot.type != TARGET_TYPE::COLLECTIBLE) continue;
        if (slot.color < 1 || slot.color > kCollectibles) {
            faults.Add("a collectible target for collectible {}, which there is not", slot.color);
            continue;
        }
        const int asked = Asked(level, TARGET_TYPE::COLLECTIBLE, slot.color);
        if (entries.empty() && placed[slot.color] < asked) {
            faults.Add("the targets ask for {} of collectible {}, {} are placed and none can enter",
                       asked, slot.color, placed[slot.color]);
        }
    }
    if (!target) return;

    // Whether an exit is within reach, from the bottom row up: a fall only goes down.
    const auto exit = [&](int row, int column) {
        return Listed(level.collectibleCollectNodeMarkers, grid.Order(row, column)) ||
               (row == grid.rows() - 1 && Listed(level.collectibleCollectColumnMarkers, column));
    };
    std::vector<bool> way(std::size_t(grid.rows() * grid.columns()), false);
    for (int row = grid.rows() - 1; row >= 0; --row) {
        for (int column = 0; column < grid.columns(); ++column) {
            if (!grid.Holds(row, column)) continue;
            bool out = exit(row, column);
            for (const int fall : CollectibleFalls(grid, row, column)) {
                out = out || way[std::size_t(fall)];
            }
            way[std::size_t(grid.Order(row, column))] = out;
        }
    }

    std::set<int> rests;
    std::vector<int> open = starts;
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        if (!rests.insert(cell).second) continue;
        for (const int fall :
             CollectibleFalls(grid, cell / grid.columns(), cell % grid.columns())) {
            open.push_back(fall);
        }
    }
    std::vector<int> trapped;
    for (const int cell : rests) {
        if (!way[std::size_t(cell)]) trapped.push_back(cell);
    }
    if (!trapped.empty()) {
        faults.Add("a collectible can come to rest at {}, where no exit is within reach",
                   CellList(trapped));
    }
}

// ---- Gingerbread.

void CheckGingerbread(const LevelData& level, Faults& faults) {
    if (!HasTarget(level, TARGET_TYPE::GINGERBREAD)) return;
    const int weight =
        std::accumulate(level.gingerbreadWeight.begin(), level.gingerbreadWeight.end(), 0);
    if (level.usingGingerbreads.empty() || weight <= 0) {
        faults.Add("a gingerbread target, but no gingerbread colour is enabled");
    }
    if (level.maxGingerbread <= 0) faults.Add("a gingerbread target, but no most on the board");
    // Gingerbread grows out of the bottom cell of its column.
    const Grid grid(level);
    const bool usable = std::ranges::any_of(
        level.gingerbreadMarkers, [&](int column) { return grid.Holds(grid.rows() - 1, column); });
    if (!usable) {
        faults.Add(
            "a gingerbread target, but no gingerbread column whose bottom cell holds pieces");
    }
}

// ---- The order of the mechanics.

struct Mechanic {
    const char* name;
    int firstLevel;
    TARGET_TYPE target;
    bool (*placed)(const LevelData&);
};

const Mechanic kMechanics[]{
    {"waffles", 9, TARGET_TYPE::WAFFLE,
     [](const LevelData& level) {
         return std::ranges::any_of(level.waffleLayerData,
                                    [](WAFFLE_TYPE waffle) { return waffle != WAFFLE_TYPE::NONE; });
     }},
    {"collectibles", 13, TARGET_TYPE::COLLECTIBLE,
     [](const LevelData& level) { return AnyItem(level, IsCollectibleKind); }},
    {"marshmallow", 16, TARGET_TYPE::MARSHMALLOW,
     [](const LevelData& level) { return AnyItem(level, IsMarshmallowKind); }},
    {"chocolate", 31, TARGET_TYPE::CHOCOLATE,
     [](const LevelData& level) { return AnyItem(level, IsChocolateKind); }},
    {"gingerbread", 61, TARGET_TYPE::GINGERBREAD,
     [](const LevelData& level) {
         return !level.usingGingerbreads.empty() || AnyItem(level, [](ITEM_TYPE item) {
             return IsGingerbreadKind(item) || item == ITEM_TYPE::GINGERBREAD_RANDOM;
         });
     }},
    {"cages", 76, TARGET_TYPE::CAGE,
     [](const LevelData& level) {
         return std::ranges::any_of(level.cageLayerData,
                                    [](CAGE_TYPE cage) { return cage != CAGE_TYPE::NONE; });
     }},
    {"rock candy", 101, TARGET_TYPE::ROCK_CANDY,
     [](const LevelData& level) {
         return AnyItem(level, [](ITEM_TYPE item) {
             return IsRockCandyKind(item) || item == ITEM_TYPE::ROCK_CANDY_RANDOM;
         });
     }},
};

void CheckMechanics(const LevelData& level, Faults& faults) {
    for (const Mechanic& mechanic : kMechanics) {
        if (faults.number >= mechanic.firstLevel) continue;
        if (HasTarget(level, mechanic.target) || mechanic.placed(level)) {
            faults.Add("uses {}, which come first at level {}", mechanic.name, mechanic.firstLevel);
        }
    }
}

/// The rules that read the layers cell by cell, once they fit the grid.
constexpr void (*kCellRules[])(const LevelData&, Faults&){
    CheckFixedLines, CheckStocks, CheckRefills, CheckCollectibles, CheckGingerbread,
};

/// The rules of the settings alone.
constexpr void (*kSettingRules[])(const LevelData&, Faults&){
    CheckLimits, CheckCookieColours, CheckSlots, CheckStars, CheckMechanics,
};

// ---- Across levels.

/// The cells that hold pieces, by row and column, whatever the grid's width.
std::vector<std::pair<int, int>> Outline(const LevelData& level) {
    const Grid grid(level);
    std::vector<std::pair<int, int>> cells;
    grid.EachCell([&](int row, int column) {
        if (grid.Holds(row, column)) cells.emplace_back(row, column);
    });
    return cells;
}

std::string LayersKey(const LevelData& level) {
    std::string key = fmt::format("{}x{}", level.column, level.row);
    const auto add = [&key](const auto& layer) {
        for (const auto value : layer) key += char('A' + int(value));
    };
    add(level.tileLayerData);
    add(level.waffleLayerData);
    add(level.itemLayerData);
    add(level.cageLayerData);
    return key;
}

bool SameTargets(const LevelData& a, const LevelData& b) {
    const std::vector<TargetSlot> first = Slots(a), second = Slots(b);
    return std::ranges::equal(first, second, [](const TargetSlot& x, const TargetSlot& y) {
        return x.type == y.type && x.amount == y.amount && x.color == y.color;
    });
}

/// The kinds of piece that a level puts on the board: those that its file places and those
/// that its targets bring in.
std::set<ITEM_TYPE> KindsBrought(const LevelData& level) {
    std::set<ITEM_TYPE> kinds{ITEM_TYPE::COOKIE_RAMDOM};
    const Grid grid(level);
    grid.EachCell([&](int row, int column) {
        if (grid.Holds(row, column)) kinds.insert(grid.Item(row, column));
    });
    if (HasTarget(level, TARGET_TYPE::MARSHMALLOW)) kinds.insert(ITEM_TYPE::MARSHMALLOW);
    if (HasTarget(level, TARGET_TYPE::GINGERBREAD)) {
        kinds.insert(level.usingGingerbreads.begin(), level.usingGingerbreads.end());
    }
    if (!CollectibleEntries(level).empty()) {
        for (const TargetSlot& slot : Slots(level)) {
            if (slot.type == TARGET_TYPE::COLLECTIBLE) kinds.insert(ColorToCollectible(slot.color));
        }
    }
    return kinds;
}

struct Family {
    const char* name;
    bool (*is)(ITEM_TYPE);
};

const Family kFamilies[]{
    {"plain cookies",
     [](ITEM_TYPE item) { return IsCookieKind(item) || item == ITEM_TYPE::COOKIE_RAMDOM; }},
    {"column breakers", IsColumnBreaker},
    {"row breakers", IsRowBreaker},
    {"bombs", IsBombBreaker},
    {"X breakers", IsXBreaker},
    {"rainbows", IsRainbowKind},
    {"marshmallow", IsMarshmallowKind},
    {"gingerbread",
     [](ITEM_TYPE item) {
         return IsGingerbreadKind(item) || item == ITEM_TYPE::GINGERBREAD_RANDOM;
     }},
    {"chocolate", IsChocolateKind},
    {"rock candy",
     [](ITEM_TYPE item) { return IsRockCandyKind(item) || item == ITEM_TYPE::ROCK_CANDY_RANDOM; }},
};

/// Holds the levels to what only the whole game can show: enough outlines, and every kind used.
void CheckWholeGame(const std::map<int, LevelData>& levels, std::vector<std::string>& faults) {
    std::set<std::vector<std::pair<int, int>>> outlines;
    std::set<ITEM_TYPE> kinds;
    std::set<TARGET_TYPE> targets;
    for (const auto& [number, level] : levels) {
        outlines.insert(Outline(level));
        const std::set<ITEM_TYPE> brought = KindsBrought(level);
        kinds.insert(brought.begin(), brought.end());
        for (const TargetSlot& slot : Slots(level)) targets.insert(slot.type);
    }
    if (int(outlines.size()) < kFewestOutlines) {
        faults.push_back(fmt::format("the levels have {} outlines, fewer than {}", outlines.size(),
                                     kFewestOutlines));
    }
    for (const Family& family : kFamilies) {
        if (std::ranges::none_of(kinds, family.is)) {
            faults.push_back(fmt::format("no level has {}", family.name));
        }
    }
    for (int number = 1; number <= kCollectibles; ++number) {
        if (!kinds.contains(ColorToCollectible(number))) {
            faults.push_back(fmt::format("no level has collectible {}", number));
        }
    }
    for (int type = 0; type <= int(TARGET_TYPE::ROCK_CANDY); ++type) {
        const auto target = TARGET_TYPE(type);
        if (IsShownTarget(target) && !targets.contains(target)) {
            faults.push_back(fmt::format("no level has a target of kind {}", type));
        }
    }
}

}  // namespace

std::vector<std::string> LevelFaults(const LevelData& level, int number) {
    Faults faults{number, {}};
    for (const auto rule : kSettingRules) rule(level, faults);
    if (LayersFit(level, faults)) {
        for (const auto rule : kCellRules) rule(level, faults);
    }
    return faults.list;
}

std::vector<std::string> SetFaults(const std::map<int, LevelData>& levels) {
    std::vector<std::string> faults;
    std::map<std::string, int> layers;
    for (const auto& [number, level] : levels) {
        const auto [first, fresh] = layers.emplace(LayersKey(level), number);
        if (!fresh) {
            faults.push_back(
                fmt::format("levels {} and {} have the same layers", first->second, number));
        }
        const auto next = levels.find(number + 1);
        if (next != levels.end() && Outline(level) == Outline(next->second) &&
            SameTargets(level, next->second)) {
            faults.push_back(fmt::format(
                "levels {} and {} have the same cells and the same targets", number, number + 1));
        }
    }
    const bool whole = levels.size() == std::size_t(Configure::MAX_LEVEL) &&
                       levels.begin()->first == 1 && levels.rbegin()->first == Configure::MAX_LEVEL;
    if (whole) CheckWholeGame(levels, faults);
    return faults;
}

std::vector<int> CellsNeverRefilled(const LevelData& level) {
    const Grid grid(level);
    // Row by row from the top, since pieces only come from above. `filled`: pieces come to rest
    // on this cell. `sourced`: were it empty, the board would find a piece to slide in through
    // it, along the empty cells above it and to its upper sides. A cell that new pieces enter
    // is never empty when the board looks.
    const std::size_t cells = std::size_t(grid.rows() * grid.columns());
    std::vector<bool> filled(cells, false), sourced(cells, false);
    const auto at = [&grid](std::vector<bool>& marks, int row, int column) {
        return grid.Inside(row, column) ? marks[std::size_t(grid.Order(row, column))] : false;
    };
    std::vector<int> never;
    grid.EachCell([&](int row, int column) {
        if (!grid.Passes(row, column)) return;
        bool source = at(sourced, row - 1, column) && !grid.EntersFromTop(row - 1, column);
        for (const int side : {-1, 1}) {
            source =
                source || at(filled, row - 1, column + side) || at(sourced, row - 1, column + side);
        }
        sourced[std::size_t(grid.Order(row, column))] = source;
        if (!grid.Holds(row, column)) return;
        // A piece above in the column falls here through the cells that let it pass.
        bool fromAbove = false;
        for (int above = row - 1; above >= 0 && grid.Passes(above, column); --above) {
            if (grid.Holds(above, column)) {
                fromAbove = at(filled, above, column);
                break;
            }
        }
        const bool fill = grid.EntersFromTop(row, column) || fromAbove || source;
        filled[std::size_t(grid.Order(row, column))] = fill;
        if (!fill) never.push_back(grid.Order(row, column));
    });
    return never;
}

}  // namespace sugarvane
