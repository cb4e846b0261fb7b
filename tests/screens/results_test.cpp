/*
 * Plays the end of a level in the real play scene: losing, with its paid revive and skip, winning,
 * with its bonus and score count, and the ways back to the map. SetUpLevel() prepares a still
 * board, and OpenLosePopup() or Win() then sets the board's score and state as needed and brings
 * up the popup. The tests press its buttons and read coins, unlocked levels, settings and texts.
 * What the map should open next is read from the autoPopup setting, where 0 means nothing. Loops
 * let a fade run out before the next case, since FadeStarted() only asks whether its canvas is
 * alive.
 */
#include <fmt/core.h>

#include "board/board_view.h"
#include "core/kit.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/popups/animated_button.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/flow/transition.h"
#include "screens/play/play_menus.h"
#include "screens/play/play_scene.h"
#include "screens/play/result_popups.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;

constexpr const char* kWinPopup = "CanvasUIPopup/WinPopup(Clone)";
constexpr const char* kLosePopup = "CanvasUIPopup/LosePopup(Clone)";
// Relative to the win popup, so it is looked up from that object and not from the world.
constexpr const char* kBonusCoins = "Panel/Bonus/FlyingCoins";

/// A small board in the real play scene, with its top bar, coin bar and popups.
class ResultTest : public BoardTest {
protected:
    // Only the catalog is prepared here; each test sets up its own board afterwards.
    ResultTest() {
        AddPlayTemplates(catalog);
        catalog.scenes["Play"] = BuildPlayScene;
    }

    static GameData& Data() { return *GameData::instance; }
    static Configure& Settings() { return *Configure::instance; }
    Preferences& Prefs() const { return world->preferences(); }

    /// Sets the newest unlocked level.
    static void SetActive(int level) { Data().SaveLevelActive(level - 1); }

    static bool FadeStarted() { return Transition::m_canvas.IfLiving() != nullptr; }

    Object* Find(std::string_view path) const { return world->Find(path); }
    std::string TextAt(std::string_view path) const { return Find(path)->Get<Text>()->text; }

    /// The board of `level`, still, its moves spent.
    void SetUpLevel(int level) {
        // No three equal pieces stand in a line, and play is not started, so nothing moves or
        // scores until a test says so.
        SetUpBoard("R G B\nB R G\nG B R", {.moves = 0, .level = level, .startPlay = false});
    }

    /// Opens the lose popup as the board does when the moves run out.
    UILosePopup& OpenLosePopup() {
        // State and result are set before the popup opens, so that it finds the board as a lost
        // level leaves it.
        board().state = GAME_STATE::OPENING_POPUP;
        board().result = LevelResult::Lost;
        board().losePopup->OpenPopup(true);
        Play();
        return *Find(kLosePopup)->Get<UILosePopup>();
    }

    /// Ends the level as a win with `score`, as the board does, and opens the win popup.
    UIWinPopup& Win(int score) {
        // The order matters: the score must be there when SaveLevelInfo() saves the win, and the
        // save comes before the popup. Coins are thus paid and the next level unlocked by the time
        // the popup shows.
        board().score = score;
        board().state = GAME_STATE::OPENING_POPUP;
        board().SaveLevelInfo(false);
        board().StartRoutine(board().ShowWinPopup(0));
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // If the popup does not come within two seconds, the lookup below has nothing to return.
        EXPECT_TRUE(PlayUntil([this] { return Find(kWinPopup) != nullptr; }, 2));
        Play();
        return *Find(kWinPopup)->Get<UIWinPopup>();
    }

    /// Presses twice in a row, as a quick finger does.
    void DoubleTap(std::string_view button) {
        // The button is looked up once, so the second press reaches the same object one frame
        // later, even if the first press has already begun to close the popup.
        auto* pressed = Find(button)->Get<AnimatedButton>();
        pressed->Press();
        Play();
        pressed->Press();
        PlaySeconds(0.3f);
    }
};

// ---- Losing.

