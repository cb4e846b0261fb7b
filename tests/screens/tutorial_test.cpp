/*
 * Checks the lessons that run over a board or on the map: which levels have one, which swap a step
 * allows, what ends it and where its card may lie. Start() builds a board without a matching move
 * and adds the tutorial; the tests then set the step by hand or call ShowOnGamePlay(), and act
 * through drags, buttons or direct calls. The controller's step and current card are the shared
 * state, read back through static helpers, so a controller must exist before those are used. The
 * placing of cards is tested apart, on plain rectangles.
 */
#include <string>

#include "board/bot.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/button.h"
#include "screens/level_start/level_popup.h"
#include "screens/tutorial/card_place.h"
#include "screens/tutorial/help_popup.h"
#include "screens/tutorial/new_help_controller.h"
#include "screens/tutorial/tutorial.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

/// Cookies in four colours that repeat every four cells along a row and every two rows, so that
/// no swap makes a line: a board without a move.
std::string Stalemate(int columns, int rows) {
    // Row 0 runs R G B Y and row 1 starts two colours further, B Y R G; row 2 is like row 0 again.
    // Equal colours never touch, and a swap brings at most two of them together.
    constexpr const char* kColours[]{"R", "G", "B", "Y"};
    std::string picture;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            picture += std::string(j ? " " : "") + kColours[(j + 2 * i) % 4];
        picture += "\n";
    }
    return picture;
}

class TutorialTest : public BoardTest {
protected:
    TutorialTest() { AddTutorialTemplates(catalog); }

    /// The level's board, as wide as its lessons want it, and the play scene's tutorial over it.
    NewHelpController& Start(int level, int columns, int rows = 8) {
        // The board comes first, as the canvas and the tutorial are added to its world. The frame
        // at the end lets the controller start, or end at once on a level without a lesson.
        SetUpBoard(Stalemate(columns, rows), {.level = level});
        Object& scene = world->sceneRoot();
        scene.AddChild("CanvasUITop").Add<Canvas>();
        AddPlayTutorial(scene);
        Play();
        return Help();
    }

    static NewHelpController& Help() { return *NewHelpController::instance; }

    /// The card shown last, by name, or "" for none.
    static std::string Card() {
        const Object* card = Help().current.get();
        // A missing card and one that is switched off both count as none, so callers need not know
        // how a lesson puts its card away.
        return card && card->IsActive() ? card->name : "";
    }

    static HelpPopup& CardScript() { return *Help().current->Get<HelpPopup>(); }

    /// Presses a button of the card and lets it go, as the finger would.
    void Tap(std::string_view button) {
        // Neither the card nor the button is checked for, so a card must be up and must have a
        // button of that name.
        Button& control =
            *Help().current->Find(std::string("Panel/") + std::string(button))->Get<Button>();
        control.onPress.Emit();
        control.onClick.Emit();
        Play();
    }
};

TEST_F(TutorialTest, ALevelWithoutALessonEndsItsTutorialAtOnce) {
    const struct {
        int level;
        bool teaches;
    } cases[]{{1, true}, {7, true}, {8, false}, {10, false}, {11, false}, {61, true}, {62, false}};
    for (const auto& [level, teaches] : cases) {
        Start(level, 9);
        // Three traces of a lesson must agree: the controller, the Help object and the board's own
        // flag.
        EXPECT_EQ(Help().IsHelping(), teaches) << level;
        EXPECT_EQ(world->Find("Help") != nullptr, teaches) << level;
        EXPECT_EQ(board().bIsHelp(), teaches) << level;
    }
}

TEST_F(TutorialTest, WhileAStepShowsOnlyItsSwapGoesThrough) {
    using enum SWAP_DIRECTION;
    // A cell is its row times the columns plus its column. On 9 columns, 5 going down and 14 going
    // up are the same swap, in column 5 of rows 0 and 1, so both ends are allowed, while 5 going
    // right is another swap. On 8 columns, 37 going left reaches 36, both in row 4.
    const struct {
        int level, columns, step, cell;
        SWAP_DIRECTION direction;
        bool allowed;
    } cases[]{
        {1, 9, 1, 6, BOTTOM, true},  // before Next any swap goes
        {1, 9, 2, 5, BOTTOM, true},  {1, 9, 2, 14, TOP, true},  {1, 9, 2, 5, RIGHT, false},
        {1, 9, 2, 6, BOTTOM, false}, {4, 8, 1, 37, LEFT, true}, {4, 8, 1, 36, BOTTOM, false},
        {3, 8, 4, 34, TOP, true},    {3, 8, 4, 33, TOP, false}, {3, 8, 5, 33, TOP, true},
    };
    for (const auto& [level, columns, step, cell, direction, allowed] : cases) {
        Start(level, columns);
        Help().step = step;
        const Item& piece = *board().nodes[std::size_t(cell)]->item;
        EXPECT_EQ(piece.CheckHelpSwapable(int(direction)), allowed)
            << "level " << level << " step " << step << " cell " << cell;
    }
}

