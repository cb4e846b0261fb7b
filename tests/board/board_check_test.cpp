// The rules of a sound board: each broken one is named.
#include <gmock/gmock.h>

#include "board/board_check.h"
#include "core/popups/popup_kit.h"
#include "engine/scene/world.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

using testing::HasSubstr;

class BoardCheckTest : public BoardTest {
protected:
    // Tests also call this themselves to get a fresh board in mid-test. Settle must succeed first,
    // because some rules are checked only on a board at rest.
    void SetUp() override {
        // Cells are numbered along the rows from the top, row * 4 + column here, so row 1, column
        // 1 is cell 5 in the messages below.
        SetUpBoard("R R G R\nB G R B\nG B G B\nO P O P");
        ASSERT_TRUE(Settle());
    }
};

TEST_F(BoardCheckTest, AStillBoardKeepsEveryRuleAndEachBreakIsNamed) {
    // The untouched board has to pass, or the reports below could not be put down to the breaks.
    EXPECT_EQ(CheckBoard(board()), std::nullopt);
    struct Case {
        const char* rule;
        // A plain function pointer is enough because the lambdas capture nothing and work only on
        // the board they are given.
        void (*breakIt)(Board&);
    };
    const Case cases[]{
        {"droppingItems is -1", [](Board& board) { board.droppingItems = -1; }},
        {"moveLeft is -2", [](Board& board) { board.moveLeft = -2; }},
        {"flyingItems is 1 while the board takes swaps",
         [](Board& board) { board.flyingItems = 1; }},
        {"the piece of cell 5 (row 1, column 1) sits at",
         [](Board& board) {
             Object& piece = board.GetNode(1, 1)->item->object();
             piece.SetWorldPosition(piece.WorldPosition() + Vec2{0.3f, 0});
         }},
        {"cell 0 (row 0, column 0) holds a piece that names cell 1",
         [](Board& board) { board.GetNode(0, 0)->item = board.GetNode(0, 1)->item; }},
        {"a line of 4 is left on cells 0 1 2 3",
         [](Board& board) {
             // The top row is R R G R, so giving its third piece the colour of the others joins
             // cells 0 to 3 into a line of 4.
             Item& piece = *board.GetNode(0, 2)->item;
             piece.color = 5;
             piece.ChangeSpriteAndType(piece.color);
         }},
    };
    for (const Case& test : cases) {
        // Each case starts on a new board, otherwise the first break would still be there and
        // could be reported in place of the next.
        SetUp();
        test.breakIt(board());
        // The word "kept" stands in for a missing report, so a break that goes unnoticed fails
        // with a readable text.
        EXPECT_THAT(CheckBoard(board()).value_or("kept"), HasSubstr(test.rule));
    }
}

TEST_F(BoardCheckTest, ABusyBoardIsLookedAtOnlyForWhatHoldsAlways) {
    // With the swap lock on, neither the flying items nor a piece far from its cell is reported,
    // though both kinds of break are named on a still board.
    board().lockSwap = true;
    board().flyingItems = 2;
    board().GetNode(0, 0)->item->object().SetWorldPosition({9, 9});
    EXPECT_EQ(CheckBoard(board()), std::nullopt);
}

TEST_F(BoardCheckTest, AResultPopupTellsOfTheResultUntilItCloses) {
    Object& canvas = board().world().sceneRoot().AddChild(kPopupCanvas);
    Popup& popup = Kit::MakePopup(canvas.AddChild("LosePopup(Clone)"));
    Play();
    EXPECT_THAT(CheckBoard(board()).value_or("kept"),
                HasSubstr("the lose popup is open, but the level is"));
    // Five more moves take the level back into play as the popup leaves.
    popup.CloseNoSound();
    // No frame is played after the close, so the popup must stop counting as open at once, not
    // when it has gone from the scene.
    EXPECT_EQ(CheckBoard(board()), std::nullopt);
}

TEST_F(BoardCheckTest, TheWatchWantsEveryTurnToEndAndEveryLevelToShowItsResult) {
    struct Case {
        const char* rule;  ///< Empty for none broken.
        void (*breakIt)(Board&);
        double seconds;
    };
    // The times come in pairs around each limit: a busy board passes at 59 s and is reported at 61
    // s, a finished level without a result passes at 119 s and is reported at 121 s.
    const Case cases[]{
        {"", [](Board& board) { board.matching = 1; }, 59},
        {"busy for 61 s", [](Board& board) { board.matching = 1; }, 61},
        {"", [](Board& board) { board.moveLeft = 0; }, 119},
        {"over for 121 s (no moves are left), but shows no result",
         [](Board& board) { board.moveLeft = 0; }, 121},
        {"the level was won, and then lost", [](Board& board) { board.result = LevelResult::Lost; },
         1},
    };
    for (const Case& test : cases) {
        SetUp();
        const bool aboutResults = std::string_view(test.rule).find("won") != std::string::npos;
        // The last case needs a win that the watch has already seen, so it is set before the first
        // look.
        if (aboutResults) board().result = LevelResult::Won;
        BoardWatch watch;
        ASSERT_EQ(watch.Look(board(), 0), std::nullopt);
        test.breakIt(board());
        std::optional<std::string> broken = watch.Look(board(), 1);
        // The look at second 1 is the first to see the broken state, so the time is counted from
        // there: 61 s of being busy is asked about at second 62. A report already made at second 1
        // is kept.
        if (!broken) broken = watch.Look(board(), 1 + test.seconds);
        if (*test.rule) {
            EXPECT_THAT(broken.value_or(""), HasSubstr(test.rule)) << test.seconds;
        } else {
            EXPECT_EQ(broken, std::nullopt) << test.seconds;
        }
    }
}

}  // namespace
}  // namespace sugarvane
