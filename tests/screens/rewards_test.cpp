/*
 * Checks the money side of a map: which day of the daily series is due, what a claim pays and
 * shows, and how the coin shops credit and display packs. The fixture builds a game with a map
 * scene put together by hand, and the tests drive popups and managers through their handlers.
 * Player data, preferences and the daily clock are the shared state: a claim writes them, and the
 * labels and the reward popup show the result. Some effects come within the call and others a
 * frame later, so the place of each Play() among the expectations is part of what is tested.
 */
#include <set>

#include <fmt/core.h>

#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/rewards/daily_rewards.h"
#include "screens/rewards/daily_rewards_popup.h"
#include "screens/rewards/reward_show.h"
#include "screens/shop/in_app_manager.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/shop_views.h"
#include "support/player_fixture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

// The result is unwrapped without a check, so callers must pass a readable time; the unreadable
// ones in the cases below go through the preferences instead.
LocalTime At(std::string_view iso) {
    return ParseIsoTime(iso).value();
}

/// A map's scene with its managers, its coin label and its popup canvas, on a wall clock that
/// starts at 2026-12-29 10:00 in a zone an hour ahead of UTC.
class RewardsTest : public PlayerTest {
protected:
    static constexpr const char* kStart = "2026-12-29T10:00:00+01:00";

    RewardsTest() {
        AddDailyRewardsTemplate(catalog);
        AddRewardShowTemplates(catalog);
        AddShopTemplates(catalog);
        StartAt(kStart);
    }

    /// Starts again on the same data folder, with the clock at `iso` and a screen this size.
    void StartAt(std::string_view iso, Vec2 screen = {720, 1280}) {
        // The old game goes before the new one is built, so that two never hold the same data
        // folder at once. What a test kept from the old game, such as a popup or a manager, is
        // dead from here on; only map is set anew below.
        game.reset();
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .resources = resources.path(),
                                      .size = screen,
                                      .seed = 5,
                                      .now = At(iso)});
        game->Step();
        Object& root = world().sceneRoot();
        AddInAppManager(root);
        root.AddChild(kPopupCanvas).Add<Canvas>();
        Object& mapObject = root.AddChild("MapScene");
        map = mapObject.Add<MapScene>();
        // The scene comes from no template, so the opener of the reward popup and the coin label
        // are wired by hand, before the step that gives the scene its first frame.
        map->rewardShowPopup = mapObject.Add<PopupOpener>(MapPopups::kRewardShowing);
        map->coinText = mapObject.AddChild("Coins").Add<Text>("", TextStyle{});
        game->Step();
    }

    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) game->Step();
    }

    Preferences& prefs() { return world().preferences(); }

    // Writes a claim as an earlier session would have left it. Only the preferences change; a
    // clock that already runs has to be told to look again with CheckRewards().
    void StoreClaim(std::string_view time, int day) {
        prefs().SetString(DailyRewards::LAST_REWARD_TIME, std::string(time));
        prefs().SetInt(DailyRewards::LAST_REWARD, day);
    }

    DailyRewards& Clock() { return DailyRewards::instance(world()); }

    // Needs the popup canvas that StartAt() makes. The frame played before the return lets the
    // popup start, so that its cards already hold their states.
    DailyRewardsInterface& OpenDailyRewards() {
        Object* popup = world().Instantiate(MapPopups::kDailyRewards, world().Find(kPopupCanvas));
        Play();
        return *popup->Get<DailyRewardsInterface>();
    }

    /// Each card's state: C collected, A available, N not yet.
    static std::string Cards(const DailyRewardsInterface& popup) {
        // The status is an index into the three letters: 0 gives C, 1 gives A and 2 gives N. A new
        // game thus reads "ANNNNNN", and "CNNNNNN" once its first day is claimed.
        std::string cards;
        for (const auto& card : popup.arrObjDay) {
            cards += "CAN"[int(card->m_pStatus)];
        }
        return cards;
    }

    static bool CountdownShows(const DailyRewardsInterface& popup) {
        return popup.txtTimeDue->object().IsActive();
    }

    // Searches by the name that an instance gets, and yields null while no reward popup is open.
    Object* RewardPopup() { return world().Find(World::InstanceName(MapPopups::kRewardShowing)); }

    /// The item views that show, with their texts: "0:30 Coins 2:x2".
    static std::string ShownItems(const RewardShowController& popup) {
        std::string shown;
        // The number before the colon is the view's place in the array, which follows the reward
        // type: coins 0, ROW 2, COLLUM 3, SWITCH 5. Hidden views are skipped but still counted, so
        // the numbers do not shift.
        for (std::size_t index = 0; index < popup.arrRewardItem.size(); ++index) {
            Object& item = *popup.arrRewardItem[index];
            if (!item.IsActive()) continue;
            shown += fmt::format("{}{}:{}", shown.empty() ? "" : " ", index,
                                 item.Find("Text")->Get<Text>()->text);
        }
        return shown;
    }

    Handle<MapScene> map;
};