TEST_F(TutorialTest, EachLessonEndsOnlyWhereItsTableSays) {
    enum class Event { Swap, SwapBack, Hint };
    // A lesson can end on a swap, on one that swings back, or on the hint button, and the levels
    // differ. Level 7 lets a swap end it only at step 2; level 9 ends on a swap but not on one
    // that swings back.
    const struct {
        int level, step;
        Event event;
        bool ends;
    } cases[]{
        {6, 1, Event::Swap, true},       {6, 1, Event::Hint, true},
        {9, 1, Event::Swap, true},       {76, 1, Event::Swap, true},
        {7, 1, Event::Swap, false},      {7, 2, Event::Swap, true},
        {25, 2, Event::Swap, true},      {1, 2, Event::Swap, false},
        {13, 2, Event::Swap, false},     {1, 2, Event::SwapBack, true},
        {4, 1, Event::SwapBack, true},   {5, 1, Event::SwapBack, true},
        {13, 2, Event::SwapBack, false}, {9, 1, Event::SwapBack, false},
        {7, 1, Event::Hint, false},
    };
    for (const auto& [level, step, event, ends] : cases) {
        Start(level, 9);
        Help().step = step;
        switch (event) {
            case Event::Swap: Help().Hide(); break;
            case Event::SwapBack: Help().HideOnSwapBack(); break;
            case Event::Hint: board().OnClick_ShowHint(); break;
        }
        // On level 6 a swap ends the lesson and puts step back to 0, whereas the hint ends it and
        // leaves step at 1.
        EXPECT_EQ(Help().IsHelping(), !ends) << "level " << level << " step " << step;
        // The hint button ends the lesson as it stands.
        EXPECT_EQ(Help().step, ends && event != Event::Hint ? 0 : step) << "level " << level;
    }
}

TEST_F(TutorialTest, TheShownSwapThatMakesNothingEndsTheLessonRatherThanLockTheLevel) {
    // On this board even the swap that the card asks for makes no line. Since the gate lets no
    // other swap through, a lesson that stayed on would leave the player without a move.
    const struct {
        int level, columns, row, column;
        const char* direction;
    } cases[]{
        {2, 9, 2, 4, "down"}, {3, 8, 1, 6, "down"}, {4, 8, 4, 4, "right"}, {5, 8, 5, 3, "left"}};
    for (const auto& [level, columns, row, column, direction] : cases) {
        Start(level, columns);
        Help().ShowOnGamePlay();
        ASSERT_EQ(Card(), "Level " + std::to_string(level) + " Step 1");
        const int moves = board().moveLeft;
        Drag(row, column, direction);
        ASSERT_TRUE(Settle()) << level;
        EXPECT_EQ(board().moveLeft, moves) << "the swap swung back on level " << level;
        EXPECT_FALSE(Help().IsHelping()) << level;
        EXPECT_EQ(Card(), "") << level;
    }
}

TEST_F(TutorialTest, TheBotFollowsTheHandFromASideThatItCanReach) {
    Start(4, 8);
    Help().ShowOnGamePlay();
    // No swap on the board is legal, yet the hand still shows one: cells 36 and 37, in row 4 of a
    // board 8 wide.
    EXPECT_THAT(Bot(board()).LegalSwaps(), testing::IsEmpty());
    EXPECT_EQ(Bot(board()).ShownSwap(), (BotSwap{36, 37}));
    // The first cell is where the drag starts. With 36 out of reach, the same pair is taken from
    // 37.
    EXPECT_EQ(Bot(board(), [](int cell) { return cell != 36; }).ShownSwap(), (BotSwap{37, 36}));
    Help().SelfDisactive();
    EXPECT_EQ(Bot(board()).ShownSwap(), std::nullopt) << "every swap goes through";
}

