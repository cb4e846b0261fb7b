/*
 * Covers the choice of boosters before a level, on a bare map, and the buying of one inside a
 * level, in a whole game. The popup on the map reads its level from LevelLoader and the player's
 * stock and coins from GameData, and writes what is switched on into Configure, where the level
 * later finds it. A booster that is owned is merely switched; with none owned a tap opens the
 * shop, and a purchase switches the booster on. Most taps go through the pointer, and a handler is
 * called directly where a test wants a press that the screen might not let through.
 */
#include "app/contents.h"
#include "app/managers.h"
#include "board/board.h"
#include "board/booster.h"
#include "board/level_loader.h"
#include "core/player/game_data.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "drive/inspect.h"
#include "drive/session.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/scene_names.h"
#include "screens/flow/transition.h"
#include "screens/level_start/booster_popup.h"
#include "screens/level_start/level_popup.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/play/play_scene.h"
#include "screens/play/result_popups.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"
#include "support/advert_fixture.h"
#include "support/bare_map.h"
#include "support/game_analytics_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

/// The shop of that template, while it is open.
UIBoosterPopup* OpenShop(const World& world, const char* path) {
    // An open popup carries its template's instance name, as in "BeginBooster1Popup(Clone)"; once
    // closed it is not found and the result is null.
    Object* found = world.Find(World::InstanceName(path));
    return found ? found->Get<UIBoosterPopup>() : nullptr;
}

/// Taps the widget whose path ends with `name`, through the pointer, as a player would.
void TapOn(Headless& game, std::string_view name) {
    Session(game).Tap(FindTapPoint(game.world(), name));
}

/// A map with nothing on it but its controller, its coin label and the canvas for popups.
Catalog MapContents() {
    Catalog catalog = GameContents();
    catalog.firstScene = "Map";
    catalog.scenes["Map"] = [](Object& scene) {
        // The level popup's opener is added here because Open() uses it in place of tapping a
        // level on the map.
        MapScene& map = AddBareMap(scene);
        map.levelPopup = map.object().Add<PopupOpener>(MapPopups::kLevel);
    };
    return catalog;
}

// Runs the level popup on a bare map with real templates, recording sounds, analytics and adverts,
// so that a test can tell what a tap set off beyond the screen.
class LevelPopupTest : public WorldTest {
protected:
    LevelPopupTest() : WorldTest(MapContents()) {
        // Keeps what follows the first slash of the path. A path without one is kept whole,
        // because npos + 1 wraps to 0.
        game.audio().onEffect = [this](std::string_view path) {
            events.emplace_back(path.substr(path.find('/') + 1));
        };
        // The scene must be open before objects are added to it.
        Play(2);
        analytics = &Add("Analytics").Add<FakeGameAnalytics>();
        GameAnalytics::instance = *analytics;
        // Its videos are always ready.
        manager = &adverts.Install(world.sceneRoot());
        Play();
    }

    static GameData& data() { return *GameData::instance; }
    static Configure& configure() { return *Configure::instance; }

    /// Opens the popup of a level whose first target is the score, as the map would.
    UILevelPopup& Open(int level) {
        // Filled by hand in place of a level file. Clear() comes first so that no target of an
        // earlier call is left; number 3 is never set and stands for an empty slot.
        LevelLoader& loader = *LevelLoader::instance;
        loader.Clear();
        loader.level = level;
        loader.targetText = "Collect 20 red cookies!";
        loader.SetTarget(1, {TARGET_TYPE::SCORE, 5000, 0});
        loader.SetTarget(2, {TARGET_TYPE::COOKIE, 20, 5});
        loader.SetTarget(4, {TARGET_TYPE::WAFFLE, 12, 0});
        MapScene::Instance->levelPopup->OpenPopup(true);
        Play(40);
        // Drops the sounds made by opening, so the next call reports just what the test itself
        // does.
        Happened();
        // The reference is good until this popup closes; a test that opens another must take the
        // new one.
        return *world.Find("LevelPopup(Clone)")->Get<UILevelPopup>();
    }

