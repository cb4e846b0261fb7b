#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "core/settings/configure.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class CombosTest : public BoardTest {
protected:
    /// The pieces alive now, by the cells they stood in at the start.
    std::vector<Handle<Item>> Hold() const {
        std::vector<Handle<Item>> held;
        for (Item* piece : board().GetListItems()) held.emplace_back(piece);
        return held;
    }

    /// Which of the starting pieces have gone, as a picture of x (gone) and . (still there).
    std::string Gone(const std::vector<Handle<Item>>& held) const {
        std::string picture;
        for (std::size_t order = 0; order < held.size(); ++order) {
            const bool gone = !held[order].get() || held[order]->destroying;
            picture += gone ? "x" : ".";
            picture += (order + 1) % static_cast<std::size_t>(board().Columns()) ? " " : "\n";
        }
        return picture;
    }
};

TEST_F(CombosTest, EachPairOfSpecialsFiresItsOwnBlast) {
    struct Case {
        const char* name;
        const char* picture;
        const char* gone;
    };
    // The dragged piece is at (2, 2), swapped to the right with (2, 3). The others are all
    // different, so no line forms; chocolate on the top row keeps refills out of the picture.
    const Case cases[]{
        {"two line breakers: a cross through the dragged piece's new cell",
         "C1 C1 C1 C1 C1 C1\nB G O P Y G\nO P Y B G O\nG B R| B- P Y\nY O G Y O B\nP Y B G P O",
         ". . . x . .\n. . . x . .\n. . . x . .\nx x x x x x\n. . . x . .\n. . . x . .\n"},
        {"two bombs",
         "C1 C1 C1 C1 C1 C1\nB G O P Y G\nO P Y B G O\nG B R* B* P Y\nY O G Y O B\nP Y B G P O",
         ". . . . . .\n. . . . . .\n. x x x x .\n. x x x x .\n. x x x x .\n. . . . . .\n"},
        {"a line breaker and a bomb: three lines",
         "C1 C1 C1 C1 C1 C1\nB G O P Y G\nO P Y B G O\nG B R| B* P Y\nY O G Y O B\nP Y B G P O",
         ". . x x x .\n. . x x x .\n. . x x x .\n. . x x x .\n. . x x x .\n. . x x x .\n"},
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture);
        const auto held = Hold();
        Drag(3, 2, "right");
        ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems > 0; }, 3)) << test.name;
        ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems == 0; }, 5)) << test.name;
        EXPECT_EQ(Gone(held), test.gone) << test.name;
    }
}

TEST_F(CombosTest, ARainbowWithACookieTakesEveryPieceOfItsColour) {
    SetUpBoard("C1 C1 C1 C1\nR @ B R\nG R| Y B\nRk O Rg G");
    const auto held = Hold();
    Drag(1, 1, "right");  // the rainbow onto the blue cookie
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::DESTROYING_ITEMS; }, 2));
    ASSERT_TRUE(PlayUntil([&] { return board().state != GAME_STATE::DESTROYING_ITEMS; }, 5));
    // The blues go, and the rainbow; reds, red breakers and red rock candy stay. The chocolate
    // beside them breaks.
    EXPECT_EQ(Gone(held), ". x x .\n. x x .\n. . . x\n. . . .\n");
}

TEST_F(CombosTest, ARainbowWithABreakerTurnsItsColourIntoBreakers) {
    SetUpBoard("C1 C1 C1 C1\nR @ B| R\nG B Y B\nO R B G");
    const Item* blue = PieceAt(2, 1);
    ASSERT_TRUE(blue->IsCookie());
    Drag(1, 1, "right");
    ASSERT_TRUE(PlayUntil([&] { return !board().changingList.empty(); }, 2));
    // Every blue cookie is a breaker now, the swapped breaker last on the list.
    EXPECT_TRUE(IsBreaker(blue->type));
    EXPECT_EQ(board().changingList.size(), 4u);
    EXPECT_TRUE(IsColumnBreaker(board().changingList.back()->type));
    ASSERT_TRUE(Settle());
}

TEST_F(CombosTest, TwoRainbowsClearTheBoardColumnByColumn) {
    SetUpBoard("C1 C1 C1\nR @ @\nG $3 B\nO R B", {.collectColumns = {}});
    Drag(1, 1, "right");
    ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems > 0; }, 2));
    PlaySeconds(0.7f);
    // Chocolate too is hit; the collectible stays.
    EXPECT_EQ(board().CollectibleOnBoard(3), 1) << Picture();
    ASSERT_TRUE(Settle());
}

TEST_F(CombosTest, ARainbowBesideAMarshmallowIsNoPair) {
    SetUpBoard("R @ M B\nG O Y P\nY P G O");
    const std::string before = Picture();
    Drag(0, 1, "right");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), before);  // it swung back
}

}  // namespace
}  // namespace sugarvane
