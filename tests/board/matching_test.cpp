#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class MatchingTest : public BoardTest {};

TEST_F(MatchingTest, FindsEachLineOncePerMemberAndRowsBeforeColumns) {
    struct Case {
        const char* picture;
        std::size_t lists;
    };
    const Case cases[]{
        {"R R R\nB G B\nG B G", 3},        // a row of three, from each member
        {"R B G\nR G B\nR B G", 3},        // a column of three
        {"R R R\nR B G\nR G B", 5},        // an L of three and three
        {"G R G\nR R R\nG R B", 5},        // a plus
        {"R R R R\nR B G B\nR G B G", 6},  // an L of four and three
        {"R B R\nB R B\nR B G", 0},        // diagonals are no lines
        {"@ @ @\nB G B\nG B G", 0},        // rainbows make no lines
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture);
        EXPECT_EQ(board().GetMatches(FIND_DIRECTION::NONE, 3).size(), test.lists) << test.picture;
    }
}

TEST_F(MatchingTest, SpecialsThatSwappedLinesLeaveBehind) {
    struct Case {
        const char* before;
        int i, j;
        const char* direction;
        int atI, atJ;
        const char* special;
    };
    const Case cases[]{
        // A swapped line of four leaves its breaker where the swapped piece landed.
        {"R R G R\nB G R B\nG B G B", 1, 2, "up", 0, 2, "R|"},
        {"G R R R\nR B G B\nB G B G", 1, 0, "up", 0, 0, "R|"},
        // A column of four gives a row breaker.
        {"B R G\nG R B\nR G B\nB R G", 2, 0, "right", 2, 1, "R-"},
        // Five in a row: the rainbow where the swapped piece landed.
        {"R R G R R\nB G R B G\nG B G B B", 1, 2, "up", 0, 2, "@"},
        // An L corner leaves a bomb, the top of a T an X breaker.
        {"B R G B\nB G R R\nG R B G\nB R G B", 0, 1, "down", 1, 1, "R*"},
        {"B R B G\nR G R B\nG R B G\nB R G B", 0, 1, "down", 1, 1, "Rx"},
    };
    for (const Case& test : cases) {
        SetUpBoard(test.before);
        Drag(test.i, test.j, test.direction);
        ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems > 0; }, 2)) << test.before;
        const Item* chosen = PieceAt(test.atI, test.atJ);
        ASSERT_TRUE(chosen) << test.before;
        EXPECT_EQ(chosen->next, KindOf(test.special)) << test.before;
    }
}

TEST_F(MatchingTest, CascadeLinesPutTheirSpecialsAtFixedCells) {
    struct Case {
        const char* picture;
        int atI, atJ;
        ITEM_TYPE next;
    };
    const Case cases[]{
        {"R R R R\nB G B G", 0, 0, ITEM_TYPE::COOKIE_5_COLUMN_BREAKER},  // leftmost of a row
        {"B R\nG R\nB R\nG R", 0, 1, ITEM_TYPE::COOKIE_5_ROW_BREAKER},   // topmost of a column
        {"R R R R R\nB G B G B", 0, 2, ITEM_TYPE::COOKIE_RAINBOW},       // third of five
        {"R R R\nB G B\nG B G", -1, -1, ITEM_TYPE::NONE},                // three: nothing
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture, {.startPlay = false});
        board().FindMatches();
        if (test.atI < 0) {
            for (const Item* piece : board().GetListItems()) {
                if (piece) {
                    EXPECT_EQ(piece->next, ITEM_TYPE::NONE) << test.picture;
                }
            }
            continue;
        }
        EXPECT_EQ(PieceAt(test.atI, test.atJ)->next, test.next) << test.picture;
    }
}

TEST_F(MatchingTest, ASwapThatMakesNothingSwingsBackAndCostsNoMove) {
    // The board has a move elsewhere, so that it is not recoloured.
    SetUpBoard("R G B Y\nG B R Y\nB R G O\nP O P Y");
    const std::string before = Picture();
    Drag(0, 0, "right");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(board().moveLeft, 20);
}

TEST_F(MatchingTest, DragsThatMustNotSwap) {
    struct Case {
        const char* picture;
        const char* direction;
    };
    const Case cases[]{
        {"R #\nG B", "right"},   // towards a hole
        {"R _\nG B", "right"},   // towards an empty cell
        {"R [G\nG B", "right"},  // towards a caged piece
        {"R C2\nG B", "right"},  // towards chocolate
        {"R G\nG B", "left"},    // off the board
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture);
        const std::string before = Picture();
        Drag(0, 0, test.direction);
        Play(30);
        EXPECT_EQ(Picture(), before) << test.picture;
        EXPECT_FALSE(PieceAt(0, 0)->drag) << test.picture;
        EXPECT_TRUE(board().TakesInput()) << test.picture;
    }
}

TEST_F(MatchingTest, ADragSwapsOnlyPastATenthOfAUnitAndNeverOnATie) {
    struct Case {
        Vec2 delta;  ///< From the finger back to where it pressed.
        int di, dj;  ///< The neighbour it swaps with; 0, 0 for none.
    };
    const Case cases[]{
        {{0.1f, 0}, 0, 0},      {{0.11f, 0}, 0, -1},   // a finger moving left swaps to the left
        {{-0.11f, 0}, 0, 1},    {{0, 0.11f}, 1, 0},    // down swaps with the piece below
        {{0, -0.11f}, -1, 0},   {{0.3f, 0.3f}, 0, 0},  // a diagonal decides nothing
        {{0.3f, -0.2f}, 0, -1},
    };
    for (const Case& test : cases) {
        SetUpBoard("R G B\nG O G\nB R Y");
        Item& piece = *PieceAt(1, 1);
        piece.drag = true;
        piece.SwapDirection(test.delta);
        const Item* expected = test.di || test.dj ? PieceAt(1 + test.di, 1 + test.dj) : nullptr;
        EXPECT_EQ(piece.swapItem.get(), expected) << test.delta.x << " " << test.delta.y;
        EXPECT_EQ(board().lockSwap, expected != nullptr) << test.delta.x << " " << test.delta.y;
    }
}

TEST_F(MatchingTest, ATurnScoresEachCascadeRoundMore) {
    // The reds go first; the greens that then fall in line make a second round. Nothing new
    // comes in under the chocolate, and a move is left on the right.
    SetUpBoard(
        "C1 C1 C1 C1 C1 C1\n"
        "P  G  G  O  Y  P\n"
        "O  R  P  G  B  Y\n"
        "R  O  R  B  Y  P");
    Drag(2, 1, "down");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board().score, 3 * 20 * 1 + 3 * 20 * 2) << Picture();
    EXPECT_EQ(board().moveLeft, 19);
}

}  // namespace
}  // namespace sugarvane
