/*
 * Drives AdmobManager with fake advert networks and checks when full-screen adverts, banners and
 * reward videos show, and whose actions run afterwards. The fixture puts the player above the
 * advert level and installs the manager; a test then sets what the fakes can load, asks for an
 * advert and reads the fakes' counters. What a network reports reaches the game's own actions with
 * the next step, so tests step the game before they look at those results.
 */
#include "services/advert_manager.h"

#include <string>

#include <gmock/gmock.h>

#include "support/advert_fixture.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

class AdvertManagerTest : public PlayerTest {
protected:
    AdvertManagerTest() {
        me().iLevelActive = 10;  // past the advert level, 5
        manager = &adverts.Install(world().sceneRoot());
        game->Step();
    }

    /// Full-screen adverts shown so far, over every advert object of the run.
    int InterstitialsShown() const {
        int shown = 0;
        for (const auto& interstitial : adverts.first.interstitials) shown += interstitial->shown;
        return shown;
    }

    /// Which of `places` showed an advert, one letter each: y for yes.
    std::string Shows(std::initializer_list<ShowAdsMenu> places) {
        std::string shows;
        for (const ShowAdsMenu place : places) {
            // The requests are real and move the manager's counts, so the order of places matters
            // and a later call goes on from where an earlier one stopped.
            const int before = InterstitialsShown();
            manager->ShowInterstitialAds(place);
            shows += InterstitialsShown() > before ? 'y' : '.';
        }
        return shows;
    }

    // The newest banner, so after a replacement this is a different object from the one an earlier
    // call returned.
    FakeBanner& Banner() const { return *adverts.first.banners.back(); }

    AdvertFixture adverts;
    AdmobManager* manager = nullptr;
    std::string happened;
};

TEST_F(AdvertManagerTest, EachPlaceShowsItsFullScreenAdvertByItsOwnCount) {
    using enum ShowAdsMenu;
    manager->m_nMaxCountMenuWin = 2;
    manager->m_nMaxCountMenuLose = 0;
    manager->m_nMaxCountMenuMap = 3;
    EXPECT_EQ(Shows({Win, Win, Win, Win}), ".y.y");
    EXPECT_EQ(Shows({Lose, Lose, Lose}), "...") << "a maximum of 0 is never";
    // Pause shows on each request. Map, with its maximum of 3, shows on its own third request,
    // which is the fifth in this list.
    EXPECT_EQ(Shows({Map, Pause, Map, Pause, Map}), ".y.yy") << "each place counts for itself";
    EXPECT_EQ(Shows({MainMenu, MainMenu, MainMenu}), "y..") << "once a run";
    EXPECT_EQ(Shows({WorldSelect, FreeCoin, FreeCoin}), ".yy");
    EXPECT_EQ(Shows({Gameplay, UpLevel}), "yy");
    EXPECT_EQ(Shows({static_cast<ShowAdsMenu>(42)}), ".");
}

TEST_F(AdvertManagerTest, BelowTheAdvertLevelWinsAndLossesLeaveTheirCountsAlone) {
    using enum ShowAdsMenu;
    me().iLevelActive = 4;
    manager->m_nMaxCountMenuWin = 2;
    EXPECT_EQ(Shows({Win, Win, Win, Lose}), "....");
    EXPECT_EQ(Shows({Pause}), "y") << "the other places do not ask for the level";
    me().iLevelActive = 5;
    // Had the three wins below the level been counted, the first win here would already be due.
    EXPECT_EQ(Shows({Win, Win}), ".y") << "the count started over at 1";
}

TEST_F(AdvertManagerTest, ADueAdvertStillLoadingIsSkippedAndItsLoadStartsAgain) {
    adverts.first.interstitials.back()->loaded = false;
    adverts.first.interstitialsLoad = false;
    const std::size_t objects = adverts.first.interstitials.size();
    EXPECT_EQ(Shows({ShowAdsMenu::Pause}), ".");
    EXPECT_EQ(adverts.first.interstitials.size(), objects + 1);
    EXPECT_FALSE(manager->CheckAdmobFull_Available());

    // The object made by the first request has no advert yet, so the second request is skipped too
    // and starts another load. That one succeeds, and the third request shows it.
    adverts.first.interstitialsLoad = true;
    EXPECT_EQ(Shows({ShowAdsMenu::Pause}), ".") << "the new object is loading too";
    EXPECT_EQ(Shows({ShowAdsMenu::Pause}), "y");
}

TEST_F(AdvertManagerTest, AClosedAdvertIsAnnouncedOnTheMainLoopEvenAfterItWasReplaced) {
    Interstitial* shown = manager->CurrentInterstitial();
    int closings = 0;
    // Connected before the advert is shown and replaced, so the closing that arrives later must
    // still come through the old object.
    shown->onClosed.Connect(*manager, [&closings] { ++closings; });
    manager->ShowInterstitialAds(ShowAdsMenu::FreeCoin);
    ASSERT_NE(manager->CurrentInterstitial(), shown) << "each shown advert is replaced at once";

    adverts.first.interstitials.front()->Close();
    EXPECT_EQ(closings, 0) << "the network's thread runs nothing of the game";
    game->Step();
    EXPECT_EQ(closings, 1);
}