    void Tap(std::string_view name) { TapOn(game, name); }
    UIBoosterPopup* Shop(const char* path) const { return OpenShop(world, path); }

    static bool Shown(const Handle<Object>& object) { return object && object->IsActive(); }
    // The number sits inside its badge, so the parent is what gets hidden; the text can still be
    // read then.
    static bool BadgeShown(const UILevelPopup::BeginSlot& slot) {
        return slot.number->object().parent()->IsActive();
    }

    const LogCapture log;
    // In the map's scene, which the first frame opens.
    FakeGameAnalytics* analytics = nullptr;
    AdvertFixture adverts;
    AdmobManager* manager = nullptr;
};

TEST_F(LevelPopupTest, TheHeadingShowsTheLevelItsStarsAndItsTargetsButNoScore) {
    // Saved with two stars, so the third must stay dark.
    data().SaveLevelStatistics(12, 2000, 2);
    const UILevelPopup& popup = Open(12);
    EXPECT_EQ(popup.levelText->text, "Level 12");
    EXPECT_EQ(popup.targetText->text, "Collect 20 red cookies!");
    EXPECT_TRUE(Shown(popup.star1->object()) && Shown(popup.star2->object()));
    EXPECT_FALSE(Shown(popup.star3->object()));

    const TarGetBeginLevel& targets =
        *world.Find("LevelPopup(Clone)")->GetAllInBranch<TarGetBeginLevel>()[0];
    // Slot 1 is hidden because its target is the score, slot 3 because it has none; the others
    // keep their own places and do not move up.
    const std::tuple<int, bool, const char*> slots[]{
        {1, false, ""}, {2, true, "20"}, {3, false, ""}, {4, true, "12"}};
    for (const auto& [number, shown, amount] : slots) {
        const TargetSlots::Slot slot = targets.SlotOf(number);
        EXPECT_EQ(Shown(*slot.icon->object().parent()), shown) << number;
        if (shown) {
            EXPECT_EQ(slot.amount->text, amount) << number;
        }
    }
}

TEST_F(LevelPopupTest, EachBoosterIsOfferedFromItsLevelAndALockedOneIgnoresTaps) {
    // One of each is owned, so a locked slot that reads "0" shows the lock at work and not an
    // empty stock.
    data().SaveBeginFiveMoves(1);
    data().SaveBeginRainbow(1);
    data().SaveBeginBombBreaker(1);
    // An "o" marks a slot on offer, by position. Level 9 is one short of the first unlock, and 10,
    // 20 and 23 are the levels at which one more opens.
    const std::tuple<int, const char*> cases[]{{9, "---"}, {10, "o--"}, {20, "oo-"}, {23, "ooo"}};
    for (const auto& [level, offered] : cases) {
        UILevelPopup& popup = Open(level);
        for (int number = 1; number <= 3; ++number) {
            const UILevelPopup::BeginSlot& slot = *popup.SlotOf(number);
            const bool available = offered[number - 1] == 'o';
            EXPECT_EQ(slot.avaialbe, available) << level << " " << number;
            EXPECT_EQ(Shown(slot.locked), !available) << level << " " << number;
            EXPECT_EQ(BadgeShown(slot), available) << level << " " << number;
            EXPECT_EQ(slot.number->text, available ? "1" : "0");
            // What follows concerns locked slots; an open one is not tapped here, since that would
            // switch its booster on.
            if (available) continue;
            const char* unlock[]{"10", "20", "23"};
            EXPECT_EQ(slot.lockedText->text, std::string("Require\nLevel ") + unlock[number - 1]);
            Tap("Begin" + std::to_string(number));
            EXPECT_EQ(Happened(), "") << "a locked slot is silent";
        }
        // Neither opening the popup nor tapping a locked slot may choose a booster.
        EXPECT_FALSE(configure().beginFiveMoves || configure().beginRainbow ||
                     configure().beginBombBreaker);
        // Removed without the closing animation, and gone a frame later, so that the next Open()
        // finds its own popup under the same name.
        popup.object().Destroy();
        Play();
    }
}