TEST_F(ResultTest, EachReviveOfALevelCostsTenMoreInAnyPlayAndGivesExactlyFiveMoves) {
    Data().SavePlayerCoin(1000);
    // Set to something other than 5, so the five moves checked below cannot have come from this
    // setting.
    Settings().plusMoves = 7;
    struct Revive {
        const char* price;
        bool byVideo;
        int coinsAfter;
    };
    // The price rises by 10 with each revive, also after one by video, which costs nothing: 1000 -
    // 25 = 975, then still 975, then 975 - 45 = 930.
    const Revive revives[]{{"-25", false, 975}, {"-35", true, 975}, {"-45", false, 930}};
    for (const Revive& revive : revives) {
        // Each play loses its one move.
        SetUpBoard("R R G R\nB G R B\nG B G B\nO P O P", {.moves = 1, .level = 40});
        // Spends the only move without winning, so the board itself opens the popup, unlike in the
        // tests that use OpenLosePopup().
        Drag(1, 2, "up");
        ASSERT_TRUE(PlayUntil([this] { return Find(kLosePopup) != nullptr; }, 20));
        Play();
        UILosePopup& popup = *Find(kLosePopup)->Get<UILosePopup>();
        EXPECT_EQ(popup.keepCost->text, revive.price);
        if (revive.byVideo) {
            // Goes straight to what follows a watched advert, so no advert has to be shown.
            popup.ActionRevive_AfterClickAdsOK();
        } else {
            popup.KeepButtonClick();
        }
        Play();
        EXPECT_EQ(Data().GetPlayerCoin(), revive.coinsAfter) << revive.price;
        EXPECT_EQ(board().moveLeft, 5);
        EXPECT_EQ(board().UITop->ShownMoves(), 5);
        EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_EQ(board().result, LevelResult::None);
        // The popup needs a moment to close. The moves and the board's state are already right
        // before that.
        PlaySeconds(0.6f);
        EXPECT_FALSE(Find(kLosePopup)) << "the level is played on";
    }
    // Three revives leave 4 here, so the one by video was counted like the paid ones.
    EXPECT_EQ(Prefs().GetInt("REVIVE_LEVEL_40"), 4);
}

TEST_F(ResultTest, ADoubleTapOnTheReviveOrTheSkipPaysOnce) {
    const std::tuple<const char*, int> buttons[]{{"LosePopup(Clone)/Panel/BtnKeep", 25},
                                                 {"LosePopup(Clone)/AskSkip/Panel/BtnSkip", 300}};
    for (const auto& [button, price] : buttons) {
        SetUpLevel(40);
        Data().SavePlayerCoin(1000);
        UILosePopup& popup = OpenLosePopup();
        // The price tells the two cases apart. The skip button lies in the panel that asks first,
        // so that panel is opened before the tap.
        if (price == 300) popup.OnClickBtn_ShowMenuAskSkip2000();
        Play();
        DoubleTap(button);
        // Paying once leaves 975 after the revive and 700 after the skip.
        EXPECT_EQ(Data().GetPlayerCoin(), 1000 - price) << button;
    }
}

TEST_F(ResultTest, ShortOfCoinsTheOffersAreGreyAndNothingIsPaidUntilCoinsCome) {
    SetUpLevel(40);
    SetActive(40);
    // One coin short of the 25 that the first revive costs, and far from the 300 of the skip.
    Data().SavePlayerCoin(24);
    UILosePopup& popup = OpenLosePopup();
    // Grey, and still pressed: during a level a press offers free coins.
    const auto live = [&popup] {
        std::vector<bool> buttons;
        for (const auto& pay : {popup.btnKeep, popup.btnAskSkip, popup.btnSkip}) {
            const Button& button = *pay->object().Get<Button>();
            const Text& caption = *button.face->Find("Label")->Get<Text>();
            EXPECT_TRUE(button.interactable);
            // The caption's outline is what marks a grey offer, as the button stays interactable
            // in both looks.
            buttons.push_back(caption.style.outlineColor != Kit::kGreyOutline);
        }
        return buttons;
    };
    EXPECT_THAT(live(), ElementsAre(false, false, false));
    EXPECT_EQ(popup.keepCost->style.color, Color::Hex(0xd6204e));

    // Called directly, so the refusal is shown to lie in the handlers and not just in the look of
    // the buttons.
    popup.KeepButtonClick();
    popup.SkipButtonClick();
    Play();
    EXPECT_EQ(Data().GetPlayerCoin(), 24);
    EXPECT_EQ(board().moveLeft, 0);
    EXPECT_EQ(Data().GetLevelActive(), 40);
    EXPECT_TRUE(Find(kLosePopup));
    EXPECT_FALSE(FadeStarted());

    // Coins that come from anywhere show in the next frame.
    Data().SavePlayerCoin(300);
    Play();
    EXPECT_EQ(popup.coinText->text, "300");
    // 300 is exactly the price of the skip, so having just enough is enough.
    EXPECT_THAT(live(), ElementsAre(true, true, true));
}

