/*
 * Plays the fortune wheel in a headless game and checks its free-turn clock, the badge on the map,
 * and that a turn pays its award once. The fixture starts a game at a fixed local time on a
 * temporary folder, so a second start finds what the first one stored. A typical test sets the
 * stamp or the coins, opens the popup, turns the wheel and compares the holdings from before with
 * those after. The popup is found by name, so one is closed before the next is opened.
 */
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/managers.h"
#include "core/player/boosters.h"
#include "core/player/game_data.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "engine/data/preferences.h"
#include "engine/draw/canvas.h"
#include "engine/scene/catalog.h"
#include "engine/widgets/text.h"
#include "platform/headless.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/wheel/fortune_wheel_manager.h"
#include "screens/wheel/lucky_spin_button.h"
#include "screens/wheel/wheel_popup.h"
#include "services/advert_manager.h"
#include "support/advert_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using namespace std::chrono_literals;
using FreeTurnClock::Ticks;
using enum LUCKY_SPIN_REWARDS;

const LocalTime kStart = *ParseIsoTime("2026-03-01T09:30:00+01:00");

/// Just what the wheel needs of a map: its coin label, its popups, and the lucky-spin button.
void BuildMap(Object& scene) {
    AddManagers(scene);
    scene.AddChild(kPopupCanvas).Add<Canvas>();
    Object& map = scene.AddChild("MapScene");
    MapScene& controller = map.Add<MapScene>();
    controller.coinText = map.AddChild("Coins").Add<Text>("", TextStyle{});
    controller.luckySpinPopup = map.Add<PopupOpener>(MapPopups::kLuckySpin);
    Object& button = scene.AddChild("LuckySpin");
    // The badge starts hidden, so a test that finds it shown knows the button switched it on.
    button.AddChild("Face").AddChild("Badge").SetActive(false);
    button.Add<LuckySprinButton>();
}

Catalog WheelContents() {
    Catalog catalog{"Map", {{"Map", BuildMap}}, {}};
    AddWheelTemplates(catalog);
    return catalog;
}

/// What each award gives: coins, or two boosters of one kind.
struct Gain {
    int coins;
    // Spelled as in kBoosterCountFields. It must not be null, since After reads its first
    // character to tell a booster from a coin award.
    const char* booster;
};

const std::map<LUCKY_SPIN_REWARDS, Gain> kGains{
    {FIVE_COINS_REWARD, {5, ""}},
    {TEN_COINS_REWARD, {10, ""}},
    {TWENTY_COINS_REWARD, {20, ""}},
    {THIRTY_COINS_REWARD, {30, ""}},
    {SINGLE_BREAKER_REWARD, {0, "singleBreaker"}},
    {ROW_BREAKER_REWARD, {0, "rowBreaker"}},
    {COL_BREAKER_REWARD, {0, "columnBreaker"}},
    {RAINBOW_BREAKER_REWARD, {0, "rainbowBreaker"}},
    {OVEN_BREAKER_REWARD, {0, "ovenBreaker"}},
    {BEGIN_FIVE_MOVE_REWARD, {0, "beginFiveMoves"}},
    {BEGIN_RAINBOW_REWARD, {0, "beginRainbow"}},
    {BEGIN_BOMB_BREAKER_REWARD, {0, "beginBombBreaker"}},
};

using Holdings = std::map<std::string, int>;

/// The holdings after a turn of this price that won this award.
Holdings After(Holdings held, LUCKY_SPIN_REWARDS award, int price) {
    const Gain& gain = kGains.at(award);
    // The price comes off whatever the award is: 100 coins, a price of 25 and THIRTY_COINS_REWARD
    // leave 105, while a booster award leaves 75.
    held["coins"] += gain.coins - price;
    // A misspelled booster name would add a new key here, and the comparison with Held would then
    // fail.
    if (*gain.booster) held[gain.booster] += 2;
    return held;
}

