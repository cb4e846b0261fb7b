/*
 * Tests the play screen from its parts up to the whole scene: the top bar, the target slots, the
 * pause menu, and a run from the splash into a level. The bar and the slots are built by hand and
 * their handles wired in the fixtures, so each test can call a method and step frames to watch the
 * result. The pause test needs a real board, because the menu depends on the board's state. The
 * last test uses the game's full contents instead. Many values are animated, so what is shown and
 * what is stored can differ for a while, and the tests look at both.
 */
#include "app/contents.h"
#include "board/level_loader.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/scene_names.h"
#include "screens/play/play_menus.h"
#include "screens/play/play_scene.h"
#include "screens/play/target_slots.h"
#include "screens/play/top_bar.h"
#include "support/board_fixture.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

// The picture is made once and shared, because Gold tells a gold mark by comparing its sprite with
// this very one.
const Sprite& GoldStar() {
    static const Sprite gold = std::make_shared<Picture>(BlankBitmap({2, 2}));
    return gold;
}

// The bar takes a mark's gold look from the first template. The second is an empty object, so the
// bar can ask for the explosion without anything being drawn.
Catalog TopBarTemplates() {
    Catalog catalog;
    catalog.templates[Configure::ProgressGoldStar()] = [](Object& star) {
        star.Add<SpriteView>(GoldStar());
    };
    catalog.templates[Configure::RingExplosion()] = [](Object&) {};
    return catalog;
}

class TopBarTest : public WorldTest {
protected:
    TopBarTest() : WorldTest(TopBarTemplates()) {
        Object& bar = Add("Top");
        top.scoreText = bar.AddChild("Score").Add<Text>("0", TextStyle{});
        Object& moves = bar.AddChild("Moves");
        top.movesText = moves.Add<Text>("0", TextStyle{});
        moves.Add<descreamove>();
        top.progess = bar.AddChild("Fill").Add<Image>();
        for (Handle<Image>* mark : {&top.progressStar1, &top.progressStar2, &top.progressStar3}) {
            *mark = bar.AddChild("Star").Add<Image>();
        }
        // The emitters must not start by themselves, or Sparkling would report stars that no score
        // has earned.
        for (Handle<ParticleEmitter>* sparkle : {&top.GetStar1, &top.GetStar2, &top.GetStar3}) {
            *sparkle = bar.AddChild("Sparkle").Add<ParticleEmitter>(
                ParticleStyle{.count = 3, .playOnEnable = false});
        }
        Play();
    }

    std::string Score() const { return top.scoreText->text; }
    std::string Moves() const { return top.movesText->text; }
    // The tween is looked up by name on the moves text, so renaming it in the bar would make this
    // false for good.
    bool Punched() const { return Tween::IsRunning(top.movesText->object(), "Punch"); }
    void PlaySeconds(float seconds) { Play(int(seconds * kFramesPerSecond + 0.5f)); }

    /// Which marks are gold, as "GG-".
    std::string Gold() const {
        std::string marks;
        for (const auto& mark : {top.progressStar1, top.progressStar2, top.progressStar3}) {
            marks += mark->sprite == GoldStar() ? 'G' : '-';
        }
        return marks;
    }

    std::string Sparkling() const {
        std::string marks;
        for (const auto& sparkle : {top.GetStar1, top.GetStar2, top.GetStar3}) {
            marks += sparkle->IsPlaying() ? '*' : '-';
        }
        return marks;
    }

    // This runs after the base class is ready and before the constructor's body, which already
    // fills in the handles.
    UITop& top = Add("UITop").Add<UITop>();
};

TEST_F(TopBarTest, TheLevelIsWrittenInFourDigitsAtLeast) {
    // Short numbers are padded with zeros to the width asked for, and longer ones are not cut.
    const std::tuple<int, const char*> cases[]{
        {7, "0007"}, {12, "0012"}, {1234, "1234"}, {12345, "12345"}};
    for (const auto& [level, shown] : cases) EXPECT_EQ(UITop::LevelConvertString(level, 4), shown);
}

