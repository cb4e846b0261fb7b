/*
 * Tests the rules that a level must keep, the search for cells that never get a new piece, and the
 * table that plays levels on threads. Levels start as design text: Design fills in the settings
 * that a case leaves out, Level parses the result, and a case may then change the parsed level.
 * CellsNeverRefilled is checked against boards worked out by hand and against the board of
 * BoardTest, which fills random shapes by its own falls.
 */
#include <memory>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "level_design.h"
#include "level_file.h"
#include "level_plays.h"
#include "level_rules.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Five rows are the fewest that LevelFaults accepts. The text begins with a newline because Design
// puts it straight after the word "board"; a board passed instead has to do the same.
constexpr const char* kOpenBoard = R"(
 . . . . .
 . . . . .
 . . . . .
 . . . . .
 . . . . .
)";

/// A design with `settings` and the board; a sound level's settings fill in what they leave out.
std::string Design(std::string settings, std::string_view board = kOpenBoard) {
    // Adds `line` unless a line of the settings starts with `key`. The newline put in front lets
    // the first line match too, and the space after the key keeps a longer word from matching. The
    // settings have to end in a newline, or the added line would run on from their last one.
    const auto add = [&settings](const char* key, const char* line) {
        if (("\n" + settings).find(std::string("\n") + key + " ") == std::string::npos) {
            settings += std::string(line) + "\n";
        }
    };
    add("moves", "moves 20");
    add("cookies", "cookies blue green orange purple");
    add("target", "target cookie 10 blue");
    add("stars", "stars 1000 2000 3000");
    add("text", "text Collect the cookies!");
    return settings + "board" + std::string(board);
}

LevelData Level(const std::string& design) {
    return ParseDesign(design, "fixture");
}

