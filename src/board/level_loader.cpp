/*
 * Turns the JSON text of a level into a LevelData record and draws random cookies and gingerbread
 * by that level's weights. LoadLevel fetches the text and LoadLevelText has ParseLevelFile read it
 * into a fresh record, which replaces the current level only if the whole file is sound. Tile ids
 * pass through a map of picture names, which the functions ending in Named turn into kinds. Faults
 * travel as exceptions up to LoadLevelText, which logs them and returns false. The random draws
 * use the lists of the loaded level, or the six equal colours that SetFull_CookieAndCookieWeight
 * puts in their place.
 */
#include "board/level_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/board.h"
#include "board/item_kinds.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using Json = nlohmann::json;

/// Larger boards would not fit a phone's screen; a size beyond this is a broken file.
constexpr int kMostCells = 16;

// The place in this list plus one is the colour number, so "blue" is 1 and "yellow" is 6.
// ItemTypeNamed and the kind functions must agree on that order.
constexpr std::array kColorNames{"blue", "green", "orange", "purple", "red", "yellow"};

/// A fault in a level file, said so that its designer can mend it.
struct LevelFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "../Sprites/blue_row_breaker.png" gives "blue_row_breaker".
std::string ImageBaseName(const std::string& image) {
    // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, so the whole text is
    // kept. The name then ends at its first dot.
    std::string name = image.substr(image.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

// Returns a reference into the document, which must outlive it. The key is checked first because
// operator[] on a const object must not be given a key that isn't there.
const Json& Member(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) {
        throw LevelFault(fmt::format("it has no \"{}\"", key));
    }
    return object[key];
}

int Integer(const Json& value, const std::string& what) {
    // A number written as 9.0 counts as a fraction in the parser and is refused.
    if (value.is_number_integer()) return value.get<int>();
    throw LevelFault(fmt::format("{} is not a whole number", what));
}

/// The properties are all text.
class Properties {
public:
    // Keeps only a reference, so the JSON must outlive this object.
    explicit Properties(const Json& properties) : properties_(properties) {
        if (!properties_.is_object()) throw LevelFault("its \"properties\" are not an object");
    }

    // A missing optional property reads as empty text. One that is present but isn't text is a
    // fault even when it is optional.
    std::string Text(const char* key, bool required) const {
        if (!properties_.contains(key)) {
            if (required) throw LevelFault(fmt::format("it lacks the property \"{}\"", key));
            return {};
        }
        if (!properties_[key].is_string()) {
            throw LevelFault(fmt::format("its property \"{}\" is not text", key));
        }
        return properties_[key].get<std::string>();
    }

    // " 12 " gives 12. An optional property that is missing or blank gives 0; a required one must
    // hold a number.
    int Number(const char* key, bool required) const {
        const std::string text = std::string(Trim(Text(key, required)));
        if (text.empty()) {
            if (required) throw LevelFault(fmt::format("its property \"{}\" is empty", key));
            return 0;
        }
        return ToNumber(text, key);
    }

    /// Decimal integers separated by ","; empty entries are skipped when `skipEmpty`.
    std::vector<int> List(const char* key, bool required, bool skipEmpty) const {
        std::vector<int> numbers;
        const std::string text = Text(key, required);
        for (const std::string_view part : Split(text, ',')) {
            const std::string entry(Trim(part));
            // With skipEmpty, "1,,3" gives 1 and 3, and a missing property gives an empty list.
            // Lists in which the position carries meaning are read without it, since a dropped
            // entry would shift all those after it.
            if (entry.empty() && skipEmpty) continue;
            numbers.push_back(ToNumber(entry, key));
        }
        return numbers;
    }

private:
    static int ToNumber(const std::string& text, const char* key) {
        const auto number = ParseInteger(text);
        if (!number) {
            throw LevelFault(
                fmt::format("its property \"{}\" holds \"{}\", not a whole number", key, text));
        }
        return *number;
    }

    const Json& properties_;
};

}  // namespace

void LevelLoader::OnCreate() {
    BecomeTheOnly(instance, *this);
}

