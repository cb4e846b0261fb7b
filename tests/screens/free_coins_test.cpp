/*
 * Follows the free coins panel from opening to payment, with fake advert networks that a test ends
 * by hand. Offers are settled when the panel opens, a click shows an advert, and the network's
 * report then credits the coins, tells listeners and analytics, and may open the reward popup.
 * Payment can arrive after the panel has closed, or be reported twice, so the tests compare coin
 * totals and not just what is on screen. The coins start at 100 and the three offers pay different
 * amounts, which makes the total tell which of them paid.
 */
#include "app/contents.h"
#include "app/managers.h"
#include "core/player/game_data.h"
#include "core/popups/popup.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/text.h"
#include "screens/free_coins/video_free_coin.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "services/game_analytics.h"
#include "support/advert_fixture.h"
#include "support/bare_map.h"
#include "support/game_analytics_fixture.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

/// A map with its coin label and the popups that the panel opens, and a scene with neither map
/// nor board.
Catalog Contents() {
    // Starts from the game's own contents, so the popups opened here are the real templates; the
    // scenes are what this catalog adds.
    Catalog catalog = GameContents();
    catalog.firstScene = "Map";
    catalog.scenes["Map"] = [](Object& scene) {
        MapScene& map = AddBareMap(scene);
        Object& object = map.object();
        map.videoFreeCoinPopup = object.Add<PopupOpener>(MapPopups::kFreeCoinByVideo);
        map.rewardShowPopup = object.AddChild("Reward").Add<PopupOpener>(MapPopups::kRewardShowing);
    };
    // The canvas is needed even here, as Open() puts the panel under it when there is no map.
    catalog.scenes["Bare"] = [](Object& scene) { scene.AddChild(kPopupCanvas).Add<Canvas>(); };
    return catalog;
}

/// The networks outlive the world.
struct WithAdverts {
    AdvertFixture adverts;
};

// Bases are built in the order listed and destroyed in reverse. As a member the networks would go
// before the WorldTest base; as the first base they go after it.
class FreeCoinsTest : protected WithAdverts, public WorldTest {
protected:
    FreeCoinsTest() : WorldTest(Contents()) {
        // Lets the map scene open before anything is added to its root.
        Play(2);
        // Under the kept root and not the scene's, so that loading "Bare" does not take the fake
        // away.
        analytics = &world.keptRoot().AddChild("Analytics").Add<FakeGameAnalytics>();
        GameAnalytics::instance = *analytics;
        adverts.second.ready = true;
        adverts.Install(world.sceneRoot());
        Play();
        Configure& configure = *Configure::instance;
        configure.admobCoin = 15;
        configure.admobFullCoin = 5;
        configure.quovaAdsCoin = 25;
        GameData::instance->SavePlayerCoin(100);
    }

    static int Coins() { return GameData::instance->GetPlayerCoin(); }

    // Null once the panel is closed; Close() relies on this to know that it has gone.
    VideoFreeCoinController* Panel() const {
        Object* found = world.Find("FreeCoinByVideo(Clone)");
        return found ? found->Get<VideoFreeCoinController>() : nullptr;
    }

    VideoFreeCoinController& Open() {
        // With a map the panel opens by its coin button, as in the game; without one the template
        // is placed on the canvas directly.
        if (MapScene* map = MapScene::Instance.IfLiving()) {
            map->CoinButtonClick();
        } else {
            world.Instantiate(MapPopups::kFreeCoinByVideo, world.Find(kPopupCanvas));
        }
        // Lets the opening run its course before a test looks at the panel.
        Play(40);
        return *Panel();
    }

    void Close() {
        Panel()->object().Get<Popup>()->CloseNoSound();
        Play(60);
        ASSERT_FALSE(Panel());
    }

    /// The reward popup opens at the end of the frame of the credit.
    bool RewardShown() const { return world.Find("RewardShowing(Clone)"); }

    const LogCapture log;
    FakeGameAnalytics* analytics = nullptr;
};

TEST_F(FreeCoinsTest, EachOfferShowsOnlyWhenItsAdvertIsReadyAsThePanelOpens) {
    // First network's video, its full-screen advert, the second network's video.
    const std::tuple<bool, bool, bool> cases[]{{true, true, true},
                                               {false, true, false},
                                               {true, false, false},
                                               {false, false, true},
                                               {false, false, false}};
    for (const auto& [video, full, second] : cases) {
        adverts.first.video.loaded = video;
        // The last interstitial is the one waiting to be shown, so its state decides the offer.
        adverts.first.interstitials.back()->loaded = full;
        adverts.second.ready = second;
        // Opened after the readiness is set, since the panel looks at it while opening. Close() at
        // the end of the loop gives the next case a fresh panel.
        const VideoFreeCoinController& panel = Open();
        EXPECT_EQ(panel.pObjPack_AdmobAds->IsActive(), video);
        EXPECT_EQ(panel.pObjPack_AdmobAds_Full->IsActive(), full);
        EXPECT_EQ(panel.pObjPack_QuovaAds->IsActive(), second);
        // The message takes the place of the offers, so of these five cases it shows in the last
        // one alone.
        EXPECT_EQ(panel.objNoOffer->IsActive(), !video && !full && !second);
        Close();
    }
}