TEST_F(LevelPopupTest, AnOwnedBoosterTurnsOnAndOffAndCostsNothing) {
    data().SaveBeginRainbow(3);
    data().SavePlayerCoin(100);
    // Level 25 is past the last unlock at 23, so no slot is locked.
    UILevelPopup& popup = Open(25);
    const UILevelPopup::BeginSlot& slot = popup.slot2;
    EXPECT_FALSE(Shown(slot.add));

    Tap("Begin2");
    EXPECT_EQ(Happened(), "buttonClick");
    EXPECT_TRUE(configure().beginRainbow);
    EXPECT_TRUE(Shown(slot.tick));
    EXPECT_FALSE(BadgeShown(slot));

    Tap("Begin2");
    EXPECT_FALSE(configure().beginRainbow);
    EXPECT_FALSE(Shown(slot.tick));
    EXPECT_TRUE(BadgeShown(slot));
    // Still three: switching on is a choice, and the stock is not touched by it.
    EXPECT_EQ(data().GetBeginRainbow(), 3);
    EXPECT_EQ(data().GetPlayerCoin(), 100);
    EXPECT_FALSE(world.Find("BeginBooster2Popup(Clone)"));
}

TEST_F(LevelPopupTest, WithNoneOwnedTheShopOpensAndAPurchaseSwitchesTheBoosterOn) {
    data().SavePlayerCoin(100);
    UILevelPopup& popup = Open(12);
    EXPECT_EQ(popup.slot1.number->text, "0");
    EXPECT_TRUE(Shown(popup.slot1.add));

    Tap("Begin1");
    UIBoosterPopup* shop = Shop(MapPopups::kBeginBooster1);
    ASSERT_TRUE(shop);
    // Opening the shop is not yet a choice; the booster comes on with the purchase.
    EXPECT_FALSE(configure().beginFiveMoves);
    // The shop must have finished opening before its buttons are tapped.
    Play(40);
    EXPECT_EQ(shop->cost1->text, "40");
    EXPECT_EQ(shop->cost2->text, "90");
    EXPECT_EQ(shop->scriptNumberCoin->txtNumber->text, "100");
    Happened();

    // The first package costs 40, so 100 coins become 60. One tap pays, stocks the booster,
    // switches it on and updates the slot and the label on the map, all before another frame is
    // played here.
    Tap("BtnBuy1");
    EXPECT_EQ(data().GetPlayerCoin(), 60);
    EXPECT_EQ(data().GetBeginFiveMoves(), configure().package1Amount);
    EXPECT_TRUE(configure().beginFiveMoves);
    EXPECT_TRUE(Shown(popup.slot1.tick));
    EXPECT_FALSE(Shown(popup.slot1.add));
    EXPECT_EQ(popup.slot1.number->text, "2");
    EXPECT_EQ(MapScene::Instance->coinText->text, "60");
    EXPECT_EQ(Happened(), "coinPay buttonClick");
    // The report gives the coins held before the purchase, 100, and not the 60 left.
    EXPECT_THAT(analytics->designs,
                testing::ElementsAre(
                    "BUY_ITEM:BeginFiveMoves:CUR_LEVEL_12:CUR_COIN_100:AMOUNT_2_SUB_40_COIN"));

    // The shop closes by itself after a purchase and leaves the level popup below it open.
    Play(40);
    EXPECT_FALSE(world.Find("BeginBooster1Popup(Clone)"));
    EXPECT_TRUE(world.Find("LevelPopup(Clone)"));
}