namespace {

// Pointers to the members of one target, so that the numbered fields of LevelData can be reached
// by a slot number.
struct SlotFields {
    TARGET_TYPE LevelData::*type;
    int LevelData::*amount;
    int LevelData::*color;
};

// Slot n is entry n - 1. The limits of 1 and 4 in Target and SetTarget match the length of this
// table.
constexpr SlotFields kSlots[]{
    {&LevelData::target1Type, &LevelData::target1Amount, &LevelData::target1Color},
    {&LevelData::target2Type, &LevelData::target2Amount, &LevelData::target2Color},
    {&LevelData::target3Type, &LevelData::target3Amount, &LevelData::target3Color},
    {&LevelData::target4Type, &LevelData::target4Amount, &LevelData::target4Color},
};

}  // namespace

// A slot outside 1 to 4 gives an empty target here and is ignored by SetTarget, so callers may
// loop without a check of their own.
TargetSlot LevelData::Target(int slot) const {
    if (slot < 1 || slot > 4) return {};
    const SlotFields& fields = kSlots[slot - 1];
    return {this->*fields.type, this->*fields.amount, this->*fields.color};
}

void LevelData::SetTarget(int slot, TargetSlot target) {
    if (slot < 1 || slot > 4) return;
    const SlotFields& fields = kSlots[slot - 1];
    this->*fields.type = target.type;
    this->*fields.amount = target.amount;
    this->*fields.color = target.color;
}

// Empties the lists, the targets and the limits for special pieces. The board's size, moves, star
// scores, cake, target text and tile names stay. LoadLevelText doesn't depend on this, as it
// replaces the whole record.
void LevelLoader::Clear() {
    tileLayerData.clear();
    waffleLayerData.clear();
    itemLayerData.clear();
    cageLayerData.clear();
    usingCookies.clear();
    usingColors.clear();
    cookieWeight.clear();
    usingGingerbreads.clear();
    gingerbreadWeight.clear();
    gingerbreadMarkers.clear();
    collectibleCollectColumnMarkers.clear();
    collectibleCollectNodeMarkers.clear();
    collectibleGenerateMarkers.clear();
    maxGingerbread = 0;
    for (int slot = 1; slot <= 4; ++slot) SetTarget(slot, {});
    collectibleMaxOnBoard = 0;
    marshmallowMoreThanTarget = 0;
}

// Loads the level whose number is in `level`. Debug mode sets that number to 9999, and it stays so
// after the call. A missing or faulty file returns false and leaves the data of the level loaded
// before.
bool LevelLoader::LoadLevel(bool debug) {
    if (debug) level = 9999;
    const std::string source = fmt::format("Levels/{}", level);
    const auto text = world().resources().LoadText(source);
    if (!text) {
        Log::Error("Can not load level data: {} is missing", source);
        return false;
    }
    const bool loaded = LoadLevelText(*text, source);
    if (debug) {
        if (Object* found = world().Find("Board")) {
            if (Board* board = found->Get<Board>()) board->TargetPopup();
        }
    }
    return loaded;
}

// An unknown picture name gives NONE instead of a fault, here and in the other functions of this
// group, so a misspelt name in the tile set loads as an empty cell.
TILE_TYPE LevelLoader::TileTypeNamed(const std::string& name) {
    if (name == "pass_through_tile") return TILE_TYPE::PASS_THROUGH;
    if (name == "light_tile") return TILE_TYPE::LIGHT_TILE;
    if (name == "dark_tile") return TILE_TYPE::DARD_TILE;
    return TILE_TYPE::NONE;
}

WAFFLE_TYPE LevelLoader::WaffleTypeNamed(const std::string& name) {
    if (name == "waffle_1") return WAFFLE_TYPE::WAFFLE_1;
    if (name == "waffle_2") return WAFFLE_TYPE::WAFFLE_2;
    if (name == "waffle_3") return WAFFLE_TYPE::WAFFLE_3;
    return WAFFLE_TYPE::NONE;
}

CAGE_TYPE LevelLoader::CageTypeNamed(const std::string& name) {
    return name == "cage_1" ? CAGE_TYPE::CAGE_1 : CAGE_TYPE::NONE;
}

