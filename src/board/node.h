#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "board/level_types.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Board;
class Item;
class Node;

/// How a line is looked for: `NONE` takes the row, or else the column.
enum class FIND_DIRECTION { NONE = 0, ROW = 1, COLUMN = 2 };

/// One side of a cell's rim, and how the names of its pieces are made: the side's word, then for
/// each end "bevel" where the diagonal cell is solid, "straight" where the cell along the side
/// is, and "round" for an outer corner.
struct RimSide {
    struct Step {
        int i, j;
    };
    struct End {
        Step corner;
        Step along;
        const char* bevel;
        const char* straight;
        const char* round;
    };

    std::string (*folder)();
    const char* first;
    Step facing;
    Vec2 outwards;
    End start;
    End finish;
};

/// Top, bottom, left, right.
const std::array<RimSide, 4>& RimSides();

/// The floor of a cell.
class Tile final : public Component {
public:
    TILE_TYPE type = TILE_TYPE::NONE;
    Handle<Node> node;

    /// How far from the tile's centre the rim of the board is drawn, in world units.
    float borderPosition = 0.55f;

    /// Draws the board's rim along the sides that face no solid cell: top, bottom, left, right.
    void SetBorder();
    void SetBorderTop();
    void SetBorderBottom();
    void SetBorderLeft();
    void SetBorderRight();

    bool NoTile() const { return type == TILE_TYPE::NONE || type == TILE_TYPE::PASS_THROUGH; }

    /// The cell exists and pieces rest on it.
    static bool TileNode(const Node* check);

private:
    void SetBorderOn(const RimSide& side);
};

/// A waffle under the piece; each hit takes a layer.
class Waffle final : public Component {
public:
    WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
    Handle<Node> node;
};

/// Bars over the piece: it cannot move until a hit breaks them.
class Cage final : public Component {
public:
    CAGE_TYPE type = CAGE_TYPE::NONE;
    Handle<Node> node;
};

/// One cell of the board: row `i` from the top, column `j` from the left.
class Node final : public Component {
public:
    Handle<Board> board;
    Handle<Tile> tile;
    Handle<Waffle> waffle;
    Handle<Item> item;
    Handle<Cage> cage;
    Handle<Object> ovenActive;  ///< The oven booster's mark on a picked cell.
    int i = 0;
    int j = 0;
    Handle<Object> objMask;

    Node* LeftNeighbor() const;
    Node* RightNeighbor() const;
    Node* TopNeighbor() const;
    Node* BottomNeighbor() const;
    Node* TopLeftNeighbor() const;
    Node* TopRightNeighbor() const;
    Node* BottomLeftNeighbor() const;
    Node* BottomRightNeighbor() const;

    int OrderOnBoard() const;

    /// Pieces rest here: the floor is light or dark.
    bool CanStoreItem() const;

    /// Falling pieces pass: there is a floor, pass-through included.
    bool CanGoThrough() const;

    /// A new piece can fall in from the top of the column.
    bool CanGenerateNewItem() const;

    /// The board's position of the cell, in world units.
    Vec2 Position() const;

    // ---- Making pieces (the kind rules are those of the level file).

    /// Makes a piece of that kind here; the placeholders draw a colour. Read `item` afterwards.
    void GenerateItem(ITEM_TYPE type);
    Item* GenerateRandomCookie();
    void GenerateRandomGingerbread();
    void GenerateRandomRockCandy();
    Item* InstantiateItem(ITEM_TYPE type);

    // ---- Falling in from elsewhere.

    /// The cell from which a piece can slide into this empty one, or null.
    Node* GetSourceNode() const;

    /// The positions from this cell up to the one below the source.
    std::vector<Vec2> GetMovePath() const;

    // ---- Lines (matching.cpp).

    /// The line of at least `matches` through this cell's piece: the row, or else the column.
    /// Empty when there is none or the piece makes no lines.
    std::vector<Item*> FindMatches(FIND_DIRECTION direction, int matches) const;

    /// Walks a line of one colour from this cell, entering each piece once.
    void FindMoreMatches(int color, std::vector<std::pair<int, Item*>>& countedNodes,
                         FIND_DIRECTION direction) const;

    // ---- Hits.

    void WaffleExplode();
    void CageExplode();

    void AddOvenBoosterActive();
    void RemoveOvenBoosterActive();
};

}  // namespace sugarvane
