/*
 * Checks the exact analytics calls that AdmobManager makes for screens, level results and the
 * rating prompt. A recorder takes the place of the analytics service and turns each call into one
 * line of text. The tests compare the whole list in order, so an extra, missing or swapped call
 * fails as well as a wrong name.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "board/level_loader.h"
#include "engine/ports/device.h"
#include "services/advert_manager.h"
#include "support/advert_fixture.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;

/// Keeps what it is told, one line a call.
struct RecordingAnalytics final : Analytics {
    std::vector<std::string> calls;

    void LogEvent(const std::string& name) override { calls.push_back(name); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        // The parameters follow the name in the order the container gives them, as in "Name
        // key=value".
        std::string call = name;
        for (const auto& [key, value] : parameters) call += fmt::format(" {}={}", key, value);
        calls.push_back(call);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        // The spaced equals sign tells a user property from an event's parameters.
        calls.push_back(name + " = " + value);
    }
};

class AdvertAnalyticsTest : public PlayerTest {
protected:
    AdvertAnalyticsTest() {
        for (const char* scene : {"1.HomeScene", "2.MapScene_World2", "3.PlayScene"}) {
            // The scenes can stay empty, since only their names matter here; Restart comes
            // afterwards so that the new game starts with them.
            catalog.scenes[scene] = [](Object&) {};
        }
        Restart();
        manager = &world()
                       .sceneRoot()
                       .AddChild("AdmobManager")
                       .Add<AdmobManager>(
                           AdvertServices{adverts.first, adverts.second, nullptr, &analytics});
        game->Step();
    }

    AdvertFixture adverts;
    RecordingAnalytics analytics;
    AdmobManager* manager = nullptr;
};

TEST_F(AdvertAnalyticsTest, TheScreenNamesTheLevelOnlyInThePlayScene) {
    LevelLoader::instance->level = 37;
    for (const char* scene : {"1.HomeScene", "2.MapScene_World2", "3.PlayScene"}) {
        // The same manager reports after each load, so it has to outlive the scene it was added
        // in.
        world().LoadScene(scene);
        game->Step();
        manager->firebase_AnalyticHitScreen();
    }
    EXPECT_THAT(analytics.calls, ElementsAre("Player_Current_Screen = AND_1.HomeScene",
                                             "Player_Current_Screen = AND_2.MapScene_World2",
                                             "Player_Current_Screen = AND_3.PlayScene_Level_37"));
}

TEST_F(AdvertAnalyticsTest, TheLevelResultsCarryTheVersionAndTheDevice) {
    manager->firebase_AnalyticLogEvent_WIN(37);
    manager->firebase_AnalyticLogEvent_LOSE(4);
    manager->firebase_LogEvent_ShowRateReview();
    manager->firebase_LogEvent_ClickRateReview();
    // Read from the running game, so the expected lines hold whatever model it reports.
    const std::string device = world().device().facts().model;
    EXPECT_THAT(analytics.calls,
                ElementsAre("AND_LevelComplete_WIN Version=1.0.0-1 Complete_Level=Win_level_37 "
                            "Devices_Model=" +
                                device,
                            "AND_LevelComplete_LOSE Version=1.0.0-1 Complete_Level=Lose_level_4 "
                            "Devices_Model=" +
                                device,
                            "Event_ShowRateReview", "Event_ClickRateReview"));
}

}  // namespace
}  // namespace sugarvane
