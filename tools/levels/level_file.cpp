/*
 * Writes a LevelData as a tile-map JSON file and reads such a file back through ParseLevelFile.
 * Writing turns the four board layers into lists of picture ids taken from one fixed tile set, and
 * the settings into a set of string properties. The name list in TileNames is the base of every
 * id: ItemIds and GlobalId derive theirs from a name's position in it. Layers of the wrong size
 * and pieces without a picture throw, so no text is returned for them.
 */
#include "level_file.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/item_kinds.h"

namespace sugarvane {
namespace {

using Json = nlohmann::ordered_json;

/// Cells of the tile-map editor, in its pixels.
constexpr int kTilePixels = 96;

constexpr std::array<std::string_view, 6> kColors{"blue",   "green", "orange",
                                                  "purple", "red",   "yellow"};
// The plain cookie comes first with an empty ending. Each colour takes seven places in a row in
// the tile set, in this order.
constexpr std::array<std::string_view, 7> kColorEndings{
    "",           "_column_breaker", "_row_breaker", "_bomb_breaker",
    "_x_breaker", "_gingerbread",    "_rock_candy"};

/// The one tile set, by local id. The first file that the game reads fixes the numbering for all
/// the others, so every file carries it whole and in this order.
const std::vector<std::string>& TileNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list{
            "none_tile",         "pass_through_tile", "light_tile",  "dark_tile",
            "waffle_1",          "waffle_2",          "waffle_3",    "cage_1",
            "random_item",       "rainbow",           "marshmallow", "generic_gingerbread",
            "generic_rock_candy"};
        // The colours start at local id 13, after the fixed names. "red_bomb_breaker" is therefore
        // 13 + 4 * 7 + 3 = 44, and the whole list has 81 names.
        for (const std::string_view color : kColors) {
            for (const std::string_view ending : kColorEndings) {
                list.push_back(fmt::format("{}{}", color, ending));
            }
        }
        for (int layers = 1; layers <= 6; ++layers)
            list.push_back(fmt::format("chocolate_{}", layers));
        for (int number = 1; number <= 20; ++number) {
            list.push_back(fmt::format("collectible_{}", number));
        }
        return list;
    }();
    return names;
}

/// The global id (local id + 1) of each piece kind's picture.
const std::map<ITEM_TYPE, int>& ItemIds() {
    static const std::map<ITEM_TYPE, int> ids = [] {
        std::map<ITEM_TYPE, int> table;
        const std::vector<std::string>& names = TileNames();
        for (std::size_t id = 0; id < names.size(); ++id) {
            const ITEM_TYPE kind = LevelLoader::ItemTypeNamed(names[id]);
            // Names for which the loader gives no piece kind are left out. Where two names give
            // the same kind, emplace keeps the lower id.
            if (kind != ITEM_TYPE::NONE) table.emplace(kind, int(id) + 1);
        }
        return table;
    }();
    return ids;
}

// Ids are one above the position because 0 marks an empty cell: "waffle_2" at local id 5 gives 6.
// A name that is not in the list throws.
int GlobalId(std::string_view name) {
    const std::vector<std::string>& names = TileNames();
    for (std::size_t id = 0; id < names.size(); ++id) {
        if (names[id] == name) return int(id) + 1;
    }
    throw std::logic_error(fmt::format("the tile set has no \"{}\"", name));
}

int TileId(TILE_TYPE tile, int row, int column) {
    switch (tile) {
        // A missing cell is written as the empty id 0, not as the picture "none_tile".
        case TILE_TYPE::NONE: return 0;
        case TILE_TYPE::PASS_THROUGH: return GlobalId("pass_through_tile");
        default:
            // The board draws its floor in a checker, whatever the file says; so does the file.
            return GlobalId((row + column) % 2 == 0 ? "light_tile" : "dark_tile");
    }
}

int WaffleId(WAFFLE_TYPE waffle) {
    const int layers = static_cast<int>(waffle);
    // The enum's number is the layer count and forms the name; a count above 3 has no picture, so
    // GlobalId throws.
    return layers == 0 ? 0 : GlobalId(fmt::format("waffle_{}", layers));
}

int ItemId(ITEM_TYPE item) {
    // An empty cell must be answered first, because NONE has no entry in the table and would be
    // thrown out as unknown.
    if (item == ITEM_TYPE::NONE) return 0;
    const auto found = ItemIds().find(item);
    if (found == ItemIds().end()) {
        throw std::invalid_argument(fmt::format("no picture shows the piece kind {}", ToInt(item)));
    }
    return found->second;
}

// Puts commas between the numbers only, so an empty list gives an empty string and 2 and 6 give
// "2,6".
std::string List(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(number);
    }
    return text;
}

/// Six flags and six weights in colour order, from the enabled kinds and their weights.
std::pair<std::string, std::string> Flags(const std::vector<ITEM_TYPE>& kinds,
                                          const std::vector<int>& weights) {
    std::vector<int> flags(6, 0);
    std::vector<int> weightOf(6, 0);
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const int color = ColorOfKind(kinds[index]);
        // The colour is used as an index just below, so anything outside 1 to 6 has to stop here.
        if (color < 1 || color > 6) throw std::invalid_argument("a spawn kind has no colour");
        flags[color - 1] = 1;
        // Blue with weight 5 and red with weight 3 give the flags "1,0,0,0,1,0" and the weights
        // "5,0,0,0,3,0". A kind without a weight counts as 0.
        weightOf[color - 1] = index < weights.size() ? weights[index] : 0;
    }
    return {List(flags), List(weightOf)};
}

// Zero means that the setting is absent and is written as an empty string.
std::string Number(int value) {
    return value == 0 ? std::string() : std::to_string(value);
}

