/*
 * Feeds level text to the loader and checks both what it reads and what it refuses. GoodLevel
 * builds a small valid level as JSON; a test loads it as it stands or changes one property first,
 * so a different outcome can be traced to that change. Load turns the JSON into text and passes it
 * on under the name Levels/77, which the error messages must repeat. A refused or missing level
 * must leave the values of the previous load in place.
 */
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/item_kinds.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// A sound 3 x 2 level in the editor's layout.
Json GoodLevel() {
    // Ids in the tile set start at 0, while layer cells hold the id plus one and use 0 for an
    // empty cell. Cell value 4 is therefore id 3, "red", and 11 is id 10, "oddity".
    Json tiles = Json::object();
    const char* names[] = {
        "light_tile", "dark_tile", "pass_through_tile", "red",           "blue_row_breaker",
        "waffle_2",   "cage_1",    "random_item",       "collectible_7", "chocolate_3",
        "oddity"};
    for (int id = 0; id < 11; ++id) {
        tiles[std::to_string(id)] = {{"image", fmt::format("../Sprites/{}.png", names[id])}};
    }
    // The colour lists are matched by position: "1,0,1,0,0,1" switches on colours 1, 3 and 6, and
    // their weights 3, 2 and 5 stand at the same places in cookies_weight. The "notes" layer holds
    // one cell with an id that no tile has, so the level loads only if layers with other names are
    // passed over.
    return {
        {"width", 3},
        {"height", 2},
        {"tilesets", Json::array({{{"tiles", tiles}}})},
        {"layers", Json::array({{{"name", "tile_layer"}, {"data", {1, 2, 3, 1, 2, 0}}},
                                {{"name", "waffle_layer"}, {"data", {0, 6, 0, 0, 0, 0}}},
                                {{"name", "item_layer"}, {"data", {4, 5, 0, 8, 9, 11}}},
                                {{"name", "cage_layer"}, {"data", {7, 0, 0, 0, 0, 0}}},
                                {{"name", "notes"}, {"data", {99}}}})},
        {"properties",
         {{"cookies", "1,0,1,0,0,1"},
          {"cookies_weight", "3,0,2,0,0,5"},
          {"moves", "25"},
          {"target_1", "2,15"},
          {"target_2", "5,3,7"},
          {"target_3", ""},
          {"target_4", "14,5"},
          {"score_1_star", "100"},
          {"score_2_star", "200"},
          {"score_3_star", "300"},
          {"cake", "0"},
          {"target_text", "Bring down the sweets"},
          {"collectible_collect_marker", "0,,2"},
          {"collectible_max_on_board", ""}}},
    };
}

class LevelLoaderTest : public BoardTest {
protected:
    bool Load(const Json& level) { return loader().LoadLevelText(level.dump(), "Levels/77"); }
};

TEST_F(LevelLoaderTest, ReadsTheLayersTargetsAndWeights) {
    ASSERT_TRUE(Load(GoodLevel()));
    const LevelLoader& level = loader();
    EXPECT_EQ(level.column, 3);
    EXPECT_EQ(level.row, 2);
    EXPECT_EQ(level.moves, 25);
    EXPECT_THAT(
        level.tileLayerData,
        testing::ElementsAre(TILE_TYPE::LIGHT_TILE, TILE_TYPE::DARD_TILE, TILE_TYPE::PASS_THROUGH,
                             TILE_TYPE::LIGHT_TILE, TILE_TYPE::DARD_TILE, TILE_TYPE::NONE));
    EXPECT_THAT(level.itemLayerData,
                testing::ElementsAre(ITEM_TYPE::COOKIE_5, ITEM_TYPE::COOKIE_1_ROW_BREAKER,
                                     ITEM_TYPE::NONE, ITEM_TYPE::COOKIE_RAMDOM,
                                     ColorToCollectible(7), ITEM_TYPE::NONE));  // "oddity" is none
    EXPECT_EQ(level.waffleLayerData[1], WAFFLE_TYPE::WAFFLE_2);
    EXPECT_EQ(level.cageLayerData[0], CAGE_TYPE::CAGE_1);
    EXPECT_THAT(level.usingColors, testing::ElementsAre(1, 3, 6));
    // Only the weights of the colours in use are kept, in the same order as usingColors; the zeros
    // between them are dropped.
    EXPECT_THAT(level.cookieWeight, testing::ElementsAre(3, 2, 5));

    struct Slot {
        TARGET_TYPE type;
        int amount, color;
    };
    // Target text is kind, amount and an optional colour, so "2,15" leaves the colour at 0. Blank
    // text gives an empty slot, while "14,5" gives no kind but keeps its amount of 5.
    const Slot expected[]{{TARGET_TYPE::COOKIE, 15, 0},
                          {TARGET_TYPE::COLLECTIBLE, 3, 7},
                          {TARGET_TYPE::NONE, 0, 0},
                          {TARGET_TYPE::NONE, 5, 0}};
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(level.Target(slot).type, expected[slot - 1].type) << slot;
        EXPECT_EQ(level.Target(slot).amount, expected[slot - 1].amount) << slot;
        EXPECT_EQ(level.Target(slot).color, expected[slot - 1].color) << slot;
    }
    // The blank entry in "0,,2" is skipped and not read as column 0.
    EXPECT_THAT(level.collectibleCollectColumnMarkers, testing::ElementsAre(0, 2));
    // A blank number reads as 0 and is no error.
    EXPECT_EQ(level.collectibleMaxOnBoard, 0);
    EXPECT_TRUE(level.usingGingerbreads.empty());
}

