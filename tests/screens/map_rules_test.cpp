/*
 * Checks the map's pure rules and its generated layouts without running a game. The rule tests
 * feed small tables of inputs to free functions and compare the answers. The layout tests go
 * through LayOut, which turns a world's number into a plan and hands it to LayOutMap, and then
 * measure the geometry that comes back. They use distances and averages with thresholds instead of
 * stored coordinates, so a changed seed or road passes as long as the spacing holds. No state is
 * shared between tests.
 */
#include <chrono>
#include <cmath>

#include <gmock/gmock.h>

#include "screens/map/map_layout.h"
#include "screens/map/map_levels.h"
#include "screens/map/map_rules.h"
#include "screens/map/map_worlds.h"

namespace sugarvane {
namespace {

TEST(MapRulesTest, EveryLevelFoldsOntoItsWorldsButtons) {
    // A world has 500 buttons, counted from 1, so its last level folds to 500 and not to 0: 1000
    // is button 500 of world 2, and 2999 - 5 * 500 gives 499. Zero and negative levels have no
    // button and give 0.
    const std::pair<int, int> cases[]{{1, 1},      {500, 500},  {501, 1}, {1000, 500},
                                      {2999, 499}, {3000, 500}, {0, 0},   {-3, 0}};
    for (const auto& [level, index] : cases) EXPECT_EQ(GetLevelIndexInWorld(level), index) << level;
}

TEST(MapRulesTest, TheRatingIsAskedForOnlyAsItsSettingsSay) {
    // The defaults describe a prompt that nothing holds back, so each expectation below changes
    // just the input it is about.
    const auto due = [](int everyLevels, int played, int model = 1, bool shown = false,
                        int pending = 37) {
        return RatingIsDue({.enabled = true,
                            .model = model,
                            .shownThisRun = shown,
                            .levelsPlayed = played,
                            .everyLevels = everyLevels,
                            .pendingLevel = pending,
                            .leastLevel = 20});
    };
    EXPECT_FALSE(due(0, 12)) << "0 is never";
    EXPECT_FALSE(due(-1, 0)) << "-1 once a level has been played";
    EXPECT_TRUE(due(-1, 1));
    EXPECT_TRUE(due(-1, 7));
    // The count of levels played must be a multiple of `everyLevels`.
    for (const int played : {3, 6, 9}) EXPECT_TRUE(due(3, played)) << played;
    for (const int played : {1, 4, 8}) EXPECT_FALSE(due(3, played)) << played;
    EXPECT_FALSE(due(3, 3, 1, true)) << "model 1 asks once a run";
    EXPECT_TRUE(due(3, 3, 0, true)) << "other models ask every time";
    EXPECT_FALSE(due(3, 3, 1, false, 19)) << "never before the least level";
    EXPECT_FALSE(RatingIsDue({.enabled = false, .levelsPlayed = 12, .pendingLevel = 37}));
}

TEST(MapRulesTest, TheRateButtonShowsFromLevelSixUntilThePlayerHasRatedTwiceTheMost) {
    // With a most of 5, the button lasts through count 9 and goes at 10.
    const std::tuple<int, int, bool> cases[]{
        {5, 0, false}, {6, 0, true}, {6, 9, true}, {6, 10, false}, {3000, 4, true}};
    for (const auto& [level, count, shown] : cases) {
        EXPECT_EQ(RateButtonIsShown(level, count, 5), shown) << level << " " << count;
    }
}

TEST(MapRulesTest, TheDailyRewardIsDueADayAfterTheLastClaimEitherWay) {
    const LocalTime now = *ParseIsoTime("2026-03-01T09:30:00Z");
    const auto hoursAgo = [&](int hours) {
        LocalTime then = now;
        then.utc -= std::chrono::hours(hours);
        // The claim carries an offset of two hours while `now` is in UTC, so the rule has to
        // compare moments and not clock readings.
        then.offset = std::chrono::minutes(120);
        return FormatIsoTime(then);
    };
    // Negative hours put the claim in the future. One 30 hours ahead counts as due, so a clock
    // that was set back cannot lock the reward for long. Text that is no real time, such as 30
    // February, counts as no claim.
    const std::pair<std::string, bool> cases[]{
        {hoursAgo(23), false},         {hoursAgo(24), true}, {hoursAgo(-30), true},
        {hoursAgo(-23), false},        {"", true},           {"yesterday", true},
        {"2026-02-30T25:00:00Z", true}};
    for (const auto& [last, due] : cases) EXPECT_EQ(DailyRewardIsDue(last, now), due) << last;
}

TEST(MapRulesTest, TheVersionLabelShowsTheVersionAndTheBuild) {
    // Only the first two parts between dashes are shown, so "-beta" is dropped.
    const std::pair<const char*, const char*> cases[]{{"1.0.5-15", "Version 1.0.5 - 15"},
                                                      {"2.1-7-beta", "Version 2.1 - 7"},
                                                      {"1.0.5", "Version 1.0.5"},
                                                      {"", "Version "}};
    for (const auto& [version, label] : cases) EXPECT_EQ(VersionText(version), label);
}

// ---- The shape of the maps.

MapLayout LayOut(int world) {
    MapPlan plan{.seed = LookOfWorld(world).seed,
                 .height = MapHeightOfWorld(world),
                 .road = LookOfWorld(world).road,
                 .landmarkSizes = std::vector<Vec2>(8, Vec2{180, 200}),
                 .hasBackGate = world > 1};
    return LayOutMap(plan);
}

TEST(MapLayoutTest, NoTwoButtonsOfAWorldOverlapAndAllLieOnTheScreen) {
    for (int world = 1; world <= kWorldCount; ++world) {
        const MapLayout layout = LayOut(world);
        ASSERT_EQ(layout.levels.size(), 500u);
        float closest = 1e9f;
        for (std::size_t one = 0; one < layout.levels.size(); ++one) {
            const Vec2 level = layout.levels[one];
            // Half a diameter is added so that the button's rim, not its centre, keeps 40 units
            // from the side.
            EXPECT_LE(std::abs(level.x) + kLevelDiameter / 2, kMapWidth / 2 - 40) << one;
            if (one > 0) {
                EXPECT_GT(level.y, layout.levels[one - 1].y - 40) << one;
            }
            // Every pair is compared, not just neighbours, because a winding road can bring
            // distant levels close together.
            for (std::size_t other = one + 1; other < layout.levels.size(); ++other) {
                closest = std::min(closest, Length(level - layout.levels[other]));
            }
        }
        // With room for the stars below each.
        EXPECT_GE(closest, kLevelDiameter + 8) << "world " << world;
        EXPECT_LT(layout.levels.back().y, layout.gate.y) << "world " << world;
    }
}

TEST(MapLayoutTest, TheRoadNeverRepeatsAShortPatternNorAnotherWorldsRoad) {
    std::vector<std::vector<float>> worlds;
    for (int world = 1; world <= kWorldCount; ++world) {
        std::vector<float> across;
        for (const Vec2 level : LayOut(world).levels) across.push_back(level.x);
        // However far apart two buttons are, up to a long stretch of road, the road is
        // elsewhere across the map at the second than at the first for many of them.
        for (std::size_t period = 1; period <= 80; ++period) {
            float apart = 0;
            for (std::size_t level = 0; level + period < across.size(); ++level) {
                apart += std::abs(across[level + period] - across[level]);
            }
            // This is an average: period 80 leaves 420 pairs, whose distances must add up to more
            // than 16,800.
            EXPECT_GT(apart / float(across.size() - period), 40)
                << "world " << world << ", period " << period;
        }
        worlds.push_back(std::move(across));
    }
    for (std::size_t one = 0; one < worlds.size(); ++one) {
        for (std::size_t other = one + 1; other < worlds.size(); ++other) {
            float apart = 0;
            for (std::size_t level = 0; level < worlds[one].size(); ++level) {
                apart += std::abs(worlds[one][level] - worlds[other][level]);
            }
            EXPECT_GT(apart / 500, 40) << one + 1 << " and " << other + 1;
        }
    }
}

TEST(MapLayoutTest, LandmarksKeepOffTheRoadAndTheButtons) {
    const MapLayout layout = LayOut(1);
    // Without this, an empty layout would pass the loop below.
    ASSERT_GT(layout.landmarks.size(), 100u);
    for (const MapLayout::Landmark& landmark : layout.landmarks) {
        // Its body, which is most of its picture.
        const Rect body{{landmark.foot.x - 75, landmark.foot.y},
                        {landmark.foot.x + 75, landmark.foot.y + 180}};
        for (const Vec2 point : layout.road) EXPECT_FALSE(body.Contains(point)) << point.y;
        for (const Vec2 level : layout.levels) {
            // Growing the body by a button's radius lets the centre alone stand for the whole
            // button.
            EXPECT_FALSE(body.Grown(kLevelDiameter / 2).Contains(level)) << level.y;
        }
    }
}

}  // namespace
}  // namespace sugarvane