TEST_F(TutorialTest, ARestWithoutANewCardLooksForAMoveAndReshufflesADeadBoard) {
    // card says whether ShowOnGamePlay() brings a card. Level 1 at step 1 gets none, so the board
    // looks for a move, finds none and regenerates. Level 2 gets one from step 0 and from step 1,
    // and the board must then stay as it is.
    const struct {
        int level, step;
        bool card;
    } cases[]{{1, 1, false}, {7, 1, false}, {2, 0, true}, {2, 1, true}};
    for (const auto& [level, step, card] : cases) {
        Start(level, 9);
        Help().step = step;
        Help().ShowOnGamePlay();
        EXPECT_EQ(
            PlayUntil([this] { return board().state == GAME_STATE::NO_MATCHES_REGENERATING; }, 3),
            !card)
            << "level " << level << " step " << step;
    }
}

TEST_F(TutorialTest, NextBringsTheSecondCardOnTheLevelsThatHaveIt) {
    // Level 2 has no second card, so Next leaves its first card and five lights in place.
    const struct {
        int level;
        const char* after;
        std::size_t lights, outlines;
    } cases[]{
        {1, "Level 1 Step 2", 4, 4}, {13, "Level 13 Step 2", 13, 4}, {2, "Level 2 Step 1", 5, 5}};
    for (const auto& [level, after, lights, outlines] : cases) {
        Start(level, 9);
        Help().ShowOnGamePlay();
        // A card may come without a Next button; its handler is then called directly, since Tap()
        // would find nothing to press.
        if (Help().current->Find("Panel/BtnNext")) {
            Tap("BtnNext");
        } else {
            CardScript().NextButtonUp();
        }
        EXPECT_EQ(Card(), after);
        EXPECT_EQ(Help().listHelpTile.size(), lights) << level;
        EXPECT_EQ(Help().listHelpTileLine.size(), outlines) << level;
        // Thirteen lights against four outlines leave nine without one, as many as the board has
        // columns. Node 63 is 7 * 9 + 0, the first cell of the bottom row, and the light has to
        // lie one node size below it.
        if (level != 13) continue;
        // The way out under the board is lit a cell lower than the bottom row, without an outline.
        const Vec2 cell = board().object().ToWorld() * board().nodes[63]->Position();
        EXPECT_THAT(Help().listHelpTile[4]->WorldPosition(),
                    IsAt(cell.x, cell.y - Board::NodeSize()));
    }
}

TEST_F(TutorialTest, SkipEndsTheLessonAndAPressedCardKeepsTheFingerFromTheBoard) {
    Start(2, 9);
    Help().ShowOnGamePlay();
    ASSERT_EQ(Card(), "Level 2 Step 1");

    // Cell 40 is no swap of the lesson's, and the gate alone would turn it down.
    CardScript().MaskDown();
    EXPECT_TRUE(Configure::instance->touchIsSwallowed);
    Drag(4, 4, "left");
    Play(30);
    // A swap refused by the gate would leave the pieces in place as well, so the test asks whether
    // the board took up the drag at all.
    EXPECT_FALSE(board().lockSwap) << "the board took no drag";
    CardScript().MaskUp();
    EXPECT_FALSE(Configure::instance->touchIsSwallowed);

    Tap("BtnSkip");
    EXPECT_FALSE(Help().IsHelping());
    EXPECT_EQ(Help().step, 0);
    EXPECT_EQ(Card(), "");
    EXPECT_FALSE(world->Find("Help"));
    // The card is gone and gets no release any more, so skipping must leave the flag off, or
    // touches would stay swallowed.
    EXPECT_FALSE(Configure::instance->touchIsSwallowed);
    EXPECT_TRUE(board().nodes[40]->item->CheckHelpSwapable(int(SWAP_DIRECTION::LEFT)));
}

TEST_F(TutorialTest, AReopenedLevelTeachesFromItsFirstCard) {
    // The second visit begins while the first one's card is still up, and nothing of that lesson
    // may carry over.
    for (int visit = 1; visit <= 2; ++visit) {
        Start(3, 8);
        EXPECT_EQ(Help().step, 0) << visit;
        Help().ShowOnGamePlay();
        EXPECT_EQ(Card(), "Level 3 Step 1") << visit;
    }
}