TEST_F(ResultTest, APaidSkipUnlocksTheNextLevelWhateverTheScore) {
    const std::tuple<int, int> cases[]{{40, 0}, {40, 60}, {12, 0}};  // level, score
    for (const auto& [level, score] : cases) {
        SetUpLevel(level);
        // Brings the newest level back to 40, as a skip in the case before may have unlocked 41.
        SetActive(40);
        Data().SavePlayerCoin(1000);
        UILosePopup& popup = OpenLosePopup();
        // Set after the popup has opened and before the skip, which has to save this score, even
        // when it is 0.
        board().score = score;
        popup.SkipButtonClick();
        EXPECT_EQ(Data().GetPlayerCoin(), 700);
        // Skipping level 40 unlocks 41. Skipping level 12 lies behind the newest level and must
        // not change it.
        EXPECT_EQ(Data().GetLevelActive(), level == 40 ? 41 : 40) << level << " " << score;
        EXPECT_EQ(Data().GetLevelScore(level), score);
        // The same value that marks a bonus already had in the win test further down.
        EXPECT_EQ(board().m_iBonusStatus, 1);
        PlaySeconds(1.2f);
    }
}

TEST_F(ResultTest, EveryWayToTheMapFadesAndOnlyTheLastLevelOfAMapOpensNoStartPopupAfterASkip) {
    enum class Way { Skip, Replay, Exit };
    struct Case {
        Way way;
        int level;
        int autoPopup;
        int lastClick;  ///< "LAST-CLICK-LEVEL" after it, which was 7.
    };
    // Each map ends at a multiple of 500. Skipping 499 asks for 500, which is on the same map, but
    // skipping 500 would need 501 from the next map, so nothing is asked for and the stored last
    // click stays 7. A replay asks for its own level and leaves that key alone, and an exit
    // changes neither.
    const Case cases[]{
        {Way::Skip, 40, 41, 41},  {Way::Skip, 499, 500, 500}, {Way::Skip, 501, 502, 502},
        {Way::Skip, 500, 0, 7},   {Way::Skip, 1000, 0, 7},    {Way::Skip, 1500, 0, 7},
        {Way::Skip, 2000, 0, 7},  {Way::Skip, 2500, 0, 7},    {Way::Skip, 3000, 0, 7},
        {Way::Replay, 40, 40, 7}, {Way::Exit, 40, 0, 7},
    };
    for (const Case& test : cases) {
        SetUpLevel(test.level);
        Data().SavePlayerCoin(1000);
        Prefs().SetInt(ResultPopups::kLastClickLevelKey, 7);
        UILosePopup& popup = OpenLosePopup();
        // Shows that the request of the previous case is gone, so the value checked after the
        // click comes from that click.
        EXPECT_EQ(Settings().autoPopup, 0);
        switch (test.way) {
            case Way::Skip: popup.SkipButtonClick(); break;
            case Way::Replay: popup.ReplayButtonClick(); break;
            case Way::Exit: popup.ExitButtonClick(); break;
        }
        EXPECT_EQ(Settings().autoPopup, test.autoPopup) << test.level;
        EXPECT_EQ(Prefs().GetInt(ResultPopups::kLastClickLevelKey), test.lastClick) << test.level;
        EXPECT_TRUE(FadeStarted()) << test.level;
        // The maps are not there yet: the fade comes back to the level.
        PlaySeconds(1.2f);
    }
}

// ---- Winning.