TEST_F(LevelPopupTest, ADoubleTapPaysOnceAndTooFewCoinsChangeNothing) {
    // Enough for the package at 40 but not for the one at 90, so the first button is live and the
    // second grey.
    data().SavePlayerCoin(50);
    Open(12);
    Tap("Begin1");
    Play(40);
    UIBoosterPopup& shop = *Shop(MapPopups::kBeginBooster1);
    const auto live = [&shop] {
        return std::pair{shop.buy1->object().Get<Button>()->interactable,
                         shop.buy2->object().Get<Button>()->interactable};
    };
    EXPECT_EQ(live(), std::pair(true, false)) << "what the coins do not cover is grey";

    // Called directly, past the grey button, to show that the purchase itself checks the coins.
    shop.BuyButtonClick(2);
    EXPECT_EQ(data().GetPlayerCoin(), 50);
    EXPECT_EQ(data().GetBeginFiveMoves(), 0);
    EXPECT_FALSE(configure().beginFiveMoves);
    EXPECT_TRUE(analytics->designs.empty());
    Play(40);
    EXPECT_TRUE(Shop(MapPopups::kBeginBooster1)) << "the shop stays open";

    // Every tap locks the buttons for a second, whatever came of it.
    data().SavePlayerCoin(130);
    // A frame lets the buttons follow the new amount of coins.
    Play();
    EXPECT_EQ(live(), std::pair(true, true));
    // The buttons look live, yet 41 frames after the refused tap the lock still holds, so it is
    // separate from `interactable`.
    shop.BuyButtonClick(2);
    EXPECT_EQ(data().GetPlayerCoin(), 130);
    // Now 62 frames have passed since the tap that locked the shop. The tap ignored in between did
    // not start the second anew, or the next one would be ignored too.
    Play(21);
    // The first of the two pays 90 and leaves 40; the second falls within the new lock, so there
    // is one purchase and one report.
    shop.BuyButtonClick(2);
    shop.BuyButtonClick(2);
    EXPECT_EQ(data().GetPlayerCoin(), 40);
    EXPECT_EQ(data().GetBeginFiveMoves(), configure().package2Amount);
    EXPECT_EQ(analytics->designs.size(), 1u);
}

TEST_F(LevelPopupTest, ReopeningClearsTheChoicesButKeepsAGiftWon) {
    data().SaveBeginFiveMoves(1);
    UILevelPopup& first = Open(12);
    Tap("Begin1");
    EXPECT_TRUE(configure().beginFiveMoves);
    Happened();

    Tap("Gift");
    EXPECT_EQ(Happened(), "buttonClick");
    ASSERT_EQ(adverts.first.video.shown, 1);
    // Left early, the video gives nothing: the gift stays at 0 and the slot keeps its icon, so it
    // can be tried again.
    adverts.first.video.Leave();
    Play();
    EXPECT_EQ(configure().beginGiftVideo, 0);
    EXPECT_TRUE(first.objIconGift->Get<Image>()->enabled());
    Tap("Gift");
    ASSERT_EQ(adverts.first.video.shown, 2);
    adverts.first.video.Reward();
    Play();
    // Which gift comes out is not fixed, so the test accepts 1 to 3 and compares everything later
    // with the number drawn.
    const int gift = configure().beginGiftVideo;
    ASSERT_GE(gift, 1);
    ASSERT_LE(gift, 3);

    // Used on both popups, so the reopened one must look just as the first did after the win: one
    // picture, the tick, and no icon.
    const auto showsGift = [gift](const UILevelPopup& popup) {
        const std::array pictures{popup.objGift1, popup.objGift2, popup.objGift3};
        for (int number = 1; number <= 3; ++number) {
            EXPECT_EQ(Shown(pictures[number - 1]), number == gift) << number;
        }
        EXPECT_FALSE(popup.objIconGift->Get<Image>()->enabled());
        EXPECT_TRUE(Shown(popup.objTickGift));
    };
    showsGift(first);
    Tap("BtnClose");
    Play(40);
    EXPECT_FALSE(world.Find("LevelPopup(Clone)"));

    // A new popup, not the old one shown again: the booster chosen before is off, while the gift
    // is read back from Configure.
    const UILevelPopup& second = Open(12);
    EXPECT_FALSE(configure().beginFiveMoves);
    EXPECT_TRUE(Shown(second.objGiftSlot));
    EXPECT_FALSE(Shown(second.slot1.tick));
    EXPECT_EQ(configure().beginGiftVideo, gift);
    showsGift(second);
    // The tap still clicks, but the count of videos shown stays at 2.
    Tap("Gift");
    EXPECT_EQ(Happened(), "buttonClick");
    EXPECT_EQ(adverts.first.video.shown, 2) << "a gift won is not offered again";
}