// Fixed names are tried first, then the numbered families, then a colour with an ending.
// "green_row_breaker" matches the stem "green", colour 2; the rest, "_row_breaker", turns that
// colour's cookie into its row breaker.
ITEM_TYPE LevelLoader::ItemTypeNamed(const std::string& name) {
    if (name == "random_item") return ITEM_TYPE::COOKIE_RAMDOM;
    if (name == "rainbow") return ITEM_TYPE::COOKIE_RAINBOW;
    if (name == "marshmallow") return ITEM_TYPE::MARSHMALLOW;
    if (name == "generic_gingerbread") return ITEM_TYPE::GINGERBREAD_RANDOM;
    if (name == "generic_rock_candy") return ITEM_TYPE::ROCK_CANDY_RANDOM;
    for (int layers = 1; layers <= 6; ++layers) {
        if (name == fmt::format("chocolate_{}", layers)) return ChocolateOfLayers(layers);
    }
    for (int number = 1; number <= 20; ++number) {
        if (name == fmt::format("collectible_{}", number)) return ColorToCollectible(number);
    }
    for (int color = 1; color <= 6; ++color) {
        const std::string stem = kColorNames[color - 1];
        // No colour name begins with another, so at most one stem fits. With an unknown ending the
        // loop runs on and the result is NONE.
        if (!name.starts_with(stem)) continue;
        const std::string ending = name.substr(stem.size());
        const ITEM_TYPE cookie = CookieOfColor(color);
        if (ending.empty()) return cookie;
        if (ending == "_column_breaker") return GetColumnBreaker(cookie);
        if (ending == "_row_breaker") return GetRowBreaker(cookie);
        if (ending == "_bomb_breaker") return GetBombBreaker(cookie);
        if (ending == "_x_breaker") return GetXBreaker(cookie);
        if (ending == "_gingerbread") return GingerbreadOfColor(color);
        if (ending == "_rock_candy") return RockCandyOfColor(color);
    }
    return ITEM_TYPE::NONE;
}

namespace {

// Layer entries count from 1 and the tile set's ids from 0: entry 5 looks up "4". Entry 0 is an
// empty cell and gives the empty name, which is static because a reference to it is returned. Any
// other id that isn't in the map throws.
const std::string& NameOf(const std::map<std::string, std::string>& names, int key) {
    static const std::string none;
    if (key == 0) return none;
    const auto found = names.find(std::to_string(key - 1));
    if (found == names.end()) {
        throw std::out_of_range(fmt::format("the tile id {} is not in the tile set", key));
    }
    return found->second;
}

}  // namespace

// This and the three below look up the loader's own map, which a successful load fills. An id that
// isn't in it throws std::out_of_range to the caller.
TILE_TYPE LevelLoader::DataToTileType(int key) const {
    return TileTypeNamed(NameOf(names, key));
}
WAFFLE_TYPE LevelLoader::DataToWaffleType(int key) const {
    return WaffleTypeNamed(NameOf(names, key));
}
ITEM_TYPE LevelLoader::DataToItemType(int key) const {
    return ItemTypeNamed(NameOf(names, key));
}
CAGE_TYPE LevelLoader::DataToCageType(int key) const {
    return CageTypeNamed(NameOf(names, key));
}

TARGET_TYPE LevelLoader::DataToTargetType(int data) {
    // The range check keeps the cast within 1 to 13: 0, 14 or a negative number gives NONE.
    return data >= 1 && data <= 13 ? static_cast<TARGET_TYPE>(data) : TARGET_TYPE::NONE;
}