TEST_F(ResultTest, AFirstThreeStarWinFliesItsBonusCoinByCoinIntoTheCoinBar) {
    SetUpLevel(40);
    Data().SavePlayerCoin(100);
    UIWinPopup& popup = Win(400);
    const int bonus = Settings().bonus3Star;
    // The save pays the whole bonus at once. The popup still starts from the old 100 and catches
    // up as coins land, so the stored and the shown amounts differ for a while.
    EXPECT_EQ(Data().GetPlayerCoin(), 100 + bonus) << "the board has paid it";
    EXPECT_EQ(popup.coinText->text, "100");
    EXPECT_EQ(popup.bonusText->text, fmt::format("+{}", bonus));

    // A moment in the middle of the flight, with some coins landed and others still in the air.
    // Two seconds later the last has landed and the bonus text is down to 0.
    PlaySeconds(3.4f);
    EXPECT_FALSE(Find(kWinPopup)->Find(kBonusCoins)->children().empty()) << "the coins fly";
    const int landed = std::stoi(popup.coinText->text) - 100;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, bonus);
    PlaySeconds(2);
    EXPECT_EQ(popup.coinText->text, std::to_string(100 + bonus));
    EXPECT_EQ(popup.bonusText->text, "0");
    EXPECT_TRUE(Find(kWinPopup)->Find(kBonusCoins)->children().empty());

    // The popup's other count, which nothing starts: two seconds on, a quarter of a second long.
    popup.StartRoutine(popup.UpdateCoinAmount(1500, 1000));
    // The count is over at 2 + 0.25 = 2.25 seconds, so it is checked at 2.1, before the end, and
    // at 2.4, after it.
    PlaySeconds(2.1f);
    EXPECT_NE(popup.coinText->text, "1,500");
    PlaySeconds(0.3f);
    EXPECT_EQ(popup.coinText->text, "1,500");
}

TEST_F(ResultTest, AThreeStarWinOfALevelThatHadItsBonusShowsNoneAndFliesNoCoin) {
    SetUpLevel(40);
    // Has to be set before Win(), whose save decides whether the bonus is paid.
    ClientGameController::Instance->pMe->set_BonusStatus(40, 1);
    Data().SavePlayerCoin(100);
    UIWinPopup& popup = Win(400);
    EXPECT_EQ(board().m_iBonusStatus, 1);
    EXPECT_EQ(popup.bonusText->text, "0");
    // Looks after every frame, since a coin that flew and landed between two distant checks would
    // be missed. Five seconds reach well past the 3.4 at which coins are in the air after a first
    // win.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Play();
        ASSERT_TRUE(Find(kWinPopup)->Find(kBonusCoins)->children().empty()) << frame;
    }
    EXPECT_EQ(popup.coinText->text, "100");
    EXPECT_EQ(Data().GetPlayerCoin(), 100);
}

TEST_F(ResultTest, OnlyAScoreAboveTheBestIsARecordAndTheScoreCountsUpInItsThousands) {
    // Against a best of 12000, a score of 12480 is a record, while an equal 12000 is not.
    const std::tuple<int, bool> cases[]{{12480, true}, {12000, false}, {9000, false}};
    for (const auto& [score, record] : cases) {
        SetUpLevel(40);
        // Must come before Win(), because the popup compares the score with this best.
        board().m_iCurBestScore = 12000;
        UIWinPopup& popup = Win(score);
        EXPECT_EQ(popup.objGroupBestScore->activeSelf(), !record) << score;
        EXPECT_EQ(popup.objImgNewRecord->activeSelf(), record) << score;
        // Still the old best, even when the score has just beaten it.
        EXPECT_EQ(popup.txBestScore->text, "12,000");
        EXPECT_EQ(popup.txCurScore1->text, "0");
        PlaySeconds(1);
        std::string shown = popup.txCurScore1->text;
        // std::stoi stops at the first comma, so "6,240" would be read as 6.
        std::erase(shown, ',');
        const int halfway = std::stoi(shown);
        EXPECT_GT(halfway, 0) << score;
        EXPECT_LT(halfway, score) << score;
        // Just over two seconds in all, by which time the count has reached the full score.
        PlaySeconds(1.1f);
        EXPECT_EQ(popup.txCurScore1->text, WithThousands(score));
        EXPECT_EQ(popup.objFireWork->activeSelf(), record) << score;
        EXPECT_EQ(popup.objKylucmoi->activeSelf(), record) << score;
    }
}