TEST_F(TopBarTest, TheScoreCountsUpInHalfASecondAndTheLastCallHasTheLastWord) {
    top.UpdateScoreAmount(1000);
    EXPECT_EQ(Score(), "0");
    PlaySeconds(0.25f);
    // Half the time gives about half the score; the margin of 40 allows for the steps between
    // frames.
    EXPECT_NEAR(std::stoi(Score()), 500, 40);
    PlaySeconds(0.3f);
    EXPECT_EQ(Score(), "1000");
    EXPECT_EQ(top.start, 1000);

    // The second count starts 0.1 seconds into the first. At 0.55 the first has ended and stored
    // 1500, while the second is about nine tenths done and already shows more than that. At 0.65
    // the second has ended too, so 2000 stays in both places.
    top.UpdateScoreAmount(1500);
    PlaySeconds(0.1f);
    top.UpdateScoreAmount(2000);
    PlaySeconds(0.45f);
    EXPECT_EQ(top.start, 1500);
    EXPECT_GT(std::stoi(Score()), 1500);
    PlaySeconds(0.1f);
    EXPECT_EQ(Score(), "2000");
    EXPECT_EQ(top.start, 2000);
}

TEST_F(TopBarTest, EachStarMarkTurnsGoldOnceInOrderHalfASecondAfterItsSparkle) {
    top.star1 = 1000;
    top.star2 = 2000;
    top.star3 = 3000;
    // 2500 passes two stars in one step, 2600 must not greet them again, 3100 adds the third, and
    // falling to 500 takes no gold away.
    const std::tuple<int, const char*, const char*> steps[]{
        {2500, "**-", "GG-"}, {2600, "---", "GG-"}, {3100, "--*", "GGG"}, {500, "---", "GGG"}};
    for (const auto& [score, sparkling, gold] : steps) {
        const std::string before = Gold();
        // The sparkle of the step before has to end first, or it would be counted for this score.
        Play(40);
        top.UpdateProgressBar(score);
        EXPECT_EQ(Sparkling(), sparkling) << score;
        // The mark is still unchanged after 0.45 seconds and gold after 0.55, which encloses the
        // delay of half a second.
        PlaySeconds(0.45f);
        EXPECT_EQ(Gold(), before) << score;
        PlaySeconds(0.1f);
        EXPECT_EQ(Gold(), gold) << score;
    }
    EXPECT_TRUE(top.greeting1 && top.greeting2 && top.greeting3);
}

TEST_F(TopBarTest, TheBarFillsTowardTheThirdStarAndStopsFull) {
    top.star3 = 3000;
    // 4500 of 3000 keeps a progress of 1.5 while the picture stops at 1. The drop to 600 shows
    // that the fill can also go back.
    const std::tuple<int, float, float> cases[]{
        {1500, 0.5f, 0.5f}, {4500, 1.5f, 1}, {600, 0.2f, 0.2f}};
    for (const auto& [score, progress, fill] : cases) {
        top.UpdateProgressBar(score);
        EXPECT_FLOAT_EQ(top.progress, progress);
        PlaySeconds(0.55f);
        EXPECT_FLOAT_EQ(top.progess->fillAmount(), fill) << score;
    }
}

TEST_F(TopBarTest, MovesNeverGoBelowNoneAndPunchOnlyWhenSomeAreLeft) {
    enum class Call { Decrease, DecreaseWithRing, FiveMore };
    // Taking the last move shows 0 without a punch, and a move taken with the ring does not punch
    // at this point either. FiveMore sets the count to five instead of adding to it, so 9 becomes
    // 5.
    const std::tuple<int, Call, const char*, bool> cases[]{
        {2, Call::Decrease, "1", true},  {1, Call::Decrease, "0", false},
        {0, Call::Decrease, "0", false}, {2, Call::DecreaseWithRing, "1", false},
        {0, Call::FiveMore, "5", false}, {9, Call::FiveMore, "5", false}};
    for (const auto& [moves, call, shown, punched] : cases) {
        top.moves = moves;
        // A punch from the case before must have ended, or Punched would still see it.
        Play(70);
        if (call == Call::FiveMore) {
            top.Set5Moves();
        } else {
            top.DecreaseMoves(call == Call::DecreaseWithRing);
        }
        EXPECT_EQ(Moves(), shown) << moves;
        EXPECT_EQ(top.ShownMoves(), std::stoi(shown));
        EXPECT_EQ(Punched(), punched) << moves;
    }
}