class WheelTest : public testing::Test {
protected:
    WheelTest() { Start(); }

    /// Starts the game, again on the same data after a quit.
    void Start() {
        // The old game is destroyed before the new one is built on the same folder. References
        // into its world are dead from here on.
        game.reset();
        game.emplace(catalog, Options{.dataDir = folder.path(), .now = kStart});
        game->Step();
    }

    World& world() { return game->world(); }
    Preferences& prefs() { return world().preferences(); }
    static GameData& data() { return *GameData::instance; }

    void PlayFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) game->Step();
    }
    // Adding a half before the cut rounds to the nearest frame: a product of 53.9 or 54.2 plays 54
    // frames.
    void PlaySeconds(float seconds) { PlayFrames(int(seconds * kFramesPerSecond + 0.5f)); }

    Ticks Now() { return FreeTurnClock::Now(world()); }
    void SetStamp(Ticks stamp) { FreeTurnClock::WriteStamp(prefs(), stamp); }
    std::optional<Ticks> Stamp() { return FreeTurnClock::ReadStamp(prefs()); }

    /// The popup, before its first frame.
    FortuneWheelManager& Open() {
        // No frame has passed when the wheel is returned, so a test can still replace its sectors,
        // or read a countdown that is exact to the second.
        MapScene::Instance->luckySpinPopup->OpenPopup(false);
        return *Wheel();
    }

    FortuneWheelManager* Wheel() {
        Object* popup = world().Find("LuckySpinPopup(Clone)");
        return popup ? popup->Get<FortuneWheelManager>() : nullptr;
    }

    void Close(FortuneWheelManager& wheel) {
        wheel.object().Get<Popup>()->CloseNoSound();
        // Leaves time for the popup to go. A failed assertion below returns from Close alone, and
        // the test itself goes on.
        PlaySeconds(0.6f);
        ASSERT_FALSE(Wheel());
    }

    /// The turn buttons that show, as "free paid video idle" with the hidden ones left out.
    static std::string Buttons(const FortuneWheelManager& wheel) {
        std::string shown;
        for (const auto& [button, name] : {std::pair{wheel.FreeTurnButton, "free"},
                                           {wheel.PaidTurnButton, "paid"},
                                           {wheel.WatchVideoTurnButton, "video"},
                                           {wheel.IdleTurnButton, "idle"}}) {
            if (button->IsActive()) shown += shown.empty() ? name : fmt::format(" {}", name);
        }
        return shown;
    }

    static std::string Countdown(const FortuneWheelManager& wheel) {
        return wheel.NextFreeTurnTimerText->text;
    }

    static Holdings Held() {
        Holdings held{{"coins", data().GetPlayerCoin()}};
        for (const BoosterCountField& field : kBoosterCountFields) {
            held[field.name] = data().Get(field.count);
        }
        return held;
    }

    std::string MapCoins() { return MapScene::Instance->coinText->text; }
    Object& Badge() { return *world().Find("LuckySpin")->Find("Face/Badge"); }

    /// Its videos are always ready, and always watched to the end.
    FakeVideo& InstallAdverts() {
        adverts.first.video.paysAtOnce = true;
        adverts.Install(world().sceneRoot());
        PlayFrames(1);
        return adverts.first.video;
    }

    LogCapture log;
    AdvertFixture adverts;
    TempFolder folder;
    Catalog catalog = WheelContents();
    // Declared last, so it is destroyed first, while the folder, the catalog and the adverts still
    // exist.
    std::optional<Headless> game;
};

// ---- The free turn and its clock.

