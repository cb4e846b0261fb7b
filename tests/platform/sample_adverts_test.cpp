#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "drive/inspect.h"
#include "drive/session.h"
#include "engine/draw/canvas.h"
#include "engine/scene/catalog.h"
#include "engine/scene/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/first_network_stand_in.h"
#include "platform/headless.h"
#include "platform/sample_advert_screen.h"
#include "platform/second_network_stand_in.h"
#include "services/advert_manager.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using namespace std::chrono_literals;

/// Nowhere: the stand-ins only ask whether there is a server, and never call it.
constexpr const char* kServer = "http://127.0.0.1:9";

/// What the networks said, from whichever thread they said it on.
class Heard {
public:
    void operator()(std::string event) {
        const std::lock_guard lock(mutex_);
        // Joined with spaces, so that one comparison checks which events came, how often and in
        // what order.
        events_ += (events_.empty() ? "" : " ") + event;
        ++count_;
        offMainLoop_ = offMainLoop_ || std::this_thread::get_id() != mainLoop_;
        onMainLoop_ = onMainLoop_ || std::this_thread::get_id() == mainLoop_;
    }

    /// Forgets what was heard, once the networks that told it are gone.
    void Clear() {
        const std::lock_guard lock(mutex_);
        events_.clear();
        count_ = 0;
        offMainLoop_ = onMainLoop_ = false;
    }

    // The function keeps a pointer to this object, which therefore has to outlive the networks
    // that hold it.
    std::function<void()> Of(std::string event) {
        return [this, event] { (*this)(event); };
    }

    std::string events() {
        const std::lock_guard lock(mutex_);
        return events_;
    }
    int count() {
        const std::lock_guard lock(mutex_);
        return count_;
    }
    bool offMainLoop() {
        const std::lock_guard lock(mutex_);
        return offMainLoop_;
    }
    bool onMainLoop() {
        const std::lock_guard lock(mutex_);
        return onMainLoop_;
    }

private:
    std::mutex mutex_;
    std::string events_;
    int count_ = 0;
    // The thread that builds this object counts as the main loop: in the fixture that is the
    // test's thread, which also steps the game.
    std::thread::id mainLoop_ = std::this_thread::get_id();
    bool offMainLoop_ = false;
    bool onMainLoop_ = false;
};

/// What the game under the adverts hears, frame by frame.
struct GameBeneath : Component {
    int presses = 0;
    int backs = 0;
    void OnFrame() override {
        presses += world().input().pressed();
        backs += world().input().backPressed();
    }
};

/// Both stand-ins in a windowless world, reachable unless the test says otherwise.
class SampleAdvertsTest : public testing::Test {
protected:
    void Start(std::vector<std::string> settings = {}, bool reachable = true) {
        // Destroys the game of an earlier call first, so a test can go through several cases; the
        // two pointers are set anew with it.
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .server = reachable ? kServer : "",
                                      .settings = std::move(settings)});
        game->Step();
        Object& networks = world().sceneRoot().AddChild("Networks");
        first = &networks.Add<FirstNetworkStandIn>();
        second = &networks.Add<SecondNetworkStandIn>();
    }

    World& world() { return game->world(); }

    void Play(int frames = 1) {
        for (int i = 0; i < frames; ++i) game->Step();
    }
    Session session() { return Session(*game); }

    /// Plays on until `done`, leaving the network's thread a moment to answer in. False when it
    /// is still not done after a minute of game time.
    bool PlayUntil(const std::function<bool()>& done) {
        // Frames go by much faster than real time, so without the pauses the minute of game time
        // could be over before the network's thread had its turn.
        for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) {
            if (done()) return true;
            game->Step();
            if (frame % 10 == 0) std::this_thread::sleep_for(1ms);
        }
        // One more look, for what the last step brought about.
        return done();
    }

    bool Shows(std::string_view name) { return world().Find(name) != nullptr; }

    void Tap(std::string_view name) { session().Tap(FindTapPoint(world(), name)); }

    /// The rewarded video, with every handler telling `heard`.
    RewardBasedVideoAd& Video() {
        RewardBasedVideoAd& video = first->RewardVideo();
        video.onAdLoaded = heard.Of("loaded");
        video.onAdFailedToLoad = [this](const std::string&) { heard("failed"); };
        video.onAdRewarded = heard.Of("rewarded");
        video.onAdClosed = heard.Of("closed");
        video.onAdLeavingApplication = heard.Of("left");
        return video;
    }

    /// A loaded rewarded video.
    RewardBasedVideoAd& LoadedVideo() {
        RewardBasedVideoAd& video = Video();
        video.LoadAd({}, "sample-rewarded-video");
        // Not an ASSERT, which can only be used in a function that returns nothing.
        EXPECT_TRUE(PlayUntil([&] { return video.IsLoaded(); }));
        return video;
    }

    LogCapture log;
    // Declared before `game`, so it is still there while the networks and their handlers are
    // destroyed.
    Heard heard;
    TempFolder folder;
    Catalog catalog{"Empty", {{"Empty", [](Object&) {}}}, {}};
    std::optional<Headless> game;
    FirstNetworkStandIn* first = nullptr;
    SecondNetworkStandIn* second = nullptr;
};

