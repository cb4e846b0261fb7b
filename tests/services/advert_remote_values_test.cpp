#include <optional>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/remote_config_file.h"
#include "services/advert_manager.h"
#include "support/advert_fixture.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

class RemoteValuesTest : public PlayerTest {
protected:
    /// Starts a run whose server sends `values` (none: no file), and its advert manager with
    /// limits of its own for wins and losses, and lets the fetch come back.
    AdmobManager& Start(std::optional<std::string> values) {
        if (values) folder.Write(RemoteConfigFile::kFileName, *values);
        Restart();
        Object& object = world().sceneRoot().AddChild("AdmobManager");
        RemoteConfig& config = object.Add<RemoteConfigFile>();
        AdmobManager& manager =
            object.Add<AdmobManager>(AdvertServices{adverts.first, adverts.second, &config});
        manager.m_nMaxCountMenuWin = 3;
        manager.m_nMaxCountMenuLose = 4;
        for (int frame = 0; frame < 10; ++frame) game->Step();
        return manager;
    }

    /// The nine targets, in the order of their keys.
    static std::string Targets(const AdmobManager& manager) {
        const Configure& c = *Configure::instance;
        return fmt::format("{} {} {} {} {} {} {} {} {}", c.bMapScene_Show_MenuRate,
                           c.iMapScene_Show_Model, c.iMapScene_ShowRate_TimeNumber,
                           c.iMinLevel_ShowRate, c.iMax_RateCount, c.iMinLevel_ShowAds,
                           c.strRateReviewPos.empty() ? "-" : c.strRateReviewPos,
                           manager.m_nMaxCountMenuWin, manager.m_nMaxCountMenuLose);
    }

    AdvertFixture adverts;
};

TEST_F(RemoteValuesTest, AFetchSetsTheNineTargetsOrLeavesThemAlone) {
    struct Case {
        std::optional<std::string> values;
        const char* targets;
    };
    const Case cases[]{
        // Without values three keys still move, since their defaults differ from the run's.
        {std::nullopt, "true 1 9 15 5 5 EndGame 1 1"},
        {"{}", "true 1 9 15 5 5 EndGame 1 1"},
        // A failed fetch keeps what the run began with.
        {"not json", "true 1 12 20 5 5 - 3 4"},
        {"[1, 2]", "true 1 12 20 5 5 - 3 4"},
        {std::string(100'000, ' ') + "{}", "true 1 12 20 5 5 - 3 4"},
        {R"({"mapscene_show_menurate": false, "mapscene_show_model": 2,
             "mapscene_showrate_timenumber": 3, "min_level_show_rate": 4, "max_rate_count": 6,
             "min_level_show_ads": 0, "rate_review_pos": "StartGame",
             "MaxCountMenuWin": 2, "MaxCountMenuLose": 0, "unknown": 1})",
         "false 2 3 4 6 0 StartGame 2 0"},
        // The wrong type gives the default.
        {R"({"mapscene_show_menurate": 0, "mapscene_show_model": "2", "max_rate_count": 6.5,
             "rate_review_pos": true, "MaxCountMenuWin": null})",
         "true 1 9 15 5 5 EndGame 1 1"},
        // 64 bits are kept in 32; beyond 64 bits is no integer.
        {R"({"min_level_show_rate": 4294967303, "max_rate_count": -4294967295,
             "min_level_show_ads": 18446744073709551615})",
         "true 1 9 7 1 5 EndGame 1 1"},
    };
    for (const Case& test : cases) {
        std::filesystem::remove(folder.path() / RemoteConfigFile::kFileName);
        EXPECT_EQ(Targets(Start(test.values)), test.targets)
            << test.values.value_or("no file").substr(0, 200);
    }
}

TEST_F(RemoteValuesTest, TheRemoteValuesDecideOnTheAdverts) {
    AdmobManager& manager = Start(R"({"min_level_show_ads": 0, "MaxCountMenuWin": 0})");
    me().iLevelActive = 0;
    EXPECT_TRUE(manager.CanShowAd()) << "from the first level on";

    me().iLevelActive = 10;
    for (int win = 0; win < 3; ++win) manager.ShowInterstitialAds(ShowAdsMenu::Win);
    manager.ShowInterstitialAds(ShowAdsMenu::Lose);
    int shown = 0;
    for (const auto& interstitial : adverts.first.interstitials) shown += interstitial->shown;
    EXPECT_EQ(shown, 1) << "no win shows an advert, and a loss still does";
}

}  // namespace
}  // namespace sugarvane
