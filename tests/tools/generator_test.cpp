/*
 * Tests the level generator in two ways. Whole sets come from DesignLevels, which takes a seed and
 * the first and last level number, and are held against a second run, the rules of LevelFaults and
 * SetFaults, and the level where rock candy arrives. The parts are then tried alone on small
 * inputs: outlines and their refill, target texts, move counts and star scores. The draws start
 * from fixed seeds, so a failure comes back on the next run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "generator/generator.h"
#include "generator/outline_families.h"
#include "generator/target_text.h"
#include "generator/tuning.h"
#include "level_design.h"
#include "level_file.h"
#include "level_rules.h"

namespace sugarvane {
namespace {

TEST(Generator, TheSameSeedDesignsTheSameLevels) {
    // Both ends of the range are designed, so levels 90 to 260 make 260 - 90 + 1 = 171.
    const std::map<int, Design> first = DesignLevels(7, 90, 260, {});
    const std::map<int, Design> again = DesignLevels(7, 90, 260, {});
    const std::map<int, Design> other = DesignLevels(8, 90, 260, {});
    ASSERT_EQ(first.size(), 171u);
    int differ = 0;
    for (const auto& [number, design] : first) {
        EXPECT_EQ(WriteLevelFile(design.data), WriteLevelFile(again.at(number).data)) << number;
        differ += WriteLevelFile(design.data) != WriteLevelFile(other.at(number).data);
    }
    // Two seeds may happen on the same level now and then: up to 20 of the 171 may match.
    EXPECT_GT(differ, 150);
}

TEST(Generator, EveryDesignKeepsTheRulesOfASoundLevelAndTheLevelsTogetherTheirs) {
    const std::map<int, Design> designs = DesignLevels(11, 1, 3000, {});
    std::map<int, LevelData> levels;
    for (const auto& [number, design] : designs) {
        for (const std::string& fault : LevelFaults(design.data, number)) ADD_FAILURE() << fault;
        levels.emplace(number, design.data);
    }
    // SetFaults judges the levels against each other, so it needs the whole map and runs once,
    // after the loop has filled it.
    for (const std::string& fault : SetFaults(levels)) ADD_FAILURE() << fault;
}

TEST(Generator, RockCandyArrivesAloneAfterLevel100) {
    const std::map<int, Design> designs = DesignLevels(7, 90, 130, {});
    for (const auto& [number, design] : designs) {
        const bool rockCandy = std::ranges::any_of(design.data.itemLayerData, [](ITEM_TYPE item) {
            return IsRockCandyKind(item) || item == ITEM_TYPE::ROCK_CANDY_RANDOM;
        });
        if (number < 101) {
            EXPECT_FALSE(rockCandy) << number;
        }
        // Later levels may bring rock candy or not. Only its first level has to show it without
        // waffles, cages or a second target.
        if (number != 101) continue;
        EXPECT_TRUE(rockCandy);
        EXPECT_EQ(design.data.Target(1).type, TARGET_TYPE::ROCK_CANDY);
        EXPECT_EQ(design.data.Target(2).type, TARGET_TYPE::NONE);
        EXPECT_THAT(design.data.waffleLayerData, testing::Each(WAFFLE_TYPE::NONE));
        EXPECT_THAT(design.data.cageLayerData, testing::Each(CAGE_TYPE::NONE));
    }
}

TEST(Generator, OutlinesAreRefillableAndMirroredWhereTheirFamilySaysSo) {
    for (const OutlineFamily& family : OutlineFamilies()) {
        int drawn = 0;
        for (std::uint64_t draw = 0; draw < 60; ++draw) {
            // The draws start from seeds 1, 7920, 15839 and so on, so each is a sequence of its
            // own that can be repeated.
            Random random(draw * 7919 + 1);
            const std::optional<Outline> outline = DrawOutline(family, random, Bounds{});
            // A draw may end without an outline and is then passed over. The count below sees to
            // it that at least 6 of the 60 gave one.
            if (!outline) continue;
            ++drawn;
            EXPECT_TRUE(Refillable(*outline)) << family.name << "\n" << outline->Picture();
            if (family.mirrored) {
                EXPECT_TRUE(outline->Mirrored()) << family.name << "\n" << outline->Picture();
            }
        }
        EXPECT_GT(drawn, 5) << family.name;
    }
}

TEST(Generator, RefillReachesCellsUnderHolesOnlyFromBesideOrThroughChutes) {
    struct Case {
        const char* picture;
        bool refillable;
    };
    const Case cases[] = {
        {"xxx\n.x.\nxxx\n", true},         // below a hole, fed from the sides above
        {".x.\nxxx\nxxx\n", true},         // a single entry feeds its row diagonally
        {"x...x\nx...x\nxxxxx\n", false},  // the middle of the floor has nothing above
        {"x.~.x\nx.~.x\nxxxxx\n", true},   // a chute lets pieces through to it
        {"xxx\n...\nxxx\n", false},        // a gap all the way across
    };
    for (const Case& test : cases) {
        std::string text = test.picture;
        // The first newline gives the width and the number of newlines the height, so a picture
        // has to end in a newline.
        Outline outline(int(text.find('\n')), int(std::ranges::count(text, '\n')), Floor::None);
        int cell = 0;
        for (const char c : text) {
            if (c == '\n') continue;
            outline.cells[std::size_t(cell++)] = c == 'x'   ? Floor::Solid
                                                 : c == '~' ? Floor::Pass
                                                            : Floor::None;
        }
        EXPECT_EQ(Refillable(outline), test.refillable) << test.picture;
        // OpenChutes has to mend the outlines that fail, and must not spoil those that were
        // refillable already.
        OpenChutes(outline);
        EXPECT_TRUE(Refillable(outline)) << test.picture;
    }
}

TEST(Generator, TargetTextSaysWhatToDo) {
    struct Case {
        const char* settings;
        const char* board;
        const char* text;
    };
    // In the waffle and chocolate cases "all" depends on the board: C2 and C1 are 3 layers and 3
    // are asked for, but w2 and w1 are 3 layers of which only 2 are asked for. Collectibles are
    // counted in pairs, and two targets of one type share a phrase.
    const Case cases[] = {
        {"target waffle 3", ".:w1 .:w1 .:w1 .", "Break all 3 waffles!"},
        {"target waffle 2", ".:w2 .:w1 . .", "Break 2 waffle layers!"},
        {"target chocolate 3", "C2 C1 . .", "Break all 3 layers of chocolate!"},
        {"target rock_candy 1", "bK . . .", "Crack the rock candy block!"},
        {"target collectible 1 2\ntarget collectible 2 7", ". . . .",
         "Bring down a pair of cherries and 2 pairs of macarons!"},
        {"target cookie 14 blue\ntarget cookie 14 green\ntarget cage 2", ".:c .:c . .",
         "Collect 14 blue and 14 green cookies, and break all 2 cages!"},
        {"target rainbow 1\ntarget score 5000", ". . . .",
         "Fire a rainbow cookie and score 5000 points!"},
        {"target gingerbread 3\ntarget marshmallow 1\ntarget x_breaker 2", ". . . .",
         "Break 3 gingerbread men, clear a marshmallow and fire 2 cross cookies!"},
    };
    for (const Case& test : cases) {
        const std::string design =
            fmt::format("moves 20\ncookies blue green orange\n{}\nstars 1 2 3\ntext -\nboard\n{}\n",
                        test.settings, test.board);
        EXPECT_EQ(TargetText(ParseDesign(design, "case")), test.text);
    }
}

TEST(Generator, MovesAreTheFewestWithWhichEnoughPlaysWin) {
    // Eight plays, of which five won, in these moves.
    const std::vector<int> won{20, 14, 31, 17, 25};
    // In order the winning moves are 14, 17, 20, 25 and 31, and a share is one of all eight plays,
    // lost ones included. Half of eight is four wins, and the fourth fewest is 25.
    EXPECT_EQ(MovesForShare(won, 8, 0.125), 14);
    EXPECT_EQ(MovesForShare(won, 8, 0.25), 17);
    EXPECT_EQ(MovesForShare(won, 8, 0.5), 25);
    EXPECT_EQ(MovesForShare(won, 8, 0.625), 31);
    // 0.7 of eight plays is 5.6, so six wins are needed and there are only five.
    EXPECT_EQ(MovesForShare(won, 8, 0.7), std::nullopt);
}

TEST(Generator, StarsGiveOneForAnyWinAndThreeForAQuarter) {
    std::vector<int> scores;
    // These are 80 scores, so a quarter is 20: a third star at 10000 is reached by 10000 to 11900.
    // The tolerance below lets 18 to 22 pass.
    for (int score = 4000; score <= 11900; score += 100) scores.push_back(score);
    const StarScores stars = StarsFor(scores, 0);
    EXPECT_LE(stars.one, 4000);
    EXPECT_LT(stars.one, stars.two);
    EXPECT_LT(stars.two, stars.three);
    const auto three =
        std::ranges::count_if(scores, [&](int score) { return score >= stars.three; });
    EXPECT_NEAR(double(three) / double(scores.size()), 0.25, 0.03);
    // A score target is reached by every win, so one star lies at or below it.
    EXPECT_LE(StarsFor(scores, 3000).one, 3000);
    // Without a single win there are still star scores, and they rise, as LevelFaults demands of a
    // level.
    const StarScores none = StarsFor({}, 0);
    EXPECT_LT(none.one, none.two);
}

}  // namespace
}  // namespace sugarvane