TEST_F(SampleAdvertsTest, ALoadTakesASecondOfGameTimeAndSucceedsOnlyWhileTheNetworkIsThere) {
    // A load fails in two ways: by the setting, with the network reachable, and by the network
    // being out of reach. Both have to look the same to the game.
    const std::tuple<std::vector<std::string>, bool, bool> cases[]{
        {{}, true, true},
        {{"sampleAdsFirstNetwork=fails"}, true, false},
        {{}, false, false},
    };
    for (const auto& [settings, reachable, loads] : cases) {
        SCOPED_TRACE(testing::Message() << "reachable " << reachable);
        Start(settings, reachable);
        // Only after `Start`, when the networks of the case before can no longer add to it.
        heard.Clear();
        RewardBasedVideoAd& video = Video();
        const std::shared_ptr<BannerView> banner =
            first->CreateBanner("sample-banner", AdSize::Banner, AdPosition::Bottom);
        banner->onAdLoaded = heard.Of("banner loaded");
        banner->onAdFailedToLoad = [this](const std::string&) { heard("banner failed"); };
        // Has no handlers, so only two events are expected below; its load is checked by
        // `IsLoaded` alone.
        const std::shared_ptr<InterstitialAd> interstitial =
            first->CreateInterstitial("sample-interstitial");

        video.LoadAd({}, "sample-rewarded-video");
        banner->LoadAd({});
        interstitial->LoadAd({});
        // Nine tenths of the second that a load takes.
        Play(kFramesPerSecond * 9 / 10);
        EXPECT_EQ(heard.events(), "") << "too early";

        EXPECT_TRUE(PlayUntil([&] { return heard.count() == 2; }));
        EXPECT_EQ(heard.events(), loads ? "loaded banner loaded" : "failed banner failed");
        EXPECT_TRUE(heard.offMainLoop());
        EXPECT_FALSE(heard.onMainLoop());
        EXPECT_EQ(video.IsLoaded(), loads);
        EXPECT_EQ(interstitial->IsLoaded(), loads);
    }
}