TEST_F(WheelTest, TheFirstOpeningOffersAFreeTurnAndTheFirstVisitShowsTheBadge) {
    EXPECT_TRUE(Badge().activeSelf());
    EXPECT_EQ(prefs().GetInt(FreeTurnClock::FIRST_CHECK_LUCKY), 1);

    FortuneWheelManager& wheel = Open();
    // With nothing stored, opening writes a stamp seven days back, well past the 24-hour wait, so
    // the first turn is free.
    EXPECT_EQ(Stamp(), Now() - 7 * 24h);
    PlayFrames(1);
    EXPECT_EQ(Countdown(wheel), "  Ready!");
    EXPECT_EQ(Buttons(wheel), "free");

    wheel.TurnWheelButtonClick();
    EXPECT_EQ(Stamp(), Now());
    EXPECT_EQ(Buttons(wheel), "idle");
    PlaySeconds(1.1f);
    EXPECT_FALSE(Badge().activeSelf());
    EXPECT_TRUE(log.complaints.empty());
}

TEST_F(WheelTest, AfterAFreeTurnEachVideoBringsTheNextSixHoursCloser) {
    FortuneWheelManager& wheel = Open();
    InstallAdverts();
    PlayFrames(1);
    wheel.TurnWheelForFree();
    // The videos watched since the row before, and the countdown then. Each takes six hours off:
    // 24 hours less a moment shows 23:59:59, one video leaves 17:59:59, three leave 05:59:59, and
    // the fourth makes the turn due.
    const std::tuple<int, const char*> steps[]{
        {0, "  23:59:59"}, {1, "  17:59:59"}, {2, "  05:59:59"}, {1, "  Ready!"}};
    for (const auto& [videos, shown] : steps) {
        // One video at a time: each pays in the frame after it.
        for (int video = 0; video < videos; ++video) {
            wheel.OnClick_BtnWatchVideoForNextFreeTurn();
            PlayFrames(1);
        }
        PlayFrames(1);
        EXPECT_EQ(Countdown(wheel), shown) << videos;
    }
    EXPECT_TRUE(wheel.isFreeTurnAvailable());
    // The turn is due already, but the wheel is only a few frames into its spin, and the free
    // button waits for it to stop.
    PlaySeconds(FortuneWheelManager::kSpinSeconds);
    EXPECT_EQ(Buttons(wheel), "free");
}

TEST_F(WheelTest, AVideoThatEndsAfterTheWheelClosedStillBringsTheFreeTurnCloserOnce) {
    FakeVideo& video = InstallAdverts();
    // The video now stays open until Reward is called, which leaves time to close the wheel first.
    video.paysAtOnce = false;
    const Ticks turn = Now();
    SetStamp(turn);
    FortuneWheelManager& wheel = Open();
    PlayFrames(1);
    wheel.OnClick_BtnWatchVideoForNextFreeTurn();
    ASSERT_EQ(video.shown, 1);
    Close(wheel);
    video.Reward();
    video.Reward();  // the network reports it again
    PlayFrames(1);
    EXPECT_EQ(Stamp(), turn - 6h);
}

TEST_F(WheelTest, TheCountdownCountsTheWholeTimeLeftAndShowsOnlyItsHoursMinutesAndSeconds) {
    // The stamp's distance from now, the text, and whether a free turn is due. The time left is 24
    // hours plus that distance: 26:03:04 ahead leaves 50:03:04, and the two whole days drop out of
    // the text, giving 02:03:04.
    const std::tuple<Ticks, const char*, bool> cases[]{
        {-24h, "  Ready!", true},
        {-30h, "  Ready!", true},
        {-24h + 1s, "  00:00:01", false},
        {0s, "  00:00:00", false},  // a whole day left is not a free turn
        {2h, "  02:00:00", false},  // the clock was set back
        {26h + 3min + 4s, "  02:03:04", false}};
    for (const auto& [fromNow, shown, due] : cases) {
        SetStamp(Now() + fromNow);
        FortuneWheelManager& wheel = Open();
        EXPECT_EQ(Countdown(wheel), shown) << shown;
        EXPECT_EQ(wheel.isFreeTurnAvailable(), due) << shown;
        EXPECT_EQ(Buttons(wheel), due ? "free" : "idle") << shown;
        Close(wheel);
    }
}

