// The grid that a level is built into: where cells sit, their rim, what each cell is given at the
// start, and the kinds of piece.
#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GridTest : public BoardTest {
protected:
    /// The names of what a cell's floor holds: its rim, and an exit's box.
    std::vector<std::string> OnTheFloor(int i, int j) const {
        std::vector<std::string> names;
        // A child that is ending can still hang on the tile, so it is passed over and does not
        // count as part of the floor.
        for (const auto& child : CellAt(i, j).tile->object().children()) {
            if (!child->IsEnding()) names.push_back(child->name);
        }
        return names;
    }

    // Every row ends in a line break, the last one too, so a caller can append another row
    // directly. Squares(2, 2, "?") gives "? ?\n? ?\n".
    static std::string Squares(int rows, int columns, const char* token) {
        std::string picture;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) picture += std::string(j ? " " : "") + token;
            picture += "\n";
        }
        return picture;
    }
};

TEST_F(GridTest, CellsSitOnTheGridAroundTheBoardsMiddle) {
    SetUpBoard(Squares(9, 9, "?"), {.startPlay = false});
    // Neighbouring cells are 0.96 apart: eight steps take x from -3.84 to 3.84 and y from 4.05
    // down to -3.63. The middle of the board is therefore at (0, 0.21), and rows count downwards.
    EXPECT_THAT(CellAt(0, 0).Position(), IsAt(-3.84f, 4.05f));
    EXPECT_THAT(CellAt(8, 8).Position(), IsAt(3.84f, -3.63f));
    // Cells are numbered row by row, so (8, 8) on nine columns is 8 * 9 + 8 = 80, and
    // NodeRowColumn turns that back into the pair.
    EXPECT_EQ(CellAt(8, 8).OrderOnBoard(), 80);
    EXPECT_EQ(board().NodeRowColumn(80), (std::pair{8, 8}));
    // One step over any of the four sides must give null; an index that wrapped round would return
    // a cell of another row.
    for (const auto& [i, j] : {std::pair{-1, 0}, {0, -1}, {9, 0}, {0, 9}}) {
        EXPECT_FALSE(board().GetNode(i, j)) << i << "," << j;
    }
    const Node& corner = CellAt(0, 0);
    EXPECT_FALSE(corner.TopNeighbor() || corner.LeftNeighbor() || corner.TopLeftNeighbor() ||
                 corner.TopRightNeighbor() || corner.BottomLeftNeighbor());
    EXPECT_EQ(corner.BottomRightNeighbor(), &CellAt(1, 1));
}

TEST_F(GridTest, TheRimRunsAlongEachSideThatFacesNoSolidCell) {
    // Holes and pass-through cells both count as not solid. The cell at (0, 0) has a solid
    // neighbour only on its right, so it gets a rim at the top, bottom and left; (0, 1) lies
    // between two solid cells and gets only top and bottom. The lone cell at (1, 4) is closed on
    // all four sides.
    SetUpBoard(
        "B G O # #\n"
        "~ # # # R",
        {.startPlay = false});
    const std::tuple<int, int, std::vector<std::string>> cases[]{
        {0,
         0,
         {"top_left_corner_top", "bottom_left_corner_bottom", "left_top_corner_bottom_corner"}},
        {0, 1, {"top_top_top", "bottom_bottom_bottom"}},
        {1,
         4,
         {"top_left_corner_right_corner", "bottom_left_corner_right_corner",
          "left_top_corner_bottom_corner", "right_top_corner_bottom_corner"}},
        {1, 0, {}},
        {0, 3, {}}};
    for (const auto& [i, j, rim] : cases) {
        EXPECT_THAT(OnTheFloor(i, j), testing::UnorderedElementsAreArray(rim)) << i << "," << j;
    }
}