TEST_F(AdvertManagerTest, TheBannerFollowsTheLastWishAndTheAdvertLevel) {
    FakeBanner& banner = Banner();
    manager->ShowBanner(true);
    EXPECT_TRUE(banner.shown);
    manager->ShowBanner(false);
    EXPECT_FALSE(banner.shown);

    // The level keeps the banner hidden, but the wish itself is remembered, and it decides what
    // the next finished load does.
    me().iLevelActive = 2;
    manager->ShowBanner(true);
    EXPECT_FALSE(banner.shown) << "below the advert level";
    // A load that ends after a wish for the banner leaves it as the network shows it.
    banner.Show();
    banner.LoadAd({});
    game->Step();
    EXPECT_TRUE(banner.shown);
    // The same steps with the wish withdrawn: now the finished load hides the banner.
    manager->ShowBanner(false);
    banner.Show();
    banner.LoadAd({});
    game->Step();
    EXPECT_FALSE(banner.shown) << "a banner that loads while unwanted is hidden";
}

TEST_F(AdvertManagerTest, AFailedBannerIsDroppedAndTheNextWishAsksForANewOne) {
    const std::size_t views = adverts.first.banners.size();
    Banner().loads = false;
    Banner().LoadAd({});
    EXPECT_EQ(adverts.first.banners.size(), views) << "nothing retries by itself";
    // The failure is handled in this step, so the wish below finds no banner and has a new one
    // made, whose loads are not switched off.
    game->Step();
    manager->ShowBanner(true);
    EXPECT_EQ(adverts.first.banners.size(), views + 1);
    EXPECT_TRUE(Banner().shown);
}

TEST(AdvertBanner, ScreensTallerThanSixteenByNineGetTheSmartBanner) {
    // Exactly 16:9 still gets the plain banner: 1920 / 1080 is about 1.78, 2160 / 1080 is 2, and
    // 1280 / 960 is about 1.33.
    EXPECT_EQ(AdmobManager::BannerSizeFor({1080, 1920}), AdSize::Banner);
    EXPECT_EQ(AdmobManager::BannerSizeFor({1080, 2160}), AdSize::SmartBanner);
    EXPECT_EQ(AdmobManager::BannerSizeFor({960, 1280}), AdSize::Banner);
}

TEST_F(AdvertManagerTest, AVideoRunsItsCallersActionOnTheMainLoopByHowItEnded) {
    // The order matters: the values up to Leave belong to the first network, the rest to the
    // second, and the loop splits them by comparing.
    enum class End { Reward, Close, Leave, Finished, Skipped, Failed };
    struct Case {
        End end;
        const char* happened;
    };
    const Case cases[]{{End::Reward, "ok"},   {End::Close, ""},       {End::Leave, "skip"},
                       {End::Finished, "ok"}, {End::Skipped, "skip"}, {End::Failed, ""}};
    for (const Case& test : cases) {
        happened.clear();
        const bool first = test.end <= End::Leave;
        // Just one network has a video in each round, which decides who plays it. Switching off
        // loads as well keeps the first from getting a new one.
        adverts.first.video.loaded = first;
        adverts.first.video.loads = first;
        adverts.second.ready = !first;
        manager->ShowAnyRewardVideoAds([this] { happened += "ok"; },
                                       [this] { happened += "skip"; });
        switch (test.end) {
            case End::Reward: adverts.first.video.Reward(); break;
            case End::Close: adverts.first.video.Close(); break;
            case End::Leave: adverts.first.video.Leave(); break;
            case End::Finished: adverts.second.End(ShowResult::Finished); break;
            case End::Skipped: adverts.second.End(ShowResult::Skipped); break;
            case End::Failed: adverts.second.End(ShowResult::Failed); break;
        }
        // The actions run in this step. A closed or failed video runs neither of them, so the text
        // stays empty.
        game->Step();
        EXPECT_EQ(happened, test.happened) << static_cast<int>(test.end);
    }
}

TEST_F(AdvertManagerTest, ANewRequestReplacesTheActionsAndNothingReadyPlaysNothing) {
    adverts.first.video.loaded = adverts.first.video.loads = false;
    adverts.second.ready = false;
    manager->ShowAnyRewardVideoAds([this] { happened += "none"; }, {});
    EXPECT_FALSE(manager->CheckAny_RewardAvailable());
    EXPECT_EQ(adverts.first.video.shown + adverts.second.shown, 0);

    adverts.second.ready = true;
    manager->ShowQuovaAds([this] { happened += "first"; }, {});
    // Copied, because the next request puts its own answer in this place. Calling the old one then
    // runs the action of the request that came last.
    const auto firstAnswer = adverts.second.answer;
    manager->ShowQuovaAds([this] { happened += "second"; }, {});
    firstAnswer(ShowResult::Finished);
    EXPECT_EQ(happened, "second") << "the earlier caller's action can no longer run";

    // With nothing loaded, the first network's own offer asks for the next video.
    adverts.first.video.loads = true;
    manager->ShowRewardVideoAds({}, {});
    EXPECT_TRUE(manager->CheckAdmob_RewardAvailable());
}

TEST_F(AdvertManagerTest, ASecondManagerDestroysItself) {
    Object& second = world().sceneRoot().AddChild("Second");
    second.Add<AdmobManager>(AdvertServices{adverts.first, adverts.second});
    // Counted before the step in which the second manager would start, so a banner of its own
    // would show up as a difference.
    const std::size_t banners = adverts.first.banners.size();
    game->Step();
    EXPECT_EQ(AdmobManager::Instance(), manager);
    EXPECT_EQ(adverts.first.banners.size(), banners) << "it started nothing";
}

}  // namespace
}  // namespace sugarvane