TEST_F(WheelTest, AStoredTimeThatCannotBeReadCountsAsMissing) {
    // A word, a trailing space, a minus sign and a number too big for 64 bits are all refused, and
    // so is the last number, although it would fit.
    for (const char* stored :
         {"", "noon", "12 ", "-1", "99999999999999999999", "3155378976000000000"}) {
        prefs().SetString(FreeTurnClock::LAST_FREE_TURN_TIME_NAME, stored);
        FortuneWheelManager& wheel = Open();
        EXPECT_EQ(Stamp(), Now() - 7 * 24h) << stored;
        EXPECT_TRUE(wheel.isFreeTurnAvailable()) << stored;
        Close(wheel);
    }
    prefs().SetInt(FreeTurnClock::LAST_FREE_TURN_TIME_NAME, 5);
    EXPECT_TRUE(Open().isFreeTurnAvailable());
}

TEST_F(WheelTest, TheBadgeShowsExactlyWhenTheWheelWouldGiveAFreeTurn) {
    LuckySprinButton& button = *world().Find("LuckySpin")->Get<LuckySprinButton>();
    struct Case {
        std::optional<Ticks> fromNow;  ///< Else `stored` is stored, or nothing when it is empty.
        const char* stored;
        bool shows;
    };
    // Distances count from the moment the badge looks: a second past 24 hours shows it, ten
    // seconds short does not, and neither does a stamp in the future.
    const Case cases[]{{{}, "", true},        {{}, "noon", true},      {{}, "-5", true},
                       {-24h - 1s, "", true}, {-24h + 10s, "", false}, {0s, "", false},
                       {3h, "", false},       {-50h, "", true}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& check = cases[index];
        prefs().DeleteKey(FreeTurnClock::LAST_FREE_TURN_TIME_NAME);
        if (check.fromNow) {
            SetStamp(Now() + *check.fromNow + 1s);  // the badge looks a second later
        } else if (*check.stored) {
            prefs().SetString(FreeTurnClock::LAST_FREE_TURN_TIME_NAME, check.stored);
        }
        // Starts from the wrong state, so the expected one can only come from the check.
        Badge().SetActive(!check.shows);
        button.CheckNotification();
        PlaySeconds(0.9f);
        EXPECT_EQ(Badge().activeSelf(), !check.shows) << index;
        PlaySeconds(0.2f);
        EXPECT_EQ(Badge().activeSelf(), check.shows) << index;
    }
}

// ---- Turns and awards.

TEST_F(WheelTest, EachRestAngleShowsItsOwnSectorUnderThePointer) {
    std::set<int> sectors;
    for (const float angle : FortuneWheelManager::_sectorsAngles) {
        // 1800 is five whole rounds and drops out, and fmod keeps the minus sign: an angle of 330
        // gives -2130, then -330, which is sector 1.
        sectors.insert(FortuneWheelManager::SectorAtAngle(std::fmod(-(angle + 1800), 360.f)));
    }
    EXPECT_EQ(sectors.size(), 12u);
    EXPECT_EQ(FortuneWheelManager::SectorAtAngle(0), 0);
    EXPECT_EQ(FortuneWheelManager::SectorAtAngle(-330), 1);
    EXPECT_EQ(FortuneWheelManager::SectorAtAngle(-30), 11);
}

