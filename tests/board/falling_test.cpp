#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "core/settings/configure.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class FallingTest : public BoardTest {
protected:
    /// Empties the cells, then lets the board fall and refill once, without a turn.
    void EmptyAndDrop(std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [i, j] : cells) {
            Item* piece = PieceAt(i, j);
            CellAt(i, j).item = {};
            piece->object().Destroy();
        }
        board().Drop();
    }
};

TEST_F(FallingTest, PiecesFallThroughPassThroughCellsAndRefillFromTheTop) {
    SetUpBoard("R G\n~ B\nY O", {.colors = {4}, .startPlay = false});
    EmptyAndDrop({{2, 0}});
    // The red falls over the pass-through cell; a new purple enters at the top.
    EXPECT_EQ(Picture(), "P G\n~ B\nR O\n");
    ASSERT_TRUE(PlayUntil([&] { return board().droppingItems == 0; }, 3));
    EXPECT_THAT(PieceAt(2, 0)->object().WorldPosition(),
                IsAt(CellAt(2, 0).Position().x, CellAt(2, 0).Position().y));
}

TEST_F(FallingTest, AColumnUnderAHoleIsFilledFromTheSidesPreferringTheLeft) {
    SetUpBoard("R # G\nB _ Y\nO P O", {.colors = {4}, .startPlay = false});
    board().Drop();
    // Nothing can fall straight into the cell under the hole: the red above-left slides in.
    EXPECT_EQ(TokenOf(PieceAt(1, 1)), "R") << Picture();
    EXPECT_FALSE(PieceAt(1, 1)->dropPath.empty());
}

TEST_F(FallingTest, NewPiecesStartAboveTheColumnAndKeepTheirSpacing) {
    SetUpBoard("R G\nB Y\nO P\nG R", {.colors = {4}, .startPlay = false});
    EmptyAndDrop({{0, 0}, {1, 0}, {2, 0}});
    // Three new pieces: the lowest starts one cell above row 0, the others above it.
    const float top = CellAt(0, 0).Position().y;
    EXPECT_NEAR(PieceAt(2, 0)->object().WorldPosition().y, top + 0.96f, 0.01f);
    EXPECT_NEAR(PieceAt(1, 0)->object().WorldPosition().y, top + 2 * 0.96f, 0.01f);
    EXPECT_NEAR(PieceAt(0, 0)->object().WorldPosition().y, top + 3 * 0.96f, 0.01f);
    EXPECT_EQ(board().droppingItems, 3);
    ASSERT_TRUE(PlayUntil([&] { return board().droppingItems == 0; }, 3));
}

TEST_F(FallingTest, ATopBandOfPassThroughCellsStartsNewPiecesBelowIt) {
    SetUpBoard("~ G\n~ Y\nO P\nG R", {.colors = {4}, .startPlay = false});
    EmptyAndDrop({{3, 0}});
    EXPECT_NEAR(PieceAt(2, 0)->object().WorldPosition().y, CellAt(1, 0).Position().y, 0.01f);
}

TEST_F(FallingTest, AFallingPieceGivenANewCellLandsThereAndIsCountedOnce) {
    SetUpBoard("R G\nB Y\nO P\nG R\nY B\nP O\nR G\nB Y", {.colors = {4}, .startPlay = false});
    EmptyAndDrop({{4, 0}, {5, 0}, {6, 0}, {7, 0}});
    ASSERT_EQ(board().droppingItems, 8);
    Play(3);
    // The lowest faller is destroyed in mid-air, and the board falls again before all landed.
    PieceAt(7, 0)->Destroy(false);
    ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems == 0; }, 2));
    ASSERT_GT(board().droppingItems, 0);
    board().Drop();
    ASSERT_TRUE(PlayUntil([&] { return board().droppingItems == 0; }, 3));
    Play(30);
    EXPECT_EQ(board().droppingItems, 0);
    for (int i = 0; i < 8; ++i) {
        const Item* piece = PieceAt(i, 0);
        ASSERT_TRUE(piece) << i;
        EXPECT_THAT(piece->object().WorldPosition(),
                    IsAt(CellAt(i, 0).Position().x, CellAt(i, 0).Position().y))
            << i;
    }
}

TEST_F(FallingTest, CollectiblesEnterOnlyWhileTheirTargetNeedsThem) {
    SetUpBoard("R G B\nB Y R\nO P O", {.targets = {{TARGET_TYPE::COLLECTIBLE, 3, 7}},
                                       .collectColumns = {0},
                                       .collectibleMaxOnBoard = 2,
                                       .startPlay = false});
    int collectibles = 0;
    for (int round = 0; round < 40; ++round) {
        // A cookie goes from the bottom row, and the column takes a new piece at the top.
        for (int j = 0; j < 3; ++j) {
            if (!PieceAt(2, j)->IsCollectible()) {
                EmptyAndDrop({{2, j}});
                break;
            }
        }
        Play(30);
        collectibles = board().CollectibleOnBoard(7);
        ASSERT_LE(collectibles, 2);
    }
    EXPECT_EQ(collectibles, 2);
    EXPECT_TRUE(board().CheckGenerateCollectible().empty());
}

TEST_F(FallingTest, AtMostOneMarshmallowEntersPerRefill) {
    SetUpBoard("R G B\nB Y R\nO P O",
               {.targets = {{TARGET_TYPE::MARSHMALLOW, 9, 0}}, .startPlay = false});
    for (int round = 0; round < 20; ++round) {
        const int before = board().MarshmallowOnBoard();
        for (int j = 0; j < 3; ++j) {
            if (Item* piece = PieceAt(0, j); piece && !piece->IsMarshmallow()) {
                CellAt(0, j).item = {};
                piece->object().Destroy();
            }
        }
        board().Drop();
        EXPECT_LE(board().MarshmallowOnBoard(), before + 1);
    }
}

TEST_F(FallingTest, GingerbreadRisesAndTurnsIntoACookieAtTheTop) {
    SetUpBoard("R G\nBg Y\nO C2\nG Pg",
               {.targets = {{TARGET_TYPE::GINGERBREAD, 5, 0}}, .startPlay = false});
    ASSERT_TRUE(board().MoveGingerbread());
    // The blue one swaps with the red above; the purple one stays under the chocolate.
    EXPECT_EQ(TokenOf(PieceAt(0, 0)), "Bg");
    EXPECT_EQ(TokenOf(PieceAt(1, 0)), "R");
    EXPECT_EQ(TokenOf(PieceAt(3, 1)), "Pg");
    EXPECT_FALSE(PieceAt(0, 0)->neighborNode);  // nothing of the step may make a later swap
    EXPECT_FALSE(board().MoveGingerbread());    // once per press

    board().movingGingerbread = false;
    ASSERT_TRUE(board().MoveGingerbread());
    EXPECT_TRUE(PieceAt(0, 0)->IsCookie());
    EXPECT_TRUE(board().skipGenerateGingerbread);
    EXPECT_FALSE(board().GenerateGingerbread());
}

}  // namespace
}  // namespace sugarvane