TEST_F(TopBarTest, ExtraMovesCountUpAndPunchAtOnce) {
    top.moves = 3;
    top.InsCrease(true);
    EXPECT_TRUE(Punched());
    // The text starts from the old count and climbs to 8, while the punch is already running.
    EXPECT_EQ(Moves(), "3");
    PlaySeconds(0.25f);
    EXPECT_THAT(std::stoi(Moves()), testing::AllOf(testing::Gt(3), testing::Lt(8)));
    PlaySeconds(0.3f);
    EXPECT_EQ(Moves(), "8");
    EXPECT_EQ(top.moves, 8);
}

// ---- The targets.

class TargetSlotsTest : public WorldTest {
protected:
    TargetSlotsTest() {
        // Build gives the slots their objects but no amounts, so what they show comes from this
        // loader, which has to exist first. The fourth target is left unset.
        LevelLoader& level = Add("LevelLoader").Add<LevelLoader>();
        level.target1Type = TARGET_TYPE::COOKIE;
        level.target1Amount = 1;
        level.target1Color = 2;
        level.target2Type = TARGET_TYPE::SCORE;
        level.target2Amount = 5000;
        level.target3Type = TARGET_TYPE::WAFFLE;
        level.target3Amount = 12;
    }

    /// Four slots under `parent`, each the parent of its icon.
    template <class Display>
    Display& Build(Object& parent) {
        Display& display = parent.Add<Display>();
        for (int number = 1; number <= 4; ++number) {
            Object& slot = parent.AddChild("Item" + std::to_string(number));
            Image& icon = slot.AddChild("Icon").Add<Image>();
            // Icons start hidden, so a test can tell that the display itself turned them on.
            icon.object().SetActive(false);
            display.SetSlot(number, {icon, slot.AddChild("Amount").Add<Text>("", TextStyle{}),
                                     slot.AddChild("Tick"),
                                     slot.AddChild("Sparkle").Add<ParticleEmitter>(
                                         ParticleStyle{.playOnEnable = false})});
        }
        Play();
        return display;
    }

    static bool Shown(const Handle<Object>& object) { return object->activeSelf(); }
};

TEST_F(TargetSlotsTest, SlotsShowTheirCountsAndHideWhatAsksForNothing) {
    const UITarget& bar = Build<UITarget>(Add("Bar"));
    const UITargetPopup& popup = Build<UITargetPopup>(Add("Popup"));
    for (const TargetSlots* display :
         {static_cast<const TargetSlots*>(&bar), static_cast<const TargetSlots*>(&popup)}) {
        // Slot 2 asks for a score and slot 4 for nothing, so both are hidden and their text stays
        // empty. Hiding works on the icon's parent, which takes the whole slot with it.
        const std::tuple<int, bool, const char*, float> cases[]{
            {1, true, "1", 1}, {2, false, "", 1}, {3, true, "12", 0.85f}, {4, false, "", 1}};
        for (const auto& [number, shown, amount, scale] : cases) {
            const TargetSlots::Slot slot = display->SlotOf(number);
            EXPECT_EQ(slot.icon->object().parent()->activeSelf(), shown) << number;
            EXPECT_EQ(slot.amount->text, amount) << number;
            EXPECT_EQ(slot.icon->object().scale, Vec2{scale}) << number;
        }
    }
    // -1 marks a slot without a number, which keeps it apart from a count of 0.
    EXPECT_EQ(bar.ShownAmount(2), -1);
    EXPECT_TRUE(popup.SlotOf(1).icon->object().activeSelf());

    // The top bar's own icons wait for the popup's to arrive.
    EXPECT_FALSE(bar.SlotOf(1).icon->object().activeSelf());
    Play(4 * kFramesPerSecond);
    EXPECT_TRUE(bar.SlotOf(1).icon->object().activeSelf());
}

TEST_F(TargetSlotsTest, ATargetMetGivesItsCountUpForATick) {
    UITarget& bar = Build<UITarget>(Add("Bar"));
    bar.UpdateTargetAmount(3);
    EXPECT_EQ(bar.ShownAmount(3), 11);
    EXPECT_TRUE(bar.SlotOf(3).sparkle->IsPlaying());

    // Slot 1 asked for a single item, so one update meets it: the amount goes and the tick comes.
    // Slot 3 only went from 12 to 11 and keeps its number.
    bar.UpdateTargetAmount(1);
    EXPECT_FALSE(Shown(bar.SlotOf(1).amount->object()));
    EXPECT_TRUE(Shown(bar.SlotOf(1).tick));

    // Slots are numbered from 1 to 4, and numbers outside that are ignored.
    for (const int outside : {0, 5}) bar.UpdateTargetAmount(outside);
    EXPECT_EQ(bar.ShownAmount(3), 11);
    EXPECT_EQ(bar.ShownAmount(5), -1);
}