TEST_F(WheelTest, EveryTurnGivesTheAwardThatStopsUnderThePointer) {
    // Thirty turns at 25 cost 750, so the coins last even if no turn wins any.
    data().SavePlayerCoin(1000);
    SetStamp(Now());
    FortuneWheelManager& wheel = Open();
    PlayFrames(1);
    // Finds the highest award from world positions, without SectorAtAngle, so the two check each
    // other. The objects count from Sector1, the result from 0.
    const auto topmost = [&wheel] {
        int top = -1;
        float highest = -1e9f;
        for (int sector = 0; sector < 12; ++sector) {
            const Object& award = *wheel.Circle->Find(fmt::format("Sector{}/Award", sector + 1));
            if (award.WorldPosition().y > highest) {
                top = sector;
                highest = award.WorldPosition().y;
            }
        }
        return top;
    };
    EXPECT_EQ(topmost(), 0);
    std::set<int> seen;
    for (int turn = 0; turn < 30; ++turn) {
        const Holdings before = Held();
        wheel.TurnWheelButtonClick();
        PlaySeconds(FortuneWheelManager::kSpinSeconds + 0.1f);
        const int top = topmost();
        seen.insert(top);
        EXPECT_EQ(top, FortuneWheelManager::SectorAtAngle(wheel._startAngle));
        EXPECT_EQ(Held(), After(before, wheel.Sectors[std::size_t(top)], 25)) << turn;
    }
    EXPECT_GT(seen.size(), 8u);
}

TEST_F(WheelTest, EachAwardGoesToTheStoredHoldingsAndOnlyCoinsCountOnTheLabels) {
    data().SavePlayerCoin(100);
    for (const auto& [award, gain] : kGains) {
        prefs().DeleteKey(FreeTurnClock::LAST_FREE_TURN_TIME_NAME);
        FortuneWheelManager& wheel = Open();
        // With one award in every sector, the result does not depend on the draw.
        wheel.Sectors.fill(award);
        PlayFrames(1);
        MapScene::Instance->coinText->text = "map";
        // Coins won elsewhere while the popup is open are kept.
        data().SavePlayerCoin(data().GetPlayerCoin() + 7);
        const Holdings before = Held();
        // A booster award must leave this text as it is; a coin award brings it to the stored
        // total, the seven coins included.
        const std::string label = wheel.CurrentCoinsText->text;

        wheel.TurnWheelButtonClick();
        EXPECT_EQ(Held(), After(before, award, 0));
        PlaySeconds(FortuneWheelManager::kSpinSeconds + 0.6f);
        // The same expectation as right after the click: the end of the spin must not pay a second
        // time.
        EXPECT_EQ(Held(), After(before, award, 0));
        EXPECT_EQ(wheel.txNumberReward->text, fmt::format("+{}", gain.coins ? gain.coins : 2));
        EXPECT_TRUE(wheel.objGroupReward->IsActive());
        const std::string coins = std::to_string(data().GetPlayerCoin());
        EXPECT_EQ(wheel.CurrentCoinsText->text, gain.coins ? coins : label);
        EXPECT_EQ(MapCoins(), gain.coins ? coins : "map");
        PlaySeconds(3);
        EXPECT_FALSE(wheel.objGroupReward->IsActive());
        Close(wheel);
    }
}

TEST_F(WheelTest, APaidTurnTakesItsPriceAtOnceAndOnlyWhenTheCoinsCoverIt) {
    SetStamp(Now());
    FakeVideo& video = InstallAdverts();
    // The coins, whether a video is ready, and the buttons expected. 24 is one short of the price,
    // and there the video button stays away too, even with a video ready.
    const std::tuple<int, bool, const char*> cases[]{{24, true, "idle"},
                                                     {25, false, "paid"},
                                                     {25, true, "paid video"},
                                                     {300, true, "paid video"}};
    for (const auto& [coins, ready, buttons] : cases) {
        data().SavePlayerCoin(coins);
        video.loads = video.loaded = ready;
        FortuneWheelManager& wheel = Open();
        wheel.Sectors.fill(ROW_BREAKER_REWARD);
        PlayFrames(1);
        EXPECT_EQ(Buttons(wheel), buttons) << coins;
        const Holdings before = Held();
        wheel.TurnWheelButtonClick();
        const bool paid = coins >= 25;
        EXPECT_EQ(Held(), paid ? After(before, ROW_BREAKER_REWARD, 25) : before) << coins;
        EXPECT_EQ(wheel.DeltaCoinsText->object().IsActive(), paid);
        if (paid) {
            EXPECT_EQ(MapCoins(), std::to_string(coins - 25));
        }
        PlaySeconds(1.1f);
        EXPECT_FALSE(wheel.DeltaCoinsText->object().IsActive());
        EXPECT_EQ(wheel.CurrentCoinsText->text, std::to_string(paid ? coins - 25 : coins));
        Close(wheel);
    }
}