// A faulty case must yield its one fault and no other, so the rest of its level has to be sound.
// This is why the level numbers vary: chocolate comes first at 31, so the case about its layers is
// level 40. The counts follow from the boards: C1 and C2 are 3 layers against a target of 4, and
// four rows of 3 cells with one of 5 make 17.
TEST(LevelRules, EachRuleFindsItsFault) {
    const struct {
        int number;
        std::string design;
        // Alters the level after parsing, for faults made in the data itself, such as a layer with
        // too few values. Null where the text is enough.
        void (*change)(LevelData&);
        const char* fault;  ///< Empty for a sound level.
    } cases[]{
        {20, Design(""), nullptr, ""},
        {120,
         Design("gingerbread red\ngingerbread_max 2\ngingerbread_columns 0\n"
                "target gingerbread 5\ntarget waffle 2\n",
                "\n . . . . .\n . ~ . . .\n .:w2 . . . .\n . . . . .\n rG . . . .\n"),
         nullptr, ""},
        {20,
         Design("",
                "\n . . . . . . . . . .\n . . . . . . . . . .\n . . . . . . . . . .\n"
                " . . . . . . . . . .\n . . . . . . . . . .\n"),
         nullptr, "level 20: 10 columns, more than 9"},
        {20, Design("", "\n . . . . .\n . . . . .\n . . . . .\n . . . . .\n"), nullptr,
         "level 20: 4 rows, fewer than 5"},
        {20, Design("moves 50\n"), nullptr, "level 20: 50 moves, more than 45"},
        {20, Design("", "\n # . . . #\n # . . . #\n # . . . #\n . . . . .\n # . . . #\n"), nullptr,
         "level 20: 17 cells that hold pieces, fewer than 20"},
        {20, Design(""), [](LevelData& level) { level.cageLayerData.pop_back(); },
         "level 20: the cage layer has 24 values for 25 cells"},
        {20, Design("", "\n . b r b .\n . b . . .\n . b- . . .\n . . . . .\n . . . . .\n"), nullptr,
         "level 20: blue pieces at cells 1, 6, 11 make a line"},
        {120, Design("", "\n . . . . .\n . . . . .\n rG r| r . .\n . . . . .\n . . . . .\n"),
         nullptr, "level 120: red pieces at cells 10, 11, 12 make a line"},
        {20,
         Design("target waffle 5\n",
                "\n .:w2 .:w2 . . .\n . . . . .\n . . . . .\n"
                " . . . . .\n . . . . .\n"),
         nullptr, "level 20: the targets ask for 5 waffle layers but 4 are placed"},
        {40,
         Design("target chocolate 4\n",
                "\n . . . . .\n . . . . .\n . C1 C2 . .\n"
                " . . . . .\n . . . . .\n"),
         nullptr, "level 40: the targets ask for 4 chocolate layers but 3 are placed"},
        {20, Design("target cookie 10 red\n"), nullptr,
         "level 20: a cookie target in red, which the level does not enable"},
        {20, Design("", "\n . . . . .\n . # # # .\n . . . . .\n . . . . .\n . . . . .\n"), nullptr,
         "level 20: cell 12 can never be refilled"},
        {20, Design("target collectible 2 1\ncollectible_max 1\ncollect_columns 0\n"), nullptr,
         "level 20: a collectible can come to rest at cells 1, 2, 3, 4, 6, 7, 8, 9, 11, "},
        {20,
         Design("target collectible 2 1\ncollectible_max 1\ncollect_columns 2\n"
                "collectible_columns 1 2\n",
                "\n . # . . .\n . . . . .\n . . . . .\n . . . . .\n . . . . .\n"),
         nullptr, "level 20: collectibles enter column 1, whose top cell holds no pieces"},
        {20, Design("target collectible 2 5\ncollect_columns 0 1 2 3 4\n"), nullptr,
         "level 20: the targets ask for 2 of collectible 5, 0 are placed and none can enter"},
        {70, Design("target gingerbread 5\ngingerbread_max 2\ngingerbread_columns 1\n"), nullptr,
         "level 70: a gingerbread target, but no gingerbread colour is enabled"},
        {70,
         Design("target gingerbread 5\ngingerbread red\ngingerbread_max 2\n"
                "gingerbread_columns 1\n",
                "\n . . . . .\n . . . . .\n . . . . .\n . . . . .\n . # . . .\n"),
         nullptr,
         "level 70: a gingerbread target, but no gingerbread column whose bottom cell holds "
         "pieces"},
        {20, Design(""),
         [](LevelData& level) {
             // Target lines fill the slots in turn, so the gap is made here: the default cookie
             // target takes slot 1, and slot 2 stays empty.
             level.SetTarget(3, {TARGET_TYPE::SCORE, 500});
         },
         "level 20: target slot 3 is filled after the empty slot 2"},
        {20, Design("stars 3000 2000 4000\n"), nullptr,
         "level 20: the star scores 3000, 2000, 4000 do not rise from above 0"},
        {30,
         Design("target chocolate 1\n",
                "\n . . . . .\n . . . . .\n . C1 . . .\n"
                " . . . . .\n . . . . .\n"),
         nullptr, "level 30: uses chocolate, which come first at level 31"},
    };
    for (const auto& [number, design, change, fault] : cases) {
        LevelData level = Level(design);
        if (change) change(level);
        const std::vector<std::string> faults = LevelFaults(level, number);

        if (*fault) {
            // There must be exactly one fault, but the expected text may be a part of it: the list
            // of cells where a collectible can rest goes on past what its case spells out.
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault))) << design;
        } else {
            EXPECT_THAT(faults, IsEmpty()) << design;
        }
    }
}

TEST(LevelRules, FindsTheCellsThatNothingRefills) {
    const struct {
        const char* board;
        // Cells are numbered row by row from 0 and stand in rising order: with five columns, 12 is
        // the middle of the third row.
        std::vector<int> never;
    } cases[]{
        // New pieces enter below cells that they pass through.
        {"\n ~ ~ . . .\n . ~ . . .\n . . . . .\n . . . . .\n . . . . .\n", {}},
        // Under a wall three wide nothing slides in, but beside it pieces slide under its ends.
        {"\n . . . . .\n . # # # .\n . . . . .\n . . . . .\n . . . . .\n", {12}},
        // A slide may come through a cell that pieces pass through...
        {"\n . # . . .\n . ~ . . .\n . . . . .\n . . . . .\n . . . . .\n", {}},
        // ...but not from the cell above it: pieces fall straight down from there.
        {"\n # . # . .\n # ~ # . .\n . . # . .\n . . . . .\n . . . . .\n", {10}},
        // Down a shaft, a slide at its top fills what lies below.
        {"\n . # . . .\n # . # . .\n # ~ # . .\n # . # . .\n . . . . .\n", {}},
    };
    for (const auto& [board, never] : cases) {
        EXPECT_EQ(CellsNeverRefilled(Level(Design("", board))), never) << board;
    }
}