TEST_F(LevelLoaderTest, ReadsGingerbreadColoursOnlyWithTheirWeights) {
    // Only the second flag is set, so the 4 is ignored and the 7 belongs to GINGERBREAD_2. A blank
    // weight list loads and gives no gingerbread at all, unlike a missing one, which is refused in
    // a test further down.
    const std::tuple<const char*, std::vector<ITEM_TYPE>, std::vector<int>> cases[]{
        {"4,7,0,0,0,0", {ITEM_TYPE::GINGERBREAD_2}, {7}}, {"", {}, {}}};
    for (const auto& [weights, kinds, expected] : cases) {
        Json level = GoodLevel();
        level["properties"]["gingerbread"] = "0,1,0,0,0,0";
        level["properties"]["gingerbread_weight"] = weights;
        ASSERT_TRUE(Load(level)) << weights;
        EXPECT_EQ(loader().usingGingerbreads, kinds) << weights;
        EXPECT_EQ(loader().gingerbreadWeight, expected) << weights;
    }
}

TEST_F(LevelLoaderTest, DrawsCookiesByTheirWeights) {
    ASSERT_TRUE(Load(GoodLevel()));
    std::map<int, int> drawn;
    for (int draw = 0; draw < 10000; ++draw) ++drawn[loader().RandomColor()];
    // Checked before the lookups below, since operator[] on a map would add an entry for a colour
    // that was not drawn.
    EXPECT_EQ(drawn.size(), 3u);
    // The weights add up to 10, so 10000 draws should give about 3000, 2000 and 5000. The margin
    // of 250 is at least five standard deviations for each, which makes a chance failure very
    // rare.
    EXPECT_NEAR(drawn[1], 3000, 250);
    EXPECT_NEAR(drawn[3], 2000, 250);
    EXPECT_NEAR(drawn[6], 5000, 250);
}

TEST_F(LevelLoaderTest, TheFirstTileSetFixesTheNumbering) {
    ASSERT_TRUE(Load(GoodLevel()));
    Json renumbered = GoodLevel();
    // Id 3 was "red" in the first load. The second level calls it green, yet its first item must
    // still come out as COOKIE_5, the kind the first load gave that id.
    renumbered["tilesets"][0]["tiles"]["3"]["image"] = "../Sprites/green.png";
    ASSERT_TRUE(Load(renumbered));
    EXPECT_EQ(loader().itemLayerData[0], ITEM_TYPE::COOKIE_5);
}