// ---- A turn that was taken always gives its award, once.

TEST_F(WheelTest, NoTurnStartsWhileTheWheelTurns) {
    // Enough for a paid turn, so a refusal below comes from the spin and not from a lack of coins.
    data().SavePlayerCoin(100);
    FortuneWheelManager& wheel = Open();
    wheel.Sectors.fill(TEN_COINS_REWARD);
    PlayFrames(1);
    const Holdings before = Held();
    wheel.TurnWheelButtonClick();
    PlaySeconds(1);
    // The free turn falls due again while the wheel turns.
    wheel.ResetLucky();
    PlayFrames(1);
    EXPECT_EQ(Buttons(wheel), "idle");
    // The button's own call and both direct ones must be refused; one let through would change the
    // holdings.
    wheel.TurnWheelButtonClick();
    wheel.TurnWheelForCoins();
    wheel.TurnWheelForFree();
    EXPECT_EQ(Held(), After(before, TEN_COINS_REWARD, 0));
    PlaySeconds(3.1f);
    EXPECT_EQ(Held(), After(before, TEN_COINS_REWARD, 0));
    EXPECT_EQ(wheel.txNumberReward->text, "+10");
    EXPECT_EQ(Buttons(wheel), "free");
}

TEST_F(WheelTest, ClosingThePopupWhileTheWheelTurnsKeepsTheAward) {
    for (const bool free : {true, false}) {
        data().SavePlayerCoin(100);
        // The free round leaves a fresh stamp behind, so the second round is a paid one: 100 less
        // 25 plus 30 is 105, against 130 for the free round.
        if (free) prefs().DeleteKey(FreeTurnClock::LAST_FREE_TURN_TIME_NAME);
        FortuneWheelManager& wheel = Open();
        wheel.Sectors.fill(THIRTY_COINS_REWARD);
        PlayFrames(1);
        const Holdings before = Held();
        wheel.TurnWheelButtonClick();
        PlaySeconds(1);
        Close(wheel);
        // Plays on past the end of the spin, so a second payment would show up.
        PlaySeconds(4);
        const Holdings after = After(before, THIRTY_COINS_REWARD, free ? 0 : 25);
        EXPECT_EQ(Held(), after) << free;
        EXPECT_EQ(MapCoins(), std::to_string(after.at("coins"))) << free;
    }
}

TEST_F(WheelTest, QuittingWhileTheWheelTurnsKeepsTheAwardAndTheTurn) {
    for (const bool free : {true, false}) {
        data().SavePlayerCoin(100);
        if (!free) SetStamp(Now());
        FortuneWheelManager& wheel = Open();
        wheel.Sectors.fill(free ? RAINBOW_BREAKER_REWARD : FIVE_COINS_REWARD);
        PlayFrames(1);
        // Worked out before the click, since the click already changes the holdings. The free
        // round expects two rainbow breakers more, the paid one 100 - 25 + 5 = 80 coins.
        const Holdings after = After(Held(), wheel.Sectors[0], free ? 0 : 25);
        wheel.TurnWheelButtonClick();
        const std::optional<Ticks> stamp = Stamp();
        PlaySeconds(1);
        world().Quit();
        Start();
        EXPECT_EQ(Held(), after) << free;
        EXPECT_EQ(Stamp(), stamp) << free;
    }
}

}  // namespace
}  // namespace sugarvane