TEST_F(GridTest, EachCellGetsWhatItsFloorAllows) {
    // The checks after the loop see the board of the last pass, the one with the SCORE target.
    for (const TARGET_TYPE target : {TARGET_TYPE::COLLECTIBLE, TARGET_TYPE::SCORE}) {
        SetUpBoard(
            "[R _ ~ #\n"
            "G B $12 #",
            {.targets = {{target, 1, 12}}, .collectColumns = {0, 3}, .startPlay = false});
        const bool exits = target == TARGET_TYPE::COLLECTIBLE;
        // The rim hangs on the same tile, so boxes are counted by name. Column 0 is listed as an
        // exit in both passes, but the box appears only when a collectible is a target.
        EXPECT_EQ(std::ranges::count(OnTheFloor(1, 0), "Box"), exits ? 1 : 0) << exits;
        // Column 3 is listed as an exit as well, but its bottom cell is a hole and gets nothing.
        EXPECT_THAT(OnTheFloor(1, 3), IsEmpty());
    }
    // An underscore is a floor without a piece, while pass-through cells and holes have no objMask
    // at all.
    EXPECT_TRUE(CellAt(0, 1).objMask && !PieceAt(0, 1));
    EXPECT_EQ(CellAt(0, 2).tile->type, TILE_TYPE::PASS_THROUGH);
    EXPECT_FALSE(CellAt(0, 2).objMask || PieceAt(0, 2) || CellAt(1, 3).objMask);
    EXPECT_EQ(PieceAt(1, 2)->color, 12);

    // New pieces fall in past an empty floor, not past a hole or a caged piece.
    EXPECT_TRUE(CellAt(0, 0).CanGenerateNewItem());
    // What counts is the way down from the top, not the cell's own piece: the caged red at (0, 0)
    // can be refilled in the top row, but it blocks the cell below it.
    EXPECT_FALSE(CellAt(1, 0).CanGenerateNewItem());
    EXPECT_TRUE(CellAt(1, 2).CanGenerateNewItem());
    EXPECT_FALSE(CellAt(1, 3).CanGenerateNewItem());
}

TEST_F(GridTest, ChanceNeverStartsALineButLeavesTheFixedPiecesAlone) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The last row sets traps for the random pieces: a red at (6, 2) would complete R R, and a
        // blue at (6, 2) or (6, 5) would complete B B. Chance decides the rest, so the test
        // repeats the setup twenty times.
        SetUpBoard(Squares(6, 6, "?") + "R R ? B B ?", {.startPlay = false});
        EXPECT_THAT(board().GetMatches(FIND_DIRECTION::NONE, 3), IsEmpty()) << Picture();
        EXPECT_EQ(TokenOf(PieceAt(6, 0)) + TokenOf(PieceAt(6, 1)) + TokenOf(PieceAt(6, 3)), "RRB");
    }
}

TEST_F(GridTest, OnlyAPlainCookieTurnsIntoABreaker) {
    SetUpBoard("@ R| Bg R Y", {.startPlay = false});
    // The rainbow, the breaker and the gingerbread must ignore the call; of these four only the
    // red in column 3 changes.
    for (int j = 0; j < 4; ++j) PieceAt(0, j)->ChangeToBombBreaker();
    PieceAt(0, 4)->ChangeToXBreaker();
    EXPECT_EQ(Picture(), "@ R| Bg R* Yx\n");
}

TEST(ItemKindsTest, ConvertWithinAColourOnly) {
    // Kinds that cannot become a breaker give NONE, even gingerbread, which does have a colour.
    // For GetColRowBreaker, 1 against 0.5 gives a row breaker and 0.5 against 1 a column breaker;
    // -1 and 1, equal in size, give a column breaker.
    const std::pair<ITEM_TYPE, ITEM_TYPE> cases[]{
        {GetRowBreaker(ITEM_TYPE::COOKIE_3_X_BREAKER), ITEM_TYPE::COOKIE_3_ROW_BREAKER},
        {GetBombBreaker(ITEM_TYPE::MARSHMALLOW), ITEM_TYPE::NONE},
        {GetCookie(ITEM_TYPE::COOKIE_5_BOMB_BREAKER), ITEM_TYPE::COOKIE_5},
        {GetXBreaker(ITEM_TYPE::COOKIE_6_COLUMN_BREAKER), ITEM_TYPE::COOKIE_6_X_BREAKER},
        {GetColumnBreaker(ITEM_TYPE::GINGERBREAD_2), ITEM_TYPE::NONE},
        {GetColRowBreaker(ITEM_TYPE::COOKIE_2, 1, 0.5f), ITEM_TYPE::COOKIE_2_ROW_BREAKER},
        {GetColRowBreaker(ITEM_TYPE::COOKIE_2, 0.5f, 1), ITEM_TYPE::COOKIE_2_COLUMN_BREAKER},
        {GetColRowBreaker(ITEM_TYPE::COOKIE_2, -1, 1), ITEM_TYPE::COOKIE_2_COLUMN_BREAKER}};
    for (const auto& [converted, expected] : cases) {
        EXPECT_EQ(ToInt(converted), ToInt(expected));
    }
    // Kinds without a colour report 0, as chocolate does, and a collectible reports its own
    // number.
    EXPECT_THAT(
        (std::vector{ColorOfKind(ColorToCollectible(12)), ColorOfKind(ITEM_TYPE::CHOCOLATE_3_LAYER),
                     ColorOfKind(ITEM_TYPE::ROCK_CANDY_6), ColorOfKind(ITEM_TYPE::GINGERBREAD_2)}),
        ElementsAre(12, 0, 6, 2));
}

}  // namespace
}  // namespace sugarvane
