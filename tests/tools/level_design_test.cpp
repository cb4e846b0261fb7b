/*
 * Tests the text form in which levels are designed, and its way to the JSON level file and back.
 * ParseDesign turns text into LevelData, WriteDesign and WriteLevelFile write it out in either
 * form, and ReadLevelFile reads the second. One sample with many tokens feeds the reading and the
 * round trip. The other tests check the messages of DesignFault and compare the designs in
 * tools/levels/hand with the levels in resources.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "level_design.h"
#include "level_file.h"

namespace sugarvane {
namespace {

using testing::HasSubstr;

/// Every kind of token and setting once.
constexpr const char* kEveryToken = R"(# every token
moves 30
cookies blue green:3 orange purple red yellow:7
gingerbread red yellow:2
gingerbread_max 3
gingerbread_columns 1 2
target cookie 20 green
target collectible 2 17
target waffle 9
target gingerbread 4
stars 1000 2000 3000
text Do everything at once!
collect_columns 0 5
collect_cells 12
collectible_columns 1
collectible_max 2
marshmallow_more 1
cake 2
board
  #   ~   .   _   @   M
  b   g|  o-  p*  rx  yG
 bK  G?  K?  C1  C6 $17
 $1 .:w1 .:w3:c b:c r:w2 .
)";

// The tile layer and the enabled colours are compared besides the written text, so a difference in
// them counts even if both texts come out alike.
bool SameLevel(const LevelData& a, const LevelData& b) {
    return WriteDesign(a) == WriteDesign(b) && a.tileLayerData == b.tileLayerData &&
           a.usingColors == b.usingColors;
}

TEST(LevelDesign, ReadsEveryTokenAndSetting) {
    const LevelData level = ParseDesign(kEveryToken, "every");
    EXPECT_EQ(level.column, 6);
    EXPECT_EQ(level.row, 4);
    // Cells count row by row from the top left: with 6 columns, order 7 is row 1, column 1, the
    // "g|" of the sample.
    const auto item = [&](int order) { return level.itemLayerData[std::size_t(order)]; };
    EXPECT_EQ(level.tileLayerData[0], TILE_TYPE::NONE);
    EXPECT_EQ(level.tileLayerData[1], TILE_TYPE::PASS_THROUGH);
    EXPECT_EQ(level.tileLayerData[2], TILE_TYPE::LIGHT_TILE);
    EXPECT_EQ(level.tileLayerData[3], TILE_TYPE::DARD_TILE);
    EXPECT_EQ(item(2), ITEM_TYPE::COOKIE_RAMDOM);
    EXPECT_EQ(item(3), ITEM_TYPE::NONE);
    EXPECT_EQ(item(7), ITEM_TYPE::COOKIE_2_COLUMN_BREAKER);
    EXPECT_EQ(item(8), ITEM_TYPE::COOKIE_3_ROW_BREAKER);
    EXPECT_EQ(item(10), ITEM_TYPE::COOKIE_5_X_BREAKER);
    EXPECT_EQ(item(11), ITEM_TYPE::GINGERBREAD_6);
    EXPECT_EQ(item(12), ITEM_TYPE::ROCK_CANDY_1);
    EXPECT_EQ(item(16), ITEM_TYPE::CHOCOLATE_6_LAYER);
    EXPECT_EQ(item(17), ColorToCollectible(17));
    // Layers stack with colons: ".:w3:c" puts both a waffle and a cage on cell 20.
    EXPECT_EQ(level.waffleLayerData[20], WAFFLE_TYPE::WAFFLE_3);
    EXPECT_EQ(level.cageLayerData[20], CAGE_TYPE::CAGE_1);
    EXPECT_EQ(level.cageLayerData[21], CAGE_TYPE::CAGE_1);
    // Colours without a weight of their own get 5, so only green:3 and yellow:7 differ.
    EXPECT_EQ(level.cookieWeight, (std::vector<int>{5, 3, 5, 5, 5, 7}));
    EXPECT_EQ(level.gingerbreadWeight, (std::vector<int>{5, 2}));
    // Slots are filled in the order of the target lines, from 1. The same field holds the colour
    // of a cookie target and the kind of a collectible one.
    EXPECT_EQ(level.Target(2).color, 17);
    EXPECT_EQ(level.Target(1).color, 2);
    EXPECT_EQ(level.targetText, "Do everything at once!");
}

TEST(LevelDesign, SurvivesTheRoundTripThroughBothForms) {
    const LevelData level = ParseDesign(kEveryToken, "every");
    EXPECT_TRUE(SameLevel(ParseDesign(WriteDesign(level), "again"), level));
    EXPECT_TRUE(SameLevel(ReadLevelFile(WriteLevelFile(level), "file"), level));
}

TEST(LevelDesign, NamesTheLineOfEachFault) {
    const struct {
        const char* text;
        const char* fault;
    } cases[]{
        {"moves 3\nmoves 4\n", "design:2: \"moves\" is given twice"},
        {"moves x\n", "not a whole number"},
        {"colours red\n", "\"colours\" is no setting"},
        {"cookies pink\n", "\"pink\" is no colour"},
        {"target sweets 4\n", "\"sweets\" is no target"},
        {"moves 20\ncookies red\nstars 1 2 3\ntext Hi\nboard\n . .\n . Q\n",
         "design:7: \"Q\" is no piece"},
        {"moves 20\ncookies red\nstars 1 2 3\ntext Hi\nboard\n . .\n .\n", "this row has 1 cells"},
        {"moves 20\ncookies red\nstars 1 2 3\ntext Hi\nboard\n .:w4\n", "unknown layer \"w4\""},
        {"moves 20\ncookies red\nstars 1 2 3\nboard\n .\n", "\"text\" is missing"},
        {"moves 20\ncookies red\nstars 1 2 3\ntext Hi\n", "the board is missing"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            ParseDesign(text, "design");
            ADD_FAILURE() << text << " was read";
        } catch (const DesignFault& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault)) << text;
        }
    }
}

TEST(LevelDesign, EveryHandMadeLevelIsTheShippedFile) {
    const std::filesystem::path root = std::filesystem::path(SOURCE_DIR);
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "tools/levels/hand")) {
        std::ifstream design(entry.path());
        // The design's name without its ending names the shipped file. If that file is missing,
        // its text reads as empty and the comparison fails.
        std::ifstream shipped(root / "resources/Levels" / (entry.path().stem().string() + ".json"));
        std::stringstream designText, shippedText;
        designText << design.rdbuf();
        shippedText << shipped.rdbuf();
        EXPECT_EQ(WriteLevelFile(ParseDesign(designText.str(), entry.path().string())),
                  shippedText.str())
            << entry.path() << ": run `build/bin/levels generate` from the project's root";
        ++compared;
    }
    // An empty folder of designs would otherwise pass without a single comparison.
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace sugarvane