// ---- The daily clock.

TEST_F(RewardsTest, TheDayThatIsDueFollowsTheLastClaimAndTheClock) {
    // A due of 0 means that nothing can be claimed yet. lastReward is what the clock makes of the
    // stored day: it falls to 0 when the series is over or the stored time is unreadable.
    struct Case {
        const char* storedTime;
        int storedDay;
        const char* now;
        int due;
        int lastReward;
    };
    // A day is 24 hours, not a change of date: 23:59:59 after a claim nothing is due, and a second
    // later day 2 is. In the row with the clock set back, the claim lies 30 hours ahead of now,
    // and that distance counts as if 30 hours had passed.
    const Case cases[]{
        {"", 0, kStart, 1, 0},  // the first run
        {"2026-12-29T10:00:00.0000000+01:00", 1, "2026-12-30T09:59:59+01:00", 0, 1},
        {"2026-12-29T10:00:00.0000000+01:00", 1, "2026-12-30T10:00:00+01:00", 2, 1},
        // A pause of several days offers only the next day of the series.
        {"2026-12-20T10:00:00.0000000+01:00", 3, kStart, 4, 3},
        // Time zones do not matter, only time: 10:00 at +01:00 is 09:00 UTC.
        {"2026-12-28T09:00:00.0000000Z", 2, kStart, 3, 2},
        {"2026-12-28T09:00:01.0000000Z", 2, kStart, 0, 2},
        // After the last day the series starts again.
        {"2026-12-28T10:00:00.0000000+01:00", 7, kStart, 1, 0},
        // A clock set back by more than a day also counts a day.
        {"2026-12-30T16:00:00.0000000+01:00", 2, kStart, 3, 2},
        // A time that cannot be read counts as no claim at all.
        {"yesterday", 4, kStart, 1, 0},
        {"2026-13-40T10:00:00.0000000+01:00", 4, kStart, 1, 0},
    };
    for (const Case& test : cases) {
        // The rows share one game, so each overwrites both the stored claim and the clock's own
        // time before it asks for a check.
        StoreClaim(test.storedTime, test.storedDay);
        DailyRewards& clock = Clock();
        clock.timer = At(test.now);
        clock.isInitialized = true;
        clock.CheckRewards();
        EXPECT_EQ(clock.availableReward, test.due) << test.storedTime << " at " << test.now;
        EXPECT_EQ(clock.lastReward, test.lastReward) << test.storedTime << " at " << test.now;
    }
}

TEST_F(RewardsTest, TheBadgeOfTheButtonShowsWhileADayIsDue) {
    Object& button = world().sceneRoot().AddChild("DailyReward");
    Object& badge = button.AddChild("Badge");
    badge.SetActive(false);
    // The clock sits on the button here, and Clock() must find this one instead of making a
    // second, or the claim below would leave the badge alone.
    DailyRewards& clock = DailyRewards::AddTo(button);
    Play();
    EXPECT_EQ(&Clock(), &clock);
    EXPECT_EQ(clock.availableReward, 1);
    EXPECT_TRUE(badge.activeSelf()) << "on the first run";

    OpenDailyRewards().OnClaimClick();
    EXPECT_FALSE(badge.activeSelf());
    clock.timer.utc += DailyRewards::kDay;
    clock.CheckRewards();
    EXPECT_TRUE(badge.activeSelf());
}