// Type, amount and, unless it is 0, colour: 14 waffles give "4,14" and 20 blue cookies give
// "2,20,1". An unused slot gives an empty string.
std::string Target(const LevelData& level, int slot) {
    const TargetSlot target = level.Target(slot);
    if (target.type == TARGET_TYPE::NONE) return {};
    std::string text = fmt::format("{},{}", static_cast<int>(target.type), target.amount);
    if (target.color != 0) text += fmt::format(",{}", target.color);
    return text;
}

}  // namespace

std::string WriteLevelFile(const LevelData& level) {
    const int cells = level.column * level.row;
    const auto checkSize = [cells](std::size_t size, const char* layer) {
        if (int(size) != cells) {
            throw std::invalid_argument(
                fmt::format("the {} has {} cells, not {}", layer, size, cells));
        }
    };
    // These checks come before the loop below, which indexes all four layers by the same cell
    // number.
    checkSize(level.tileLayerData.size(), "tile layer");
    checkSize(level.waffleLayerData.size(), "waffle layer");
    checkSize(level.itemLayerData.size(), "item layer");
    checkSize(level.cageLayerData.size(), "cage layer");

    // The keys are the local ids as strings. Ordered JSON keeps them as inserted, so "10" comes
    // after "9" and not after "1".
    Json tiles = Json::object();
    const std::vector<std::string>& names = TileNames();
    for (std::size_t id = 0; id < names.size(); ++id) {
        tiles[std::to_string(id)] = {{"image", fmt::format("tiles/{}.svg", names[id])}};
    }

    // One list for each entry of kLayers, in the same order; the two are joined by index further
    // down.
    std::array<std::vector<int>, 4> data;
    for (int order = 0; order < cells; ++order) {
        const std::size_t at = std::size_t(order);
        // The cell number splits into row and column: with 9 columns, cell 20 is row 2, column 2.
        data[0].push_back(
            TileId(level.tileLayerData[at], order / level.column, order % level.column));
        data[1].push_back(WaffleId(level.waffleLayerData[at]));
        data[2].push_back(ItemId(level.itemLayerData[at]));
        data[3].push_back(level.cageLayerData[at] == CAGE_TYPE::NONE ? 0 : GlobalId("cage_1"));
    }
    constexpr std::array<const char*, 4> kLayers{"tile_layer", "waffle_layer", "item_layer",
                                                 "cage_layer"};
    Json layers = Json::array();
    for (std::size_t layer = 0; layer < kLayers.size(); ++layer) {
        layers.push_back({{"name", kLayers[layer]},
                          {"type", "tilelayer"},
                          {"x", 0},
                          {"y", 0},
                          {"width", level.column},
                          {"height", level.row},
                          {"opacity", 1},
                          {"visible", true},
                          {"data", data[layer]}});
    }

    const auto [cookies, cookieWeights] = Flags(level.usingCookies, level.cookieWeight);
    std::string gingerbread, gingerbreadWeights;
    // Without gingerbread both strings stay empty, whereas Flags would give six zeros.
    if (!level.usingGingerbreads.empty()) {
        std::tie(gingerbread, gingerbreadWeights) =
            Flags(level.usingGingerbreads, level.gingerbreadWeight);
    }
    // Every value is a string, numbers too. Moves, scores and cake are written even when they are
    // 0, while the settings that go through Number become empty.
    const Json properties = {
        {"cookies", cookies},
        {"cookies_weight", cookieWeights},
        {"gingerbread", gingerbread},
        {"gingerbread_weight", gingerbreadWeights},
        {"gingerbread_max_on_board", Number(level.maxGingerbread)},
        {"gingerbread_generate_marker", List(level.gingerbreadMarkers)},
        {"moves", std::to_string(level.moves)},
        {"target_1", Target(level, 1)},
        {"target_2", Target(level, 2)},
        {"target_3", Target(level, 3)},
        {"target_4", Target(level, 4)},
        {"score_1_star", std::to_string(level.score1Star)},
        {"score_2_star", std::to_string(level.score2Star)},
        {"score_3_star", std::to_string(level.score3Star)},
        {"cake", std::to_string(level.cake)},
        {"target_text", level.targetText},
        {"collectible_collect_marker", List(level.collectibleCollectColumnMarkers)},
        {"collectible_collect_node_marker", List(level.collectibleCollectNodeMarkers)},
        {"collectible_generate_marker", List(level.collectibleGenerateMarkers)},
        {"collectible_max_on_board", Number(level.collectibleMaxOnBoard)},
        {"marshmallow_more_than_target", Number(level.marshmallowMoreThanTarget)},
    };

    const Json file = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"renderorder", "right-down"},
        {"width", level.column},
        {"height", level.row},
        {"tilewidth", kTilePixels},
        {"tileheight", kTilePixels},
        {"infinite", false},
        {"tilesets",
         {{{"firstgid", 1},
           {"name", "sweets"},
           {"tilecount", int(names.size())},
           {"tilewidth", kTilePixels},
           {"tileheight", kTilePixels},
           {"tiles", tiles}}}},
        {"layers", layers},
        {"properties", properties},
    };
    // Indents by one space a level. The dump throws if a string, such as the target text, is not
    // valid UTF-8.
    return file.dump(1) + "\n";
}

LevelData ReadLevelFile(const std::string& text, const std::string& source) {
    // The parser needs this map as an argument; its contents are dropped here.
    std::map<std::string, std::string> names;
    try {
        return ParseLevelFile(text, names);
    } catch (const std::runtime_error& fault) {
        // Puts the source in front of the message, so that a fault in a run over many files tells
        // which one it concerns.
        throw std::runtime_error(fmt::format("{}: {}", source, fault.what()));
    }
}

}  // namespace sugarvane