TEST_F(LevelPopupTest, WithoutAdvertsTheGiftIsNotOfferedButAGiftWonStillShows) {
    // With the manager gone there is no video to offer, so the slot is hidden.
    manager->object().Destroy();
    Play();
    EXPECT_FALSE(Shown(Open(12).objGiftSlot));
    Tap("BtnClose");
    Play(40);
    // Set as if won earlier; the slot then shows the gift and needs no advert for it.
    configure().beginGiftVideo = 2;
    EXPECT_TRUE(Shown(Open(12).objGiftSlot));
}

TEST_F(LevelPopupTest, PlayFadesToTheLevelAndReportsEachBonusOnce) {
    data().SaveBeginFiveMoves(1);
    data().SaveBeginRainbow(1);
    // Put in place before the popup opens, as a gift kept from an earlier visit would be.
    configure().beginGiftVideo = 3;
    UILevelPopup& popup = Open(25);
    Tap("Begin1");
    Tap("Begin2");
    Tap("BtnPlay");
    EXPECT_TRUE(Transition::m_canvas.IfLiving());
    // A second press during the fade, made directly because a tap might not get through. It adds
    // nothing to the three reports below.
    popup.PlayButtonClick();
    // The order is the popup's own: the rainbow comes first although the five moves were tapped
    // first.
    EXPECT_THAT(analytics->designs,
                testing::ElementsAre("Use_Begin_Rainbow:Level_25", "Use_Begin_Five_Moves:Level_25",
                                     "Use_Gift_Bonus:Level_25"));
    EXPECT_EQ(data().GetBeginFiveMoves(), 1) << "the level spends them when it begins";
}

TEST_F(LevelPopupTest, EveryPopupClosesAndTakesItsDimmingAlong) {
    // Shops that belong to a level are opened from the map as well, since their closing does not
    // depend on a board.
    for (const char* path :
         {MapPopups::kLevel, MapPopups::kBeginBooster1, MapPopups::kBeginBooster2,
          MapPopups::kBeginBooster3, PlayPopups::kSingleBooster, PlayPopups::kColumnBooster,
          PlayPopups::kRowBooster, PlayPopups::kRainbowBooster, PlayPopups::kOvenBooster}) {
        ASSERT_TRUE(MapScene::Instance->object().Add<PopupOpener>(path).OpenPopup(false)) << path;
        Play(40);
        Tap("BtnClose");
        // Both the popup and its dimming must be gone before the next turn, where "BtnClose" has
        // to lead to the new popup.
        Play(40);
        EXPECT_FALSE(world.Find(World::InstanceName(path))) << path;
        EXPECT_FALSE(world.Find("PopupBackground")) << path;
    }
}

// ---- In a level.

Catalog PlayContents() {
    Catalog catalog = GameContents();
    // A plain popup in place of the real panel, so that no adverts are needed. In the world it is
    // named "FreeCoinByVideo(Clone)", without the folder of its path.
    catalog.templates["Test/FreeCoinByVideo"] = [](Object& top) { Kit::MakePopup(top); };
    return catalog;
}