TEST_F(RewardsTest, AClaimAtTenMakesTheNextDayDueAtTenTheNextDay) {
    DailyRewardsInterface& popup = OpenDailyRewards();
    EXPECT_EQ(Cards(popup), "ANNNNNN");
    EXPECT_FALSE(CountdownShows(popup));

    // Frames have been played since the start, so the clock is put at ten sharp: the stored time
    // and the countdown are compared exactly.
    Clock().timer = At("2026-12-29T10:00:00+01:00");
    popup.OnClaimClick();
    EXPECT_EQ(prefs().GetString(DailyRewards::LAST_REWARD_TIME),
              "2026-12-29T10:00:00.0000000+01:00");
    EXPECT_EQ(prefs().GetInt(DailyRewards::LAST_REWARD), 1);
    EXPECT_EQ(Cards(popup), "CNNNNNN");
    ASSERT_TRUE(CountdownShows(popup));
    Play();
    // A full day reads as 24 hours and does not wrap to zero.
    EXPECT_EQ(popup.txtTimeDue->text, "Return in 24:00:00 to claim your reward");

    // Not at midnight, nor an hour early.
    for (int hour = 0; hour < 23; ++hour) popup.OnAdvanceHourClick();
    // The 23 hours take the clock to about 09:00 on the 30th, past midnight but an hour short of
    // the time of the claim.
    EXPECT_EQ(Cards(popup), "CNNNNNN");
    Clock().timer = At("2026-12-30T09:59:59+01:00");
    Clock().t = 0;
    Play();
    EXPECT_EQ(popup.txtTimeDue->text, "Return in 00:00:01 to claim your reward");

    // The clock runs with the game, a second at a time.
    Play(kFramesPerSecond - 1);
    // Together with the single frame above, kFramesPerSecond frames have passed since the clock
    // was set to a second before ten, and the day is still not due; the very next frame brings it.
    EXPECT_EQ(Cards(popup), "CNNNNNN");
    Play(1);
    EXPECT_EQ(Cards(popup), "CANNNNN");
    EXPECT_FALSE(CountdownShows(popup));

    popup.OnResetClick();
    EXPECT_EQ(Cards(popup), "ANNNNNN");
    EXPECT_FALSE(prefs().HasKey(DailyRewards::LAST_REWARD_TIME));
}

TEST_F(RewardsTest, ADoubleTapOnCollectPaysOnceAndAClaimOfNothingChangesNothing) {
    DailyRewardsInterface& popup = OpenDailyRewards();
    const int coins = data().GetPlayerCoin();
    popup.OnClaimClick();
    // Kept to show that the later calls do not rewrite the time. A claim that paid nothing but
    // stored a new time would put off the next day.
    const std::string claimedAt = prefs().GetString(DailyRewards::LAST_REWARD_TIME);
    Play(kFramesPerSecond);
    popup.OnClaimClick();
    Clock().ClaimPrize(0);
    Play();

    EXPECT_EQ(data().GetPlayerCoin(), coins + Configure::instance->rewards[0]);
    EXPECT_EQ(prefs().GetInt(DailyRewards::LAST_REWARD), 1);
    EXPECT_EQ(prefs().GetString(DailyRewards::LAST_REWARD_TIME), claimedAt);
    EXPECT_EQ(Cards(popup), "CNNNNNN");
    // The reward slots still describe the one real claim; the ignored ones neither cleared nor
    // refilled them.
    EXPECT_EQ(data().eReward_1, RewardType::COINS);
    EXPECT_EQ(data().iRewardNum_1, Configure::instance->rewards[0]);
}