// ---- Pausing.

class PauseTest : public BoardTest {
protected:
    PauseTest() {
        catalog.templates["Pause"] = [](Object& top) {
            Kit::MakePopup(top);
            top.Add<UISettingsPopup>();
        };
    }

    UISettings& AddPauseButton() {
        // Call this after SetUpBoard, because the button is handed the board that was set up
        // there.
        world->sceneRoot().AddChild(kPopupCanvas).Add<Canvas>();
        Object& button = world->sceneRoot().AddChild("BtnPause");
        UISettings& pause = button.Add<UISettings>();
        pause.board = board();
        pause.settingsPopup = button.Add<PopupOpener>("Pause");
        return pause;
    }

    bool MenuIsOpen() const { return world->Find("Pause(Clone)") != nullptr; }
};

TEST_F(PauseTest, ThePauseMenuOpensOnlyOnAStillBoardThatWaitsForTheFinger) {
    SetUpBoard("R B R R\nG R G B\nB G B G\nG B G B", {.startPlay = false});
    UISettings& pause = AddPauseButton();
    pause.SettingsClick();
    Play();
    EXPECT_FALSE(MenuIsOpen()) << "while the level is being prepared";

    // The test did not start play, so it puts the board into its waiting state by hand.
    board().m_bIsOpenTargetPopup = true;
    board().state = GAME_STATE::WAITING_USER_SWAP;
    // This swaps the B in the top row with the R below it, which makes the top row four R and
    // starts a cascade.
    Drag(0, 1, "down");
    ASSERT_TRUE(PlayUntil([this] { return board().destroyingItems > 0; }, 2));
    // The button is clicked on each frame until the board rests, for at most 20 frames, so a short
    // gap between two steps of the cascade would let the menu through and fail the test.
    for (int frame = 0; frame < 20 && !board().IsAtRest(); ++frame) {
        pause.SettingsClick();
        Play();
    }
    EXPECT_FALSE(MenuIsOpen()) << "during the cascade";

    ASSERT_TRUE(Settle());
    pause.SettingsClick();
    Play();
    ASSERT_TRUE(MenuIsOpen());
    // The open menu holds the board in a state of its own, and closing it must give the board back
    // to the player at once, without a frame in between.
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);

    world->Find("Pause(Clone)")->Get<UISettingsPopup>()->CloseButtonClick();
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
}

// ---- The whole scene.

TEST(PlaySceneTest, TheSplashLeadsHomeAndALevelIsBuiltWithoutAComplaint) {
    // The capture is created before the game, so complaints from its start are caught too.
    const LogCapture log;
    const TempFolder folder;
    const Catalog contents = GameContents();
    // The fixed seed makes each run build the same board.
    Headless game{contents, {.dataDir = folder.path(), .seed = 3}};
    World& world = game.world();
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) game.Step();
    EXPECT_EQ(world.sceneName(), kHomeScene);

    PlayLevel(world, 9999);
    for (int frame = 0; frame < 6 * kFramesPerSecond; ++frame) game.Step();
    EXPECT_EQ(world.sceneName(), Configure::kPlayScene);
    EXPECT_THAT(log.complaints, testing::IsEmpty());
    EXPECT_EQ(world.Find("CanvasUITop/Top/Score/Level")->Get<Text>()->text, "9999");
    EXPECT_EQ(world.Find("CanvasUITop/Top/Moves/Count")->Get<Text>()->text, "30");
    for (const char* name :
         {"Single Booster", "Row Booster", "Column Booster", "Rainbow Booster", "Oven Booster"}) {
        EXPECT_TRUE(world.Find(std::string("CanvasUITop/Booster/") + name)) << name;
    }
    // The target popup has come and gone by itself within the six seconds, and the icon is in its
    // slot on the bar.
    EXPECT_FALSE(world.Find("TargetPopup(Clone)"));
    EXPECT_TRUE(world.Find("/CanvasUITop/Top/Target/Item1/Icon"));
}

}  // namespace
}  // namespace sugarvane