TEST_F(LevelLoaderTest, AnUnsoundFileIsRefusedWholeWithOneErrorThatNamesIt) {
    struct Case {
        const char* fault;
        // Changes a valid level in place; when it is null, the level's text is cut in half
        // instead.
        std::function<void(Json&)> spoil;
        const char* says;
    };
    // The limits follow from the 3 x 2 grid: columns run from 0 to 2 and cells from 0 to 5, so 3
    // and 6 are the first values outside. Removing one entry leaves item_layer with five values
    // for six cells, and id 40 lies beyond the eleven tiles.
    const Case cases[]{
        {"cut short", nullptr, "not sound JSON"},
        {"no moves", [](Json& j) { j["properties"].erase("moves"); }, "\"moves\""},
        {"moves not a number", [](Json& j) { j["properties"]["moves"] = "many"; }, "\"moves\""},
        {"short layer", [](Json& j) { j["layers"][2]["data"].erase(0); }, "item_layer"},
        {"no cage layer", [](Json& j) { j["layers"].erase(3); }, "cage_layer"},
        {"unknown id", [](Json& j) { j["layers"][2]["data"][0] = 40; }, "tile id 40"},
        {"absurd size", [](Json& j) { j["width"] = 4000; }, "size"},
        {"no size", [](Json& j) { j.erase("height"); }, "\"height\""},
        {"no colour of weight", [](Json& j) { j["properties"]["cookies_weight"] = "0,0,0,0,0,0"; },
         "weight"},
        {"fewer weights", [](Json& j) { j["properties"]["cookies_weight"] = "1,1"; }, "fewer"},
        {"marker off the grid",
         [](Json& j) { j["properties"]["collectible_collect_marker"] = "0,3"; }, "column 3"},
        {"cell marker off the grid",
         [](Json& j) { j["properties"]["collectible_collect_node_marker"] = "6"; }, "cell 6"},
        {"a list that is no text", [](Json& j) { j["properties"]["cookies"] = 7; }, "\"cookies\""},
        {"gingerbread without weights",
         [](Json& j) { j["properties"]["gingerbread"] = "0,1,0,0,0,0"; }, "\"gingerbread_weight\""},
        {"gingerbread that is no text", [](Json& j) { j["properties"]["gingerbread"] = 1; },
         "\"gingerbread\""},
    };
    // 31 moves instead of GoodLevel's 25, so that a refused level which had already written its
    // moves would show up.
    Json previous = GoodLevel();
    previous["properties"]["moves"] = "31";
    for (const Case& test : cases) {
        ASSERT_TRUE(Load(previous));
        // Emptied after the good load, so that the count below covers the spoilt text alone.
        log.complaints.clear();
        std::string text;
        if (test.spoil) {
            Json spoilt = GoodLevel();
            test.spoil(spoilt);
            text = spoilt.dump();
        } else {
            text = GoodLevel().dump();
            // Half the text can't parse, because the outermost object is never closed.
            text.resize(text.size() / 2);
        }
        EXPECT_FALSE(loader().LoadLevelText(text, "Levels/77")) << test.fault;
        // An assertion that stops the test, because the lines below read the first complaint.
        ASSERT_EQ(log.complaints.size(), 1u) << test.fault;
        EXPECT_THAT(log.complaints[0], HasSubstr("Levels/77")) << test.fault;
        EXPECT_THAT(log.complaints[0], HasSubstr(test.says)) << test.fault;
        // The level read before is still the one in place.
        EXPECT_EQ(loader().moves, 31) << test.fault;
        EXPECT_EQ(loader().itemLayerData.size(), 6u) << test.fault;
    }
}

TEST_F(LevelLoaderTest, AMissingLevelKeepsTheOneBefore) {
    ASSERT_TRUE(Load(GoodLevel()));
    // There is no data for this number, so the load fails before there is any text to read.
    loader().level = 123456;
    EXPECT_FALSE(loader().LoadLevel(false));
    EXPECT_THAT(log.complaints.back(), HasSubstr("Can not load level data"));
    EXPECT_EQ(loader().moves, 25);
}

TEST_F(LevelLoaderTest, TheTestLevelLoadsAndIsPlayable) {
    loader().level = 12;
    ASSERT_TRUE(loader().LoadLevel(true));
    // Asking for the test level overrides the chosen number: 12 is replaced by 9999.
    EXPECT_EQ(loader().level, 9999);
    EXPECT_EQ(loader().column * loader().row, static_cast<int>(loader().itemLayerData.size()));
}

}  // namespace
}  // namespace sugarvane