TEST_F(RewardsTest, ADayPaysItsCoinsAndShowsThemOverTheMap) {
    DailyRewardsInterface& popup = OpenDailyRewards();
    popup.OnClaimClick();
    // The claim updates the label within the call, with no frame in between.
    EXPECT_EQ(map->coinText->text, std::to_string(data().GetPlayerCoin()));
    EXPECT_FALSE(RewardPopup()) << "it opens once the frame's work is done";
    Play();
    ASSERT_TRUE(RewardPopup());
    EXPECT_EQ(ShownItems(*RewardPopup()->Get<RewardShowController>()), "0:30 Coins");
}

TEST_F(RewardsTest, TheLastDayAddsTwoDifferentBoostersAndTheSeriesStartsAgain) {
    const int days = DailyRewards::DayCount();
    ASSERT_GE(days, 2);
    DailyRewardsInterface& popup = OpenDailyRewards();
    std::set<std::pair<RewardType, RewardType>> pairs;
    // Each round starts from the same stored state: the day before the last was claimed 25 hours
    // before the start, so the last day is due every time. No frame is played in the loop, so the
    // clock stands still and the reward popup waits until after it.
    for (int claim = 0; claim < 40; ++claim) {
        StoreClaim("2026-12-28T09:00:00.0000000+01:00", days - 1);
        Clock().CheckRewards();
        // The counts stand in the order of the booster types, so that a type less one is its
        // index. SWITCH, the fifth, is counted by GetOvenBreaker().
        const std::array<int, 5> before{data().GetSingleBreaker(), data().GetRowBreaker(),
                                        data().GetColumnBreaker(), data().GetRainbowBreaker(),
                                        data().GetOvenBreaker()};
        const int coins = data().GetPlayerCoin();
        popup.OnClaimClick();

        EXPECT_EQ(data().GetPlayerCoin(), coins + Configure::instance->rewards.back());
        EXPECT_EQ(data().eReward_1, RewardType::COINS);
        const RewardType first = data().eReward_2;
        const RewardType second = data().eReward_3;
        EXPECT_NE(first, second);
        pairs.emplace(first, second);
        std::array<int, 5> gained{};
        for (const auto& [type, amount] :
             {std::pair{first, data().iRewardNum_2}, std::pair{second, data().iRewardNum_3}}) {
            // These two checks must be fatal, because a type outside SINGLE to SWITCH would index
            // outside gained below.
            ASSERT_GE(type, RewardType::SINGLE);
            ASSERT_LE(type, RewardType::SWITCH);
            EXPECT_THAT(amount, testing::AnyOf(1, 2));
            gained[std::size_t(type) - 1] += amount;
        }
        const std::array<int, 5> after{data().GetSingleBreaker(), data().GetRowBreaker(),
                                       data().GetColumnBreaker(), data().GetRainbowBreaker(),
                                       data().GetOvenBreaker()};
        for (std::size_t kind = 0; kind < 5; ++kind) {
            EXPECT_EQ(after[kind], before[kind] + gained[kind]) << "booster " << kind;
        }
        EXPECT_EQ(Cards(popup), std::string(std::size_t(days), 'C'));
    }
    // Five kinds make 10 pairs if their order is ignored and 20 if it counts. More than 10
    // therefore shows that the order of the two slots varies too.
    EXPECT_GT(pairs.size(), 10u) << "the kinds are drawn";

    popup.OnAdvanceDayClick();
    EXPECT_EQ(Cards(popup), "A" + std::string(std::size_t(days - 1), 'N'));
    Play();
    ASSERT_TRUE(RewardPopup());
    // The space after Coins matters: ShownItems() puts one only before a further item, so a popup
    // with nothing but coins would fail.
    EXPECT_THAT(
        ShownItems(*RewardPopup()->Get<RewardShowController>()),
        testing::StartsWith(fmt::format("0:{} Coins ", Configure::instance->rewards.back())));
}

// ---- The reward popup.