// Starts the whole game and enters a level, because the shop here acts on a running board: it
// halts the board's input and arms the booster on it.
class ShopInPlayTest : public testing::Test {
protected:
    ShopInPlayTest() {
        Play(5 * kFramesPerSecond);
        PlayLevel(world, 9999);
        // Steps until the board can be played, but gives up after ten seconds of game time, so a
        // test has to check Ready() before it relies on the board.
        for (int frame = 0; frame < 10 * kFramesPerSecond && !Ready(); ++frame) game.Step();
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) game.Step();
    }
    // False without a board. With one, the popup flag must be set, input accepted and nothing
    // still moving, or a tap on a booster could come too early.
    static bool Ready() {
        const Board* board = Board::Instance.get();
        return board && board->m_bIsOpenTargetPopup && board->TakesInput() && board->IsAtRest();
    }
    void Tap(std::string_view name) { TapOn(game, name); }
    UIBoosterPopup* Shop(const char* path) const { return OpenShop(world, path); }
    static Board& board() { return *Board::Instance; }
    static GameData& data() { return *GameData::instance; }

    const LogCapture log;
    const TempFolder folder;
    const Catalog contents = PlayContents();
    // Uses `contents` and `folder`, so both are declared before it, and `world` after it. The
    // fixed seed gives the same run each time.
    Headless game{contents, {.dataDir = folder.path(), .seed = 3}};
    World& world = game.world();
};

TEST_F(ShopInPlayTest, ABoosterBoughtInALevelIsArmedAndTheBoardWaitsForTheFinger) {
    ASSERT_TRUE(Ready());
    // Swaps the board's opener for the plain popup above before a refused purchase calls on it.
    board().freeVideoCoinsPopup = board().object().Add<PopupOpener>("Test/FreeCoinByVideo");
    data().SavePlayerCoin(20);

    // Closed without buying, the shop gives the board back.
    Tap("Row Booster");
    ASSERT_TRUE(Shop(PlayPopups::kRowBooster));
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    Play(40);
    Tap("BtnClose");
    // Checked without another frame: the board is free as soon as the shop is told to close, not
    // when its animation ends.
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    Play(40);

    Tap("Single Booster");
    UIBoosterPopup& shop = *Shop(PlayPopups::kSingleBooster);
    Play(40);
    // The package costs 30 and there are 20 coins, so nothing is bought, the shop stays, and the
    // board goes on waiting for it.
    shop.BuyButtonClick(1);
    EXPECT_TRUE(world.Find("FreeCoinByVideo(Clone)")) << "too few coins: free coins are offered";
    EXPECT_EQ(data().GetPlayerCoin(), 20);
    EXPECT_EQ(data().GetSingleBreaker(), 0);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);

    world.Find("FreeCoinByVideo(Clone)")->Destroy();
    data().SavePlayerCoin(100);
    // The refused press locked the buttons for a second, which must pass before the next one
    // counts.
    Play(kFramesPerSecond);
    // 100 - 30 leaves 70. The purchase also arms the booster and ends the wait for the shop, so
    // the next touch on the board can use it.
    shop.BuyButtonClick(1);
    EXPECT_EQ(data().GetPlayerCoin(), 70);
    EXPECT_EQ(data().GetSingleBreaker(), Configure::instance->package1Amount);
    EXPECT_EQ(board().booster, BOOSTER_TYPE::SINGLE_BREAKER);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    const Booster::Slot& slot = Booster::instance->singleBooster;
    EXPECT_EQ(slot.amount->text, "2");
    // The plus marks an empty stock, so it goes once there are two to use.
    EXPECT_FALSE(slot.plus->activeSelf());
    Play(40);
    EXPECT_FALSE(Shop(PlayPopups::kSingleBooster));
    EXPECT_FALSE(world.Find("PopupBackground"));
}

}  // namespace
}  // namespace sugarvane