TEST_F(ResultTest, TheNextButtonAsksTheMapForTheNewestLevelsStartPopupOnly) {
    struct Case {
        int level;
        int activeBefore;  ///< Of the win, which saves first.
        int autoPopup;
        const char* caption;
    };
    // The win is saved first. Winning 40 as the newest level makes 41 the newest, and that is
    // asked for. Winning 39 while 41 is the newest leads to 40, which is not, so nothing opens.
    const Case cases[]{
        {40, 40, 41, "Next"},   // the newest level: the next one opens
        {39, 41, 0, "Next"},    // an older one: nothing opens by itself
        {40, 41, 41, "Next"},   // the one before the newest, won again
        {500, 500, 0, "Next"},  // the next level lies on the next map
        {2999, 2999, 3000, "Next"}, {3000, 3000, 0, "Close"},  // the last level
    };
    for (const Case& test : cases) {
        SetUpLevel(test.level);
        SetActive(test.activeBefore);
        UIWinPopup& popup = Win(150);
        EXPECT_EQ(popup.buttonText->text, test.caption);
        // No frame has to run before the checks, as the click sets the request and starts the fade
        // directly.
        Find(kWinPopup)->Find("Panel/BtnNext")->Get<Button>()->onClick.Emit();
        EXPECT_EQ(Settings().autoPopup, test.autoPopup) << test.level;
        EXPECT_TRUE(FadeStarted());
        PlaySeconds(1.2f);
    }
}

TEST_F(ResultTest, TheGameIsCountedAsOpenedOnceARunAtItsFirstLevelEnd) {
    const auto levelEnd = [this](bool won) {
        SetUpLevel(40);
        if (won) {
            Win(150);
        } else {
            OpenLosePopup();
        }
    };
    const int played = Settings().m_iNumLevelPlayed;
    levelEnd(true);
    levelEnd(false);
    // Two level ends raised the open count only once, while the number of levels played went up by
    // two.
    EXPECT_EQ(Prefs().GetInt(ResultPopups::kOpenGameCountKey), 2);
    EXPECT_EQ(Settings().m_iNumLevelPlayed, played + 2);
    PlaySeconds(1);

    // A new run on the same data folder keeps the stored preferences but starts with fresh run
    // state. Replacing the game destroys the old world, so the pointer has to be set again before
    // it is used.
    game.emplace(catalog, Options{.dataDir = folder.path(), .seed = 8});
    world = &game->world();
    game->Step();
    // The order is turned round from the first run, so a lost level is shown to count the opening
    // as well as a won one.
    levelEnd(false);
    levelEnd(true);
    EXPECT_EQ(Prefs().GetInt(ResultPopups::kOpenGameCountKey), 3);
}

// ---- The pause menu and the autoplay's skip.

TEST_F(ResultTest, ThePauseMenuLeadsToTheMapAndAReplayAsksForTheLevelAgain) {
    for (const bool replay : {false, true}) {
        SetUpBoard("R G B\nB R G\nG B R", {.level = 40});
        PlaySeconds(1.6f);  // the bars come in
        // The pause button is pressed only once the board is at rest.
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Find("CanvasUITop/BtnPause"));
        Find("CanvasUITop/BtnPause")->Get<UISettings>()->SettingsClick();
        Play();
        ASSERT_TRUE(Find("SettingsPopup(Clone)"));
        auto& menu = *Find("SettingsPopup(Clone)")->Get<UISettingsPopup>();
        if (replay) {
            menu.Replay();
        } else {
            menu.GoToMap();
        }
        EXPECT_TRUE(FadeStarted());
        // Going to the map asks for nothing. A replay leaves the request for level 40, so the map
        // opens that level's start popup again.
        EXPECT_EQ(Settings().autoPopup, replay ? 40 : 0);
        PlaySeconds(1.2f);
    }
}

TEST_F(ResultTest, TheTapToSkipEndsTheAutoplayAndShrinksAway) {
    SetUpLevel(40);
    Object& overlay = *world->sceneRoot().Find("CanvasUIPopup/TapToSkip");
    overlay.SetActive(true);
    Play();
    overlay.Get<TapToSkip>()->TapProgress();
    // The flag is set at once, while the overlay goes later: it is still active after 0.3 seconds
    // and gone by 0.5.
    EXPECT_TRUE(board().m_bSkipedLevelCompleteProgress);
    PlaySeconds(0.3f);
    EXPECT_TRUE(overlay.activeSelf());
    PlaySeconds(0.2f);
    EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
}  // namespace sugarvane