TEST_F(RewardsTest, TheRewardPopupShowsOnlyTheSlotsThatHoldSomething) {
    using enum RewardType;
    // slots follows the order in which a reward is filled in, shown the order of the views.
    // SWITCH, COINS, COLLUM in the slots thus reads as coins, column, switch.
    struct Case {
        std::array<std::pair<RewardType, int>, 3> slots;
        const char* shown;
    };
    const Case cases[]{
        {{{{COINS, 30}, {NONE, 0}, {NONE, 0}}}, "0:30 Coins"},
        {{{{NONE, 0}, {ROW, 2}, {NONE, 0}}}, "2:x2"},
        {{{{SWITCH, 1}, {COINS, 150}, {COLLUM, 2}}}, "0:150 Coins 3:x2 5:x1"},
        {{{{NONE, 0}, {NONE, 0}, {NONE, 0}}}, ""},
    };
    for (const Case& test : cases) {
        // The rows share the player's data, so what the last row left is cleared before all three
        // slots are written, the empty ones too.
        data().ResetAllRewardShow();
        data().eShowType = ShowType::GET_REWARD;
        std::tie(data().eReward_1, data().iRewardNum_1) = test.slots[0];
        std::tie(data().eReward_2, data().iRewardNum_2) = test.slots[1];
        std::tie(data().eReward_3, data().iRewardNum_3) = test.slots[2];
        map->rewardShowPopup->OpenPopupOnce();
        Play();
        RewardShowController& popup = *RewardPopup()->Get<RewardShowController>();
        EXPECT_EQ(ShownItems(popup), test.shown);
        EXPECT_EQ(popup.txCongrature->text, *test.shown ? "Congrats you got Reward!" : "");
        EXPECT_TRUE(popup.objCoinsEffect->IsActive());
        EXPECT_FALSE(popup.objGroupPack->IsActive());

        // The popup has to be gone before the next row, since RewardPopup() searches by name and
        // could find the old one.
        popup.OnClick_OK();
        Play(kFramesPerSecond);
        EXPECT_FALSE(RewardPopup()) << "OK closes it";
    }

    // A bought pack uses the same popup with its other group. The coins effect depends on neither
    // group and shows in both cases.
    data().eShowType = ShowType::BOUGHT_PACK;
    map->rewardShowPopup->OpenPopupOnce();
    Play();
    const auto& popup = *RewardPopup()->Get<RewardShowController>();
    EXPECT_FALSE(popup.objGroupReward->IsActive());
    EXPECT_TRUE(popup.objGroupPack->IsActive());
    EXPECT_TRUE(popup.objCoinsEffect->IsActive());
}

// ---- The coin shop.

TEST_F(RewardsTest, ABoughtPackCreditsItsCoinsAtOnceAndTheLabelsAFrameLater) {
    Object* shop = world().Instantiate(kPlayShop, world().Find(kPopupCanvas));
    Play();
    const Text& shopCoins = *shop->Get<UIShopPopupPlay>()->coinAmount;
    InAppManager& store = *InAppManager::instance;

    const Configure& configure = *Configure::instance;
    // 0 and 7 name no pack: they credit nothing, and the selection still ends at 0.
    const std::pair<int, int> cases[]{{3, configure.product3Coin},
                                      {1, configure.product1Coin},
                                      {6, configure.product6Coin},
                                      {0, 0},
                                      {7, 0}};
    for (const auto& [pack, gain] : cases) {
        const int coins = data().GetPlayerCoin();
        const std::string shownBefore = shopCoins.text;
        store.SelectedPack = pack;
        store.PurchaseSuccess();
        EXPECT_EQ(data().GetPlayerCoin(), coins + gain) << "pack " << pack;
        EXPECT_EQ(shopCoins.text, shownBefore) << "pack " << pack;
        Play();
        EXPECT_EQ(shopCoins.text, WithThousands(coins + gain)) << "pack " << pack;
        // As pack 0 credits nothing, a further success without a new choice would add no coins.
        EXPECT_EQ(store.SelectedPack, 0);
    }

    // A pack is chosen so that the failure has something that it could credit.
    store.SelectedPack = 2;
    const int coins = data().GetPlayerCoin();
    store.PurchaseFailed();
    Play();
    EXPECT_EQ(data().GetPlayerCoin(), coins);
    EXPECT_EQ(log.complaints.back(), "[IN-APP MANAGER] Purchase Failed.");

    // Each credit was saved as it was made.
    StartAt(kStart);
    // The new game has only the saved data to go by. shopCoins and store belonged to the old one
    // and must not be used any more.
    EXPECT_EQ(data().GetPlayerCoin(), coins);
}

