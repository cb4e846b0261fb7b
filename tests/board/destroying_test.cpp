/*
 * Each test builds a small board from a picture, destroys chosen pieces and compares what is left
 * with a second picture, or looks at the score, the waffles or a cage. Blast is the usual path: it
 * destroys one piece and plays on until board().destroyingItems is back at zero. The boards are
 * set up with startPlay off, so the emptied cells stay empty and can be read as _ in the result.
 */
#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "core/settings/configure.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class DestroyingTest : public BoardTest {
protected:
    /// Destroys one piece through the pipeline and lets every blast run out, without a refill.
    void Blast(int i, int j) {
        PieceAt(i, j)->Destroy(false);
        // The wait is on the count and not on a fixed time, so a chain of blasts can end in its
        // own time. A failed ASSERT leaves only Blast, and the calling test goes on to its own
        // checks.
        ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems == 0; }, 5));
    }
};

TEST_F(DestroyingTest, EachBreakerClearsItsArea) {
    struct Case {
        const char* before;
        int i, j;
        const char* after;
    };
    // The numbers are the row and column of the piece destroyed, counted from 0. With the bomb at
    // (0, 0), only (0, 1), (1, 0) and (1, 1) of its surroundings exist, so four cells empty. In
    // the cage case the column still reaches the B at (2, 1) below the cage.
    const Case cases[]{
        {"R* G B\nY O P\nP B G", 0, 0, "_ _ B\n_ _ P\nP B G\n"},    // a bomb in a corner
        {"G R| B\nY O P\nP B G", 0, 1, "G _ B\nY _ P\nP _ G\n"},    // a column
        {"G B Y\nY O R-\nP B G", 1, 2, "G B Y\n_ _ _\nP B G\n"},    // a row
        {"G B Y\nY Rx P\nP B G", 1, 1, "_ B _\nY _ P\n_ B _\n"},    // both diagonals
        {"G R| B\nY C3 P\nP B G", 0, 1, "G _ B\nY C2 P\nP _ G\n"},  // chocolate loses a layer
        {"G R| B\nY [O P\nP B G", 0, 1, "G _ B\nY O P\nP _ G\n"},   // a cage breaks instead
        {"G R| B\nY $3 P\nP B G", 0, 1, "G _ B\nY $3 P\nP _ G\n"},  // collectibles stay
    };
    for (const Case& test : cases) {
        SetUpBoard(test.before, {.startPlay = false});
        Blast(test.i, test.j);
        EXPECT_EQ(Picture(), test.after) << test.before;
    }
}

TEST_F(DestroyingTest, ARainbowCaughtInABlastTakesAColourWithIt) {
    SetUpBoard("G R| B\nY @ B\nB G O\nY O P", {.colors = {1}, .startPlay = false});
    // The column goes, and every piece of one level colour (the level has only blue) with it.
    std::vector<Handle<Item>> doomed;
    // First the four pieces of column 1, then the blues outside it. With the five spared ones they
    // account for all twelve cells. Handles are held because a handle reads as null once its piece
    // has gone.
    for (const auto& [i, j] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 0}}) {
        doomed.emplace_back(*PieceAt(i, j));
    }
    std::vector<Handle<Item>> spared;
    for (const auto& [i, j] : {std::pair{0, 0}, {1, 0}, {2, 2}, {3, 0}, {3, 2}}) {
        spared.emplace_back(*PieceAt(i, j));
    }
    PieceAt(0, 1)->Destroy(false);
    ASSERT_TRUE(PlayUntil(
        [&] {
            return std::ranges::none_of(doomed,
                                        [](const Handle<Item>& piece) { return piece.get(); });
        },
        3));
    EXPECT_TRUE(std::ranges::all_of(spared, [](const Handle<Item>& piece) { return piece.get(); }));
}

TEST_F(DestroyingTest, NeighbouringBlockersBreakUnlessTheAutoplayRuns) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[]{
        {"M R G\nRk R Bk\nC2 C2 P", "_ _ G\n_ _ Bk\nC2 C1 P\n"},  // only the red rock candy
        {"M @ G\nRk O Bk\nC2 O P", "_ _ G\nRk O Bk\nC2 O P\n"},   // a rainbow breaks no rock candy
    };
    for (const Case& test : cases) {
        SetUpBoard(test.before, {.startPlay = false});
        Blast(0, 1);
        // This runs only for the first picture, where a red stands in the middle. It breaks the
        // red rock candy on its left and takes one layer off the chocolate below, while the
        // chocolate at (2, 0) touches it only by a corner and stays C2.
        if (TokenOf(PieceAt(1, 1)) == "R") Blast(1, 1);
        EXPECT_EQ(Picture(), test.after) << test.before;
    }
    SetUpBoard("M R G\nB O Y", {.startPlay = false});
    // The marshmallow again lies beside the destroyed red, as in the first picture above, so the
    // autoplay state is what keeps it whole.
    board().state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    Blast(0, 1);
    EXPECT_EQ(Picture(), "M _ G\nB O Y\n");
}

TEST_F(DestroyingTest, WafflesLoseALayerToCookiesAndSpecialsOnly) {
    SetUpBoard("R C1 B\nY O P", {.waffles = "3 1 2\n0 0 0", .startPlay = false});
    Blast(0, 0);  // the red takes the chocolate beside it along
    EXPECT_FALSE(PieceAt(0, 1));
    EXPECT_EQ(CellAt(0, 0).waffle->type, WAFFLE_TYPE::WAFFLE_2);
    EXPECT_EQ(CellAt(0, 1).waffle->type, WAFFLE_TYPE::WAFFLE_1);  // chocolate leaves it be
}

TEST_F(DestroyingTest, PiecesScoreByTheRoundAndTheAutoplay) {
    SetUpBoard("R G B\nY O P", {.startPlay = false});
    // The round multiplies the score: at dropTime 3, one cookie brings three times scoreItem.
    board().dropTime = 3;
    Blast(0, 0);
    EXPECT_EQ(board().score, 3 * Configure::instance->scoreItem);
    board().state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    // Back at 1, the round cannot blur the second sum: the running total grows by one
    // finishedScoreItem.
    board().dropTime = 1;
    Blast(0, 1);
    EXPECT_EQ(board().score,
              3 * Configure::instance->scoreItem + Configure::instance->finishedScoreItem);
}

TEST_F(DestroyingTest, ACagedCookieCannotBeMatchedUntilItsCageHasGone) {
    SetUpBoard("[R G B\nY O P", {.startPlay = false});
    PieceAt(0, 0)->Destroy(false);
    // Destroy takes the cage at once and leaves the cookie flagged as destroying, yet does not
    // count it in destroyingItems. Waiting for the count would therefore end immediately, which is
    // why the test plays for destroyTime and a small margin instead.
    EXPECT_TRUE(PieceAt(0, 0)->destroying);
    EXPECT_FALSE(CellAt(0, 0).cage);
    EXPECT_EQ(board().destroyingItems, 0);
    PlaySeconds(Configure::instance->destroyTime + 0.05f);
    EXPECT_FALSE(PieceAt(0, 0)->destroying);
    EXPECT_TRUE(PieceAt(0, 0)->Movable());
}

}  // namespace
}  // namespace sugarvane