namespace {

// Reads a whole file and throws at the first fault, by which time `into` and `names` may be half
// filled; the caller must pass copies it can drop. The order counts: the size comes first because
// the layers and markers are checked against it, and the tile set comes before the layers that use
// its ids.
void ReadLevel(const Json& file, LevelData& into, std::map<std::string, std::string>& names) {
    into.column = Integer(Member(file, "width"), "\"width\"");
    into.row = Integer(Member(file, "height"), "\"height\"");
    if (into.column < 1 || into.row < 1 || into.column > kMostCells || into.row > kMostCells) {
        throw LevelFault(fmt::format("its size {} x {} is not a board's", into.column, into.row));
    }
    const int cells = into.column * into.row;

    const Json& tilesets = Member(file, "tilesets");
    if (!tilesets.is_array() || tilesets.empty()) throw LevelFault("it has no tile set");
    // Only the first tile set is read.
    const Json& tiles = Member(tilesets[0], "tiles");
    if (!tiles.is_object()) throw LevelFault("its tile set's \"tiles\" are not an object");
    for (const auto& [id, tile] : tiles.items()) {
        const Json& image = Member(tile, "image");
        if (!image.is_string()) throw LevelFault(fmt::format("tile {} has no picture", id));
        // An id already in the map keeps its earlier name. The map carries over from level to
        // level, so files read by the same loader must give the same id to the same picture.
        names.try_emplace(id, ImageBaseName(image.get<std::string>()));
    }

    const Json& layers = Member(file, "layers");
    if (!layers.is_array()) throw LevelFault("its \"layers\" are not a list");
    for (const Json& layer : layers) {
        // Layers with no name or an unfamiliar one are passed over. One of the four known layers
        // must have a list of data.
        if (!layer.is_object() || !layer.contains("name") || !layer["name"].is_string()) continue;
        const std::string name = layer["name"].get<std::string>();
        const bool known = name == "tile_layer" || name == "waffle_layer" || name == "item_layer" ||
                           name == "cage_layer";
        if (!known) continue;
        const Json& data = Member(layer, "data");
        if (!data.is_array()) throw LevelFault(fmt::format("its {} has no data", name));
        for (const Json& entry : data) {
            const int key = Integer(entry, fmt::format("an entry of its {}", name));
            try {
                const std::string& image = NameOf(names, key);
                if (name == "tile_layer")
                    into.tileLayerData.push_back(LevelLoader::TileTypeNamed(image));
                if (name == "waffle_layer") {
                    into.waffleLayerData.push_back(LevelLoader::WaffleTypeNamed(image));
                }
                if (name == "item_layer")
                    into.itemLayerData.push_back(LevelLoader::ItemTypeNamed(image));
                if (name == "cage_layer")
                    into.cageLayerData.push_back(LevelLoader::CageTypeNamed(image));
            } catch (const std::out_of_range& fault) {
                // std::out_of_range isn't a std::runtime_error, so LoadLevelText wouldn't catch
                // it. Throwing it again as a LevelFault cures that and adds the layer's name.
                throw LevelFault(fmt::format("in its {}, {}", name, fault.what()));
            }
        }
    }
    const auto checkLayer = [cells](std::size_t size, const char* name) {
        // A layer that is absent has 0 cells, and one that appears twice has double the number, so
        // both are refused along with short ones. A 9 x 9 board needs 81 cells in each layer.
        if (static_cast<int>(size) != cells) {
            throw LevelFault(fmt::format("its {} has {} cells, not {}", name, size, cells));
        }
    };
    checkLayer(into.tileLayerData.size(), "tile_layer");
    checkLayer(into.waffleLayerData.size(), "waffle_layer");
    checkLayer(into.itemLayerData.size(), "item_layer");
    checkLayer(into.cageLayerData.size(), "cage_layer");

    const Properties properties(Member(file, "properties"));

    // Flags by colour: "1,0,1,0,0,1" uses colours 1, 3 and 6, with the weights at those same
    // places. Empty entries aren't skipped, as that would shift the colours.
    const std::vector<int> cookies = properties.List("cookies", true, false);
    const std::vector<int> weights = properties.List("cookies_weight", true, false);
    if (weights.size() < cookies.size()) {
        throw LevelFault("its \"cookies_weight\" has fewer weights than \"cookies\" has flags");
    }
    // Flags after the sixth are ignored. The three lists grow together, so one index means the
    // same colour in each.
    for (std::size_t place = 0; place < cookies.size() && place < 6; ++place) {
        if (cookies[place] != 1) continue;
        const int color = static_cast<int>(place) + 1;
        into.usingCookies.push_back(CookieOfColor(color));
        into.usingColors.push_back(color);
        into.cookieWeight.push_back(weights[place]);
    }
    // Without a positive weight, DrawKind would return NONE for every new cookie. A file that
    // switches on no colour at all ends here too.
    if (std::ranges::none_of(into.cookieWeight, [](int weight) { return weight > 0; })) {
        throw LevelFault("no cookie colour has a weight above 0");
    }
    // Gingerbread colours need their weights: without the key the file is broken, and an empty
    // one leaves the gingerbread colours out.
    if (!properties.Text("gingerbread", false).empty() &&
        !properties.Text("gingerbread_weight", true).empty()) {
        const std::vector<int> flags = properties.List("gingerbread", false, false);
        const std::vector<int> gingerWeights = properties.List("gingerbread_weight", true, false);
        if (gingerWeights.size() < flags.size()) {
            throw LevelFault("its \"gingerbread_weight\" has fewer weights than flags");
        }
        // No positive weight is demanded here, because RandomGingerbread falls back on the
        // cookies' colours when nothing can be drawn.
        for (std::size_t place = 0; place < flags.size() && place < 6; ++place) {
            if (flags[place] != 1) continue;
            into.usingGingerbreads.push_back(GingerbreadOfColor(static_cast<int>(place) + 1));
            into.gingerbreadWeight.push_back(gingerWeights[place]);
        }
    }
    into.maxGingerbread = properties.Number("gingerbread_max_on_board", false);
    into.gingerbreadMarkers = properties.List("gingerbread_generate_marker", false, true);

    into.moves = properties.Number("moves", true);
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string key = fmt::format("target_{}", slot);
        const std::string value = properties.Text(key.c_str(), true);
        const std::vector<std::string_view> parts = Split(value, ',');
        TargetSlot target;
        // The form is type, amount and an optional colour: "3,20,1" asks for 20 of target type 3
        // in colour 1. With fewer than two parts the slot stays an empty target.
        if (parts.size() >= 2) {
            const auto number = [&](std::string_view part) {
                const auto parsed = ParseInteger(part);
                if (!parsed) {
                    throw LevelFault(fmt::format("its \"{}\" holds \"{}\"", key, value));
                }
                return *parsed;
            };
            target.type = LevelLoader::DataToTargetType(number(parts[0]));
            target.amount = number(parts[1]);
            if (parts.size() == 3) target.color = number(parts[2]);
        }
        into.SetTarget(slot, target);
    }
    into.score1Star = properties.Number("score_1_star", true);
    into.score2Star = properties.Number("score_2_star", true);
    into.score3Star = properties.Number("score_3_star", true);
    into.cake = properties.Number("cake", true);
    into.targetText = properties.Text("target_text", true);

