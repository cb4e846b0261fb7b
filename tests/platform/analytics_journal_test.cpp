/*
 * Makes calls on two analytics services of a windowless game and reads back the file that both
 * write to, a JSON object on each line. `Start` begins a run in the test's folder and may be
 * called again, so that a later run finds the file of an earlier one. The tests cover the form of
 * the lines, the bound on the file's size and a file that cannot be opened.
 */
#include "platform/analytics_journal.h"

#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/local_time.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "platform/analytics_stand_in.h"
#include "platform/game_analytics_stand_in.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;

class AnalyticsJournalTest : public testing::Test {
protected:
    /// A run of the game with both services, that keeps its analytics within `bytes`.
    void Start(int bytes = 1 << 20) {
        // Ends the earlier run before the next one uses the same folder. `first` and `second`
        // point into the game, so they are set anew below.
        game.reset();
        // The clock is given rather than read, so the time stamps can be compared. The default
        // bound of 1 << 20 bytes is far beyond what a test with a few events writes.
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .settings = {fmt::format("analyticsFileBytes={}", bytes)},
                                      .now = ParseIsoTime("2026-03-01T09:30:00+01:00")});
        Object& object = game->world().sceneRoot().AddChild("Analytics");
        first = &object.Add<AnalyticsStandIn>();
        second = &object.Add<GameAnalyticsStandIn>();
        game->Step();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream file(folder.Read(AnalyticsJournal::kFileName));
        // A newline at the end of the file does not give an extra empty line, so the size of the
        // result is the number of events.
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // Members are destroyed from last to first, so the game is gone before its catalog and its
    // folder.
    TempFolder folder;
    Catalog catalog{"Empty", {{"Empty", [](Object&) {}}}, {}};
    std::optional<Headless> game;
    Analytics* first = nullptr;
    GameAnalytics* second = nullptr;
};

TEST_F(AnalyticsJournalTest, EachCallIsALineOfItsServiceWithTheWallTime) {
    Start();
    first->LogEvent("AND_LevelComplete_WIN",
                    {{"Version", "1.0.0-1"}, {"Complete_Level", "Win_level_3"}});
    first->LogEvent("Event_ShowRateReview");
    first->SetUserProperty("Player_Current_Screen", "AND_1.HomeScene");
    second->Initialize();
    second->SetCustomId("UserID:42");
    second->NewDesignEvent("Use_Begin_Rainbow:Level_20");
    // The number ends up under "score", while in the call below a third string joins "parts" and
    // "score" is left out.
    second->NewProgressionEvent(ProgressionStatus::Complete, "WIN_LEVEL_3", "OPEN_GAME_COUNT_2",
                                1500);
    second->NewProgressionEvent(ProgressionStatus::Fail, "LOSE_LEVEL_4", "TargetLeft_0_3_0_0",
                                "OPEN_GAME_COUNT_2");
    second->NewAdEvent(AdAction::RewardReceived, AdType::Video, "WATCHADSFREECOIN_AdmobVideo",
                       "WATCHADSFREECOIN_AdmobVideo:CurLevel_3:CurCoin_40:AddAmount_15");

    // The file is read with no step since the calls, so each line has to be written by the time
    // its call returns. The time is matched up to 09:30:00.0, which leaves the frame of `Start` up
    // to a tenth of a second.
    EXPECT_THAT(
        Lines(),
        ElementsAre(
            testing::AllOf(
                testing::StartsWith(R"({"service":"first","t":"2026-03-01T09:30:00.0)"),
                testing::EndsWith(
                    R"(+01:00","event":"AND_LevelComplete_WIN","parameters":{"Version":"1.0.0-1","Complete_Level":"Win_level_3"}})")),
            testing::EndsWith(R"(,"event":"Event_ShowRateReview"})"),
            testing::EndsWith(R"(,"property":"Player_Current_Screen","value":"AND_1.HomeScene"})"),
            testing::AllOf(testing::StartsWith(R"({"service":"second",)"),
                           testing::EndsWith(R"(,"initialize":true})")),
            testing::EndsWith(R"(,"customId":"UserID:42"})"),
            testing::EndsWith(R"(,"design":"Use_Begin_Rainbow:Level_20"})"),
            testing::EndsWith(
                R"(,"progression":"complete","parts":["WIN_LEVEL_3","OPEN_GAME_COUNT_2"],"score":1500})"),
            testing::EndsWith(
                R"(,"progression":"fail","parts":["LOSE_LEVEL_4","TargetLeft_0_3_0_0","OPEN_GAME_COUNT_2"]})"),
            testing::EndsWith(
                R"(,"ad":"rewardReceived","type":"video","network":"WATCHADSFREECOIN_AdmobVideo","placement":"WATCHADSFREECOIN_AdmobVideo:CurLevel_3:CurCoin_40:AddAmount_15"})")));
}

TEST_F(AnalyticsJournalTest, TheFileKeepsItsNewerHalfPastItsBound) {
    constexpr int kBytes = 4096;
    Start(kBytes);
    first->LogEvent("from the first run");
    Start(kBytes);
    // A line takes over 70 bytes, so 200 of them come to more than 14,000, over three times the
    // bound, and the file has to be cut more than once.
    for (int event = 0; event < 200; ++event)
        second->NewDesignEvent(fmt::format("Event:{}", event));

    const std::string file = folder.Read(AnalyticsJournal::kFileName);
    EXPECT_LE(file.size(), kBytes);
    // Half of 4096 is 2048. The 100 bytes of slack allow for the line that the cut falls into,
    // which is dropped whole.
    EXPECT_GE(file.size(), kBytes / 2 - 100) << "one cut to half, not more";
    const std::vector<std::string> lines = Lines();
    // The first run's line, being the oldest, has gone, and the file opens at the start of a line.
    EXPECT_THAT(lines.front(), testing::StartsWith(R"({"service":"second")")) << "whole lines";
    EXPECT_THAT(lines.back(), testing::EndsWith(R"("design":"Event:199"})"));

    // A run that finds the lines of an earlier one writes after them.
    Start(kBytes);
    first->LogEvent("again");
    // Exactly one more: starting a run adds no line of its own.
    EXPECT_EQ(Lines().size(), lines.size() + 1);
}

TEST_F(AnalyticsJournalTest, AFileThatCannotBeWrittenIsNoFailure) {
    // A folder of the same name keeps the file from being opened for writing. The calls must
    // return normally, and the folder must still be there afterwards.
    std::filesystem::create_directory(folder.path() / AnalyticsJournal::kFileName);
    Start();
    first->LogEvent("nowhere to go");
    second->NewDesignEvent("nor this");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / AnalyticsJournal::kFileName));
}

}  // namespace
}  // namespace sugarvane