TEST_F(SampleAdvertsTest, AShownBannerKeepsItsStripFreeOfTheGame) {
    Start();
    const std::shared_ptr<BannerView> banner =
        first->CreateBanner("sample-banner", AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd({});
    // Called before the load is done, and yet remembered: the banner appears by itself once it has
    // loaded.
    banner->Show();
    EXPECT_FALSE(Shows("SampleBanner")) << "not before it has loaded";
    // The strip is 720 * 50 / 320 = 112.5 pixels high, which leaves the game 1167.5 of 1280.
    EXPECT_TRUE(PlayUntil([&] { return Shows("SampleBanner"); }));
    // A standard banner is 50 points of a screen 320 points wide.
    EXPECT_EQ(world().gameArea(), (Rect{{0, 0}, {720, 1280 - 720 * 50 / 320.f}}));

    // The area is given back within the call, while the banner's object goes with the next step.
    banner->Hide();
    EXPECT_EQ(world().gameArea(), (Rect{{0, 0}, {720, 1280}})) << "at once";
    game->Step();
    EXPECT_FALSE(Shows("SampleBanner"));
}

TEST_F(SampleAdvertsTest, BannersAreAsHighAsTheirSizeMeansOnTheScreen) {
    // A point is a 320th of the width; a smart banner is 32, 50 or 90 points by the height.
    const std::tuple<AdSize, Vec2, float> cases[]{
        {AdSize::Banner, {1080, 1920}, 168.75f},    {AdSize::SmartBanner, {1080, 2160}, 168.75f},
        {AdSize::SmartBanner, {720, 1700}, 202.5f}, {AdSize::SmartBanner, {1280, 720}, 128},
        {AdSize::Leaderboard, {640, 1136}, 180},
    };
    for (const auto& [size, screen, height] : cases) {
        EXPECT_FLOAT_EQ(SampleAdvertScreen::BannerHeight(size, screen), height)
            << screen.x << " x " << screen.y;
    }
}

TEST_F(SampleAdvertsTest, AFullScreenAdvertOpensWhenShownAndClosesAtAnyTap) {
    Start();
    const std::shared_ptr<InterstitialAd> interstitial =
        first->CreateInterstitial("sample-interstitial");
    interstitial->onAdOpening = heard.Of("opening");
    interstitial->onAdClosed = heard.Of("closed");
    // Unlike a banner's, this early call is not made up for after the load, so `Show` is called
    // again below.
    interstitial->Show();
    game->Step();
    EXPECT_FALSE(Shows("SampleInterstitial")) << "not before it has loaded";

    interstitial->LoadAd({});
    ASSERT_TRUE(PlayUntil([&] { return interstitial->IsLoaded(); }));
    interstitial->Show();
    // Showing uses up the load at once, before the advert has opened, so a second `Show` would
    // need a new load.
    EXPECT_FALSE(interstitial->IsLoaded()) << "one showing a load";
    EXPECT_TRUE(PlayUntil([&] { return heard.events() == "opening"; }));
    EXPECT_TRUE(Shows("SampleInterstitial"));

    // A spot near the corner, away from any button, to show that the whole screen takes the tap.
    session().Tap({30, 1250});
    EXPECT_TRUE(PlayUntil([&] { return heard.events() == "opening closed"; }));
    EXPECT_TRUE(heard.offMainLoop());
    Play(kFramesPerSecond);
    EXPECT_FALSE(Shows("SampleInterstitial"));
}

TEST_F(SampleAdvertsTest, EachWayThatAVideoEndsIsReportedAsItsNetworkDoes) {
    enum class Network { First, Second };
    enum class Ending { Countdown, SkipButton, AtOnce };
    // The first network reports a reward and the closing as two events, and a skipped video only
    // as closed. The second gives a single result for each showing.
    const std::tuple<Network, const char*, Ending, const char*> cases[]{
        {Network::First, "watch", Ending::Countdown, "rewarded closed"},
        {Network::First, "watch", Ending::SkipButton, "closed"},
        {Network::First, "leave", Ending::AtOnce, "left closed"},
        {Network::Second, "watch", Ending::Countdown, "finished"},
        {Network::Second, "watch", Ending::SkipButton, "skipped"},
        {Network::Second, "fail", Ending::AtOnce, "failed"},
    };
    for (const auto& [network, videoEnd, ending, reported] : cases) {
        SCOPED_TRACE(reported);
        Start({std::string("sampleAdsVideoEnd=") + videoEnd});
        heard.Clear();
        if (network == Network::First) {
            LoadedVideo().Show();
        } else {
            second->Initialize("sample-game", false);
            // No load is asked for: this network gets its video ready by itself after
            // `Initialize`.
            ASSERT_TRUE(PlayUntil([&] { return second->IsReady("rewardedVideo"); }));
            second->Show("rewardedVideo", [this](ShowResult result) {
                heard(result == ShowResult::Finished  ? "finished"
                      : result == ShowResult::Skipped ? "skipped"
                                                      : "failed");
            });
        }
        // Holds "loaded" for the first network and nothing for the second, so the expected text
        // below is built on top of it.
        const std::string before = heard.events();
        if (ending != Ending::AtOnce) {
            // The video is on the screen only after a step, and its countdown then starts at 5.
            game->Step();
            ASSERT_TRUE(Shows("SampleVideo"));
            EXPECT_THAT(world().Find("SampleVideo/Card/Panel/Countdown")->Get<Text>()->text,
                        testing::HasSubstr("5"));
            if (ending == Ending::SkipButton) Tap("BtnSkipAd");
            if (ending == Ending::Countdown) {
                // 4.9 of the 5 seconds: a reward this early would be a mistake.
                Play(kFramesPerSecond * 49 / 10);
                EXPECT_EQ(heard.events(), before) << "before the countdown's end";
            }
        }
        const std::string expected = (before.empty() ? "" : before + " ") + reported;
        // The whole text has to match, so a reward on a skipped video or a wrong order would fail
        // here.
        EXPECT_TRUE(PlayUntil([&] { return heard.events() == expected; })) << heard.events();
        Play(kFramesPerSecond);
        EXPECT_FALSE(Shows("SampleVideo"));
    }
}

TEST_F(SampleAdvertsTest, NothingReachesTheGameUnderAVideo) {
    Start();
    Object& canvas = world().sceneRoot().AddChild("GameCanvas");
    canvas.Add<Canvas>();
    int clicks = 0;
    // One button is in the middle of the 720 by 1280 screen, at pixel 360, 640. The other is 300
    // to the left and 560 down, around 60, 1200; being 100 high it reaches from 1150 to 1250, so
    // the tap at 60, 1220 hits it.
    for (const Vec2 at : {Vec2{0, 0}, Vec2{-300, -560}}) {
        canvas.AddChild("GameButton")
            .At(at)
            .Sized({100, 100})
            .Add<Button>()
            .onClick.Connect(canvas, [&clicks] { ++clicks; });
    }
    // Reads the input directly instead of through a button, so it would notice a press that the
    // video merely covered.
    GameBeneath& beneath = world().sceneRoot().AddChild("Beneath").Add<GameBeneath>();

    LoadedVideo().Show();
    game->Step();
    // Both taps land on a button of the game, and neither is on the video's skip button, which is
    // still needed below.
    for (const Vec2 pixel : {Vec2{360, 640}, Vec2{60, 1220}}) session().Tap(pixel);
    session().PressBack();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(beneath.presses, 0);
    EXPECT_EQ(beneath.backs, 0);

    Tap("BtnSkipAd");
    Play(kFramesPerSecond);
    EXPECT_FALSE(Shows("SampleVideo"));
    // The same tap and the same key as before now arrive, which shows that the zeros above were
    // the video's doing.
    session().Tap({60, 1220});
    session().PressBack();
    EXPECT_EQ(clicks, 1) << "the game's again once the video is over";
    EXPECT_EQ(beneath.presses, 1);
    EXPECT_EQ(beneath.backs, 1);
}

/// The facade over the real first network: every event comes from the network's thread, and only
/// the main loop acts on it. Run under ThreadSanitizer by the "thread" preset.
TEST_F(SampleAdvertsTest, TheFacadeActsOnTheNetworksEventsOnTheMainLoop) {
    Start();
    AdmobManager& manager = world()
                                .sceneRoot()
                                .AddChild("AdmobManager")
                                .Add<AdmobManager>(AdvertServices{*first, *second});
    game->Step();
    // Nothing here asks for a load: the manager does so by itself for both kinds of advert.
    ASSERT_TRUE(PlayUntil([&] { return manager.CheckAdmob_RewardAvailable(); }));
    ASSERT_TRUE(PlayUntil([&] { return manager.CheckAdmobFull_Available(); }));

    manager.ShowInterstitialAds(ShowAdsMenu::FreeCoin);
    // The advert has to be on the screen before the tap can find it by name.
    game->Step();
    Tap("SampleInterstitial");
    Play(kFramesPerSecond);
    EXPECT_FALSE(Shows("SampleInterstitial"));

    manager.ShowRewardVideoAds(heard.Of("paid"), heard.Of("lost"));
    // Nobody taps, so the video runs to the end of its countdown and pays. The text must be "paid"
    // alone, without "lost" from the closing that follows the reward.
    EXPECT_TRUE(PlayUntil([&] { return heard.events() == "paid"; })) << heard.events();
    // The reverse of what the bare network does: the manager passes its events over to the main
    // loop before it calls back.
    EXPECT_TRUE(heard.onMainLoop());
    EXPECT_FALSE(heard.offMainLoop());
    EXPECT_TRUE(PlayUntil([&] { return manager.CheckAdmob_RewardAvailable(); }))
        << "the next video loads";
}

}  // namespace
}  // namespace sugarvane