    into.collectibleCollectColumnMarkers =
        properties.List("collectible_collect_marker", false, true);
    into.collectibleCollectNodeMarkers =
        properties.List("collectible_collect_node_marker", false, true);
    into.collectibleGenerateMarkers = properties.List("collectible_generate_marker", false, true);
    into.collectibleMaxOnBoard = properties.Number("collectible_max_on_board", false);
    into.marshmallowMoreThanTarget = properties.Number("marshmallow_more_than_target", false);

    const auto checkColumns = [&into](const std::vector<int>& columns, const char* key) {
        for (const int column : columns) {
            // Columns count from 0, so a board 9 wide takes 0 to 8. Markers are checked here,
            // while the file's name can still be logged with the fault.
            if (column < 0 || column >= into.column) {
                throw LevelFault(
                    fmt::format("its \"{}\" names column {}, off the board", key, column));
            }
        }
    };
    checkColumns(into.gingerbreadMarkers, "gingerbread_generate_marker");
    checkColumns(into.collectibleCollectColumnMarkers, "collectible_collect_marker");
    checkColumns(into.collectibleGenerateMarkers, "collectible_generate_marker");
    for (const int order : into.collectibleCollectNodeMarkers) {
        if (order < 0 || order >= cells) {
            throw LevelFault(fmt::format(
                "its \"collectible_collect_node_marker\" names cell {}, off the board", order));
        }
    }
}

}  // namespace