TEST_F(TutorialTest, AMapCardShowsOnTheNewestLevelOnlyAndOnceAVisit) {
    // A card needs a level that has one and is also the newest: level 10 shows none once 11 is
    // active, and level 12 has none though it is the newest.
    const struct {
        int level, active;
        const char* card;
    } cases[]{{10, 10, "Level 10 Begin Step 1"},
              {20, 20, "Level 20 Begin Step 1"},
              {10, 11, ""},
              {12, 12, ""}};
    for (const auto& [level, active, card] : cases) {
        SetUpBoard(Stalemate(4, 4), {.level = level});
        // The stored number counts from 0, so level 10 as the newest is saved as 9.
        GameData::instance->SaveLevelActive(active - 1);
        Object& popup = world->sceneRoot().AddChild("LevelPopup(Clone)");
        UILevelPopup& script = popup.Add<UILevelPopup>();
        Object& help = world->sceneRoot().AddChild("Help");
        NewHelpController& map = help.Add<NewHelpController>();
        // Set before the first frame, so that the controller already knows that it is on the map
        // when it starts.
        map.bIsOnMap = true;
        Play();

        map.ShowOnMap();
        EXPECT_EQ(Card(), card) << level;
        if (!*card) continue;
        const Object* first = map.current.get();
        map.ShowOnMap();
        EXPECT_EQ(map.current.get(), first) << "once a visit, on level " << level;

        // Tapping the slot of the booster that the card is about ends it.
        script.BeginBoosterClick(level == 10 ? 1 : 2);
        EXPECT_EQ(Card(), "") << level;
    }
}

TEST(CardPlaceTest, ACardKeepsClearOfWhatItIsAboutAndOffTheBoardWhereItCan) {
    // Each rectangle is given by its lower left and upper right corners, with y growing upwards
    // from the middle of the screen. Only 70 units lie between the board's top at 290 and the bar
    // at 360, too few for the card even at the smallest scale, where it is 179.2 high. The room
    // under the board is what remains.
    const Rect board{{-300, -260}, {300, 290}};
    const Rect topBar{{-344, 360}, {344, 556}};
    const Rect topRows{{-100, 200}, {100, 290}};
    const Rect bottomRow{{-300, -260}, {300, -190}};
    const Rect buttonAndHand{{-60, -540}, {60, -380}};
    // With a half height of 560 there are 300 units under the board: enough for the card's 224,
    // but not for the arrow's 80 as well. At 480 only 220 are left, so the card shrinks to 0.9, or
    // 201.6. The button and hand leave 120 units below the board and 300 on either side of them,
    // too little at any allowed scale, so that card lies over the board.
    const struct {
        const char* what;
        float screenHalf;
        std::vector<Rect> keepClear;
        Rect target;
        bool offBoard;
        float scale;
        bool arrow;  ///< Only where it can reach what it points at.
    } cases[]{
        {"lit at the top", 560, {topBar, topRows}, topRows, true, 1, false},
        {"lit at the bottom", 560, {topBar, bottomRow}, bottomRow, true, 1, false},
        {"on a short screen", 480, {topBar, bottomRow}, bottomRow, true, 0.9f, false},
        {"a hand on the bar", 560, {topBar, buttonAndHand}, buttonAndHand, false, 1, true},
    };
    for (const auto& [what, screenHalf, keepClear, target, offBoard, scale, arrow] : cases) {
        const CardRoom room{.screen = {{-360, -screenHalf}, {360, screenHalf}},
                            .card = {500, 224},
                            .keepClear = keepClear,
                            .avoid = board,
                            .target = target,
                            .arrowRoom = 80,
                            .smallest = 0.8f};
        const CardPlace place = PlaceCard(room);
        const Rect card = Rect::Around(place.center, room.card * place.scale);
        for (const Rect& clear : keepClear) EXPECT_TRUE(card.Overlap(clear).IsEmpty()) << what;
        EXPECT_TRUE(room.screen.Contains(card)) << what;
        // Staying clear of the listed rectangles and inside the screen holds in every row, whereas
        // the board is avoided only where there is room, so this result is compared with the row's
        // own.
        EXPECT_EQ(card.Overlap(board).IsEmpty(), offBoard) << what;
        EXPECT_FLOAT_EQ(place.scale, scale) << what;
        EXPECT_EQ(place.arrow, arrow) << what;
    }
}

}  // namespace
}  // namespace sugarvane