TEST_F(RewardsTest, OverAMapTheShopRefreshesTheMapsCoinLabel) {
    world().Instantiate(MapPopups::kShop, world().Find(kPopupCanvas));
    Play();
    InAppManager::instance->SelectedPack = 3;
    InAppManager::instance->PurchaseSuccess();
    Play();
    // A new player has no coins, so the total equals the pack's own. The map writes the plain
    // number, while the play scene's shop separates thousands.
    EXPECT_EQ(map->coinText->text, std::to_string(Configure::instance->product3Coin));
}

TEST_F(RewardsTest, PacksShowTheirCoinsAndPricesInDollars) {
    // Both values are set before the shop is made and fills its texts. Products count from 1 and
    // the views from 0, so product 4 is coin[3].
    Configure::instance->product1Price = 0.99f;
    Configure::instance->product4Coin = 1300;
    Object* shop = world().Instantiate(MapPopups::kShop, world().Find(kPopupCanvas));
    Play();
    const UIShopPopupMap& view = *shop->Get<UIShopPopupMap>();
    EXPECT_EQ(view.cost[0]->text, "$0.99");
    EXPECT_EQ(view.coin[3]->text, "1,300");
}

TEST_F(RewardsTest, TheMapShopsTopBarLiesAlongTheTopEdge) {
    // Heights are measured from the middle of the screen, so the top edge lies at half its height:
    // 1440 gives 720, and 1280 gives 640 at either width.
    const std::pair<Vec2, float> cases[]{
        {{720, 1440}, 720}, {{720, 1280}, 640}, {{960, 1280}, 640}};
    for (const auto& [screen, top] : cases) {
        StartAt(kStart, screen);
        Object* shop = world().Instantiate(MapPopups::kShop, world().Find(kPopupCanvas));
        Play();
        EXPECT_THAT(shop->Get<UIShopPopupMap>()->topBar->LocalPosition(), IsAt(0.f, top))
            << screen.x << " x " << screen.y;
    }
}

TEST_F(RewardsTest, ASecondTapOnABuyButtonWithinASecondIsIgnored) {
    std::vector<std::string> notes;
    // The sink holds a reference to notes, so it has to be taken out again before the test ends.
    Log::Redirect([&notes](Log::Level level, std::string_view message) {
        if (level == Log::Level::Info && message.starts_with("okoko")) notes.emplace_back(message);
    });
    world().Instantiate(kPlayShop, world().Find(kPopupCanvas));
    Play();
    ShopManager& shop = *ShopManager::instance;
    const int coins = data().GetPlayerCoin();
    shop.BuyButtonClick(1);
    shop.BuyButtonClick(1);
    Play(kFramesPerSecond - 2);
    // The wait covers the other buttons too: pack 2 is refused kFramesPerSecond - 2 frames after
    // the first tap. Two frames later pack 4 goes through, so a refused tap does not start the
    // wait again.
    shop.BuyButtonClick(2);
    Play(2);
    shop.BuyButtonClick(4);
    Log::Redirect({});
    EXPECT_THAT(notes, testing::ElementsAre("okoko", "okoko4"));
    EXPECT_EQ(data().GetPlayerCoin(), coins) << "no store sells packs yet";
}

// ---- The economy.

TEST_F(RewardsTest, TheFirstDaysCoinsBuyTheFirstBoosterThatALevelOffers) {
    // Ties two separate settings together: with a purse of 0, the first day must pay at least the
    // price of a single breaker, or a new player's first claim would not buy one.
    const Configure& configure = *Configure::instance;
    EXPECT_EQ(data().GetPlayerCoin(), 0) << "a new player's coins";
    EXPECT_GE(configure.rewards.front(), configure.singleBreakerCost1);
}

}  // namespace
}  // namespace sugarvane