TEST_F(FreeCoinsTest, AWatchedVideoPaysShowsTheNewTotalOnTheMapAndOpensTheRewardPopup) {
    int heard = 0;
    Object& listener = Add("Listener");
    VideoFreeCoinController::OnAddCoin.Connect(listener, [&heard] { ++heard; });

    VideoFreeCoinController& panel = Open();
    panel.OnClickBtn_ShowQuovaVideoAds();
    ASSERT_EQ(adverts.second.shown, 1);
    // Pays at once, without a frame in between: 100 + 25 = 125. The label on the map and the
    // listener have followed by then too, and analytics is given the total after the payment.
    adverts.second.End(ShowResult::Finished);
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(MapScene::Instance->coinText->text, "125");
    EXPECT_EQ(GameData::instance->iRewardNum_1, 25);
    Play();
    EXPECT_TRUE(RewardShown());
    EXPECT_THAT(
        analytics->placements,
        testing::ElementsAre("WATCHADSFREECOIN_QuovaVideo:CurLevel_0:CurCoin_125:AddAmount_25"));
}

TEST_F(FreeCoinsTest, WithNeitherMapNorBoardTheCoinsArePaidWithoutTheRewardPopup) {
    world.LoadScene("Bare");
    // The scene has to change before Open() asks whether a map is living.
    Play();
    VideoFreeCoinController& panel = Open();
    panel.OnClickBtn_ShowAdmobVideoAds();
    adverts.first.video.Reward();
    Play(2);
    EXPECT_EQ(Coins(), 115);
    EXPECT_FALSE(RewardShown());
}

TEST_F(FreeCoinsTest, AVideoThatEndsAfterThePanelClosedPaysOnceAndOpensTheRewardPopup) {
    Open().OnClickBtn_ShowAdmobVideoAds();
    // The video is still running here; its reward must reach the player without the panel that
    // started it.
    Close();
    adverts.first.video.Reward();
    adverts.first.video.Reward();  // reported twice
    Play(2);
    // 100 + 15 for the first report; paying the second too would give 130.
    EXPECT_EQ(Coins(), 115);
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(analytics->placements.size(), 1u);
}

TEST_F(FreeCoinsTest, TwoFullScreenAdvertsInARowEachPayOnce) {
    VideoFreeCoinController& panel = Open();
    for (int advert = 1; advert <= 2; ++advert) {
        panel.OnClickBtn_ShowAdmobVideoAdsFull();
        // Showing an interstitial puts a new one at the end of the list, so the one on screen is
        // second to last.
        FakeInterstitial& shown = *adverts.first.interstitials.end()[-2];
        ASSERT_EQ(shown.shown, 1);
        Play();
        shown.Close();
        shown.Close();  // reported twice
        Play(2);
        // The total is 105 after the first advert and 110 after the second, although both were
        // closed twice.
        EXPECT_EQ(Coins(), 100 + 5 * advert);
    }
    // Closed, the panel no longer listens: another advert pays nothing.
    Close();
    // Shown through the manager, so the panel's own button has no part in it.
    AdmobManager::Instance()->ShowInterstitialAds(ShowAdsMenu::FreeCoin);
    adverts.first.interstitials.end()[-2]->Close();
    Play(2);
    EXPECT_EQ(Coins(), 110);
}

TEST_F(FreeCoinsTest, ASkippedVideoTellsSoHalfASecondLaterForTwoSecondsAndPaysNothing) {
    VideoFreeCoinController& panel = Open();
    panel.OnClickBtn_ShowQuovaVideoAds();
    adverts.second.End(ShowResult::Skipped);
    // The notice is hidden and shown again but not replaced, so one reference serves for all the
    // moments below.
    const Object& notice = panel.txNotif->object();
    // Seconds after the skip, and whether the notice shows then.
    const std::pair<float, bool> times[]{
        {0.45f, false}, {0.55f, true}, {2.55f, true}, {2.65f, false}};
    // The moments are counted from the skip. The notice appears between 0.45 and 0.55 s and goes
    // between 2.55 and 2.65 s.
    float played = 0;
    for (const auto& [seconds, shown] : times) {
        // Plays just the time since the previous moment, such as 0.1 s from 0.45 to 0.55, rounded
        // to the nearest frame.
        Play(int((seconds - played) * kFramesPerSecond + 0.5f));
        played = seconds;
        EXPECT_EQ(notice.IsActive(), shown) << seconds;
    }
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(RewardShown());
}

}  // namespace
}  // namespace sugarvane