class RefillTest : public BoardTest {};

// The board itself fills shapes of holes and cells that pieces pass through, from empty: the
// cells that it leaves empty are those that nothing refills.
TEST_F(RefillTest, TheCellsThatNothingRefillsAreThoseThatTheBoardLeavesEmpty) {
    // The seed is fixed, so the same 300 shapes come up in each run.
    Random chance(11);
    for (int shape = 0; shape < 300; ++shape) {
        const int rows = chance.Range(3, 8), columns = chance.Range(3, 8);
        std::string picture;
        for (int cell = 0; cell < rows * columns; ++cell) {
            const int roll = chance.Range(0, 100);
            // About 22 cells in 100 become holes and 14 let pieces pass through. The others start
            // empty, so a piece found at the end can only have come by refill.
            picture += roll < 22 ? " #" : roll < 36 ? " ~" : " _";
            if (cell % columns == columns - 1) picture += "\n";
        }
        // Play is not started here; the test itself calls for the falls below.
        SetUpBoard(picture, {.startPlay = false});
        // Each fall moves a piece on by a cell or more.
        for (int fall = 0; fall < rows + 2; ++fall) {
            // Drop sets off a fall, and the next one waits until no piece is dropping. A shape of
            // eight rows gets ten falls.
            board().Drop();
            PlayUntil([this] { return board().droppingItems == 0; });
        }
        std::vector<int> empty;
        for (int cell = 0; cell < rows * columns; ++cell) {
            const Node& node = CellAt(cell / columns, cell % columns);
            // Holes and cells that pieces pass through cannot store an item, so they do not count
            // as empty. The cells are gathered in rising order, since the comparison below depends
            // on the order.
            if (node.CanStoreItem() && !node.item.IfLiving()) empty.push_back(cell);
        }
        EXPECT_EQ(CellsNeverRefilled(Level(Design("", "\n" + picture))), empty) << picture;
    }
}

TEST(LevelPlays, TheSamePlayEndsAlikeOnAnyThreadAfterAnyOther) {
    const auto file = [](int moves) {
        return std::make_shared<const std::string>(
            WriteLevelFile(Level(Design(fmt::format("moves {}\n", moves)))));
    };
    const std::shared_ptr<const std::string> first = file(14), second = file(20);
    const Play bot{20, first, 7, Player::Bot}, random{20, first, 7, Player::Random};
    // The same two plays come three times, at 0, 3, 6 and at 1, 4, 7, with plays of another level
    // between them. Anything left over from an earlier play could then show as a different result.
    const std::vector<Play> plays{bot, random, {21, second, 8, Player::Bot},
                                  bot, random, {21, second, 9, Player::Random},
                                  bot, random};
    LevelPlays table(2);
    // The indexes below count on results that stand in the order of the plays, whichever play ends
    // first.
    const std::vector<PlayResult> results = table.PlayAll(plays);
    const auto same = [](const PlayResult& a, const PlayResult& b) {
        return a.won == b.won && a.stars == b.stars && a.stuck == b.stuck && a.score == b.score &&
               a.movesLeft == b.movesLeft && a.movesUsed == b.movesUsed;
    };
    // `same` leaves the failure out, so two plays that failed alike would pass as equal without
    // this check.
    for (const PlayResult& result : results) EXPECT_EQ(result.failure, "");

    for (const std::size_t again : {3, 6}) EXPECT_TRUE(same(results[again], results[0]));
    for (const std::size_t again : {4, 7}) EXPECT_TRUE(same(results[again], results[1]));
    EXPECT_GT(results[0].movesUsed, 0);
    // 14 is the moves setting of the first level, so the moves used and the moves left have to add
    // up to it.
    EXPECT_EQ(results[0].movesUsed + results[0].movesLeft, 14);
}

}  // namespace
}  // namespace sugarvane