// Either returns a complete record or throws std::runtime_error, and `names` changes only on
// success.
LevelData ParseLevelFile(const std::string& text, std::map<std::string, std::string>& names) {
    // The last argument tells the parser to return a discarded value on bad text instead of
    // throwing.
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded()) throw std::runtime_error("it is not sound JSON (cut short?)");
    // A fresh record takes the file, and the tile set grows only once the whole file is read.
    LevelData read;
    std::map<std::string, std::string> readNames = names;
    try {
        ReadLevel(file, read, readNames);
    } catch (const Json::exception& fault) {
        // The JSON library's exceptions don't derive from std::runtime_error, so they are turned
        // into one for LoadLevelText to catch.
        throw std::runtime_error(fault.what());
    }
    names = std::move(readNames);
    return read;
}

// Reports a fault through the log and the return value. The level that was loaded before stays in
// use, tile names included.
bool LevelLoader::LoadLevelText(const std::string& text, const std::string& source) {
    LevelData read;
    try {
        read = ParseLevelFile(text, names);
    } catch (const std::runtime_error& fault) {
        Log::Error("Can not load level data: {}: {}", source, fault.what());
        return false;
    }
    // Replaces the whole LevelData part in one go, so an optional property that this file lacks
    // doesn't keep the previous level's value.
    static_cast<LevelData&>(*this) = std::move(read);
    return true;
}

namespace {

/// A kind drawn from those of `kinds` that pass `fits`, each as often as its weight. A refill
/// draws for every empty cell, so this allocates nothing.
template <class Fits>
ITEM_TYPE DrawKind(Random& random, const std::vector<ITEM_TYPE>& kinds,
                   const std::vector<int>& weights, Fits fits) {
    // The shorter list sets the count, so a kind without a weight is never drawn. Negative weights
    // count as 0.
    const std::size_t count = std::min(kinds.size(), weights.size());
    const auto weight = [&](std::size_t index) {
        return fits(kinds[index]) ? std::max(weights[index], 0) : 0;
    };
    long total = 0;
    for (std::size_t index = 0; index < count; ++index) total += weight(index);
    if (total <= 0) return ITEM_TYPE::NONE;
    // The pick runs from 0 to total - 1 and is used up weight by weight. With weights 5, 0 and 3
    // the total is 8: a pick of 6 falls to 1, stays at 1, then drops to -2, which chooses the
    // third kind. Picks 0 to 4 choose the first, and the second never comes up.
    long pick = random.Range(0, static_cast<int>(total));
    ITEM_TYPE last = ITEM_TYPE::NONE;
    for (std::size_t index = 0; index < count; ++index) {
        if (!fits(kinds[index])) continue;
        last = kinds[index];
        pick -= weight(index);
        if (pick < 0) return last;
    }
    return last;
}

}  // namespace

ITEM_TYPE LevelLoader::RandomCookie() {
    return DrawKind(world().random(), usingCookies, cookieWeight, IsCookieKind);
}

// Colours come up as often as the level's cookies do, since a cookie is drawn and its colour
// returned. If no cookie can be drawn, the colour is 0.
int LevelLoader::RandomColor() {
    return ColorOfKind(RandomCookie());
}

ITEM_TYPE LevelLoader::RandomGingerbread() {
    // A level that names no gingerbread colours makes them in the cookies' colours.
    const ITEM_TYPE drawn =
        DrawKind(world().random(), usingGingerbreads, gingerbreadWeight, IsGingerbreadKind);
    return drawn != ITEM_TYPE::NONE ? drawn : GingerbreadOfColor(RandomColor());
}

// Makes all six colours equally likely, 5 parts in 30 each. This replaces the level's own choice
// until another level is loaded, and it affects RandomCookie, RandomColor and the gingerbread that
// falls back on them.
void LevelLoader::SetFull_CookieAndCookieWeight() {
    usingCookies.clear();
    usingColors.clear();
    cookieWeight.clear();
    for (int color = 1; color <= 6; ++color) {
        usingCookies.push_back(CookieOfColor(color));
        usingColors.push_back(color);
        cookieWeight.push_back(5);
    }
}

}  // namespace sugarvane
