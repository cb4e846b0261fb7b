/*
 * Answers questions about one cell of the board and makes the pieces that stand on it.
 * `Tile::TileNode` is the base test: it decides both where the rim is drawn and where pieces may
 * rest. Neighbours are looked up through the board by row and column offset, and `GetSourceNode`
 * and `GetMovePath` climb through them to find a piece that can slide in and the way it takes. New
 * pieces come through `InstantiateItem`, which turns a kind into a template path and ties piece
 * and cell together. All this needs the cell's `board`, `i`, `j` and `tile` to be set first.
 */
#include "board/node.h"

#include <array>

#include "board/board.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "core/settings/configure.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/world.h"

namespace sugarvane {

// ---- Tile.

bool Tile::TileNode(const Node* check) {
    // A null cell, or one whose tile is not set, counts as not solid, so a lookup's result can be
    // passed straight in.
    const Tile* tile = check ? check->tile.get() : nullptr;
    return tile && (tile->type == TILE_TYPE::LIGHT_TILE || tile->type == TILE_TYPE::DARD_TILE);
}

// Steps are row and column with rows counted downwards, while `outwards` is x and y with y
// upwards, so the top side has {-1, 0} and {0, 1}. Start names end in an underscore and finish
// names do not, which makes the joined name whole. The setters below pick a side by index, so the
// order must stay.
const std::array<RimSide, 4>& RimSides() {
    static const std::array<RimSide, 4> sides{
        RimSide{Configure::TileBorderTop,
                "top_",
                {-1, 0},
                {0, 1},
                {{-1, -1}, {0, -1}, "left_bevel_", "top_", "left_corner_"},
                {{-1, 1}, {0, 1}, "right_bevel", "top", "right_corner"}},
        RimSide{Configure::TileBorderBottom,
                "bottom_",
                {1, 0},
                {0, -1},
                {{1, -1}, {0, -1}, "left_bevel_", "bottom_", "left_corner_"},
                {{1, 1}, {0, 1}, "right_bevel", "bottom", "right_corner"}},
        RimSide{Configure::TileBorderLeft,
                "left_",
                {0, -1},
                {-1, 0},
                {{-1, -1}, {-1, 0}, "top_bevel_", "left_", "top_corner_"},
                {{1, -1}, {1, 0}, "bottom_bevel", "left", "bottom_corner"}},
        RimSide{Configure::TileBorderRight,
                "right_",
                {0, 1},
                {1, 0},
                {{-1, 1}, {-1, 0}, "top_bevel_", "right_", "top_corner_"},
                {{1, 1}, {1, 0}, "bottom_bevel", "right", "bottom_corner"}},
    };
    return sides;
}

void Tile::SetBorder() {
    for (const RimSide& side : RimSides()) SetBorderOn(side);
}

void Tile::SetBorderTop() {
    SetBorderOn(RimSides()[0]);
}
void Tile::SetBorderBottom() {
    SetBorderOn(RimSides()[1]);
}
void Tile::SetBorderLeft() {
    SetBorderOn(RimSides()[2]);
}
void Tile::SetBorderRight() {
    SetBorderOn(RimSides()[3]);
}

void Tile::SetBorderOn(const RimSide& side) {
    const Node* cell = node.get();
    const Board* board = cell ? cell->board.get() : nullptr;
    if (!board || !TileNode(cell)) return;
    const auto solid = [&](RimSide::Step step) {
        return TileNode(board->GetNode(cell->i + step.i, cell->j + step.j));
    };
    // A side gets its rim only where it faces no solid cell.
    if (solid(side.facing)) return;
    // With a solid cell only to the right, the top side finds nothing at its start, giving
    // "left_corner_", and a solid cell along its finish, giving "top", so the name is
    // "top_left_corner_top". `AddBorders` registers these names, so both must join the parts
    // alike.
    std::string name = side.first;
    for (const RimSide::End& end : {side.start, side.finish}) {
        // The diagonal cell is tested first, so a bevel wins even when the cell along the side is
        // solid too.
        name += solid(end.corner) ? end.bevel : solid(end.along) ? end.straight : end.round;
    }
    Object* border = world().Instantiate(side.folder() + name, &object());
    if (!border) return;
    border->name = name;
    border->SetWorldPosition(object().WorldPosition() +
                             Vec2{side.outwards.x, side.outwards.y} * borderPosition);
}

// ---- Node: neighbours and structure.

namespace {

Node* At(const Node& node, int di, int dj) {
    const Board* board = node.board.get();
    return board ? board->GetNode(node.i + di, node.j + dj) : nullptr;
}

}  // namespace

Node* Node::LeftNeighbor() const {
    return At(*this, 0, -1);
}
Node* Node::RightNeighbor() const {
    return At(*this, 0, 1);
}
Node* Node::TopNeighbor() const {
    return At(*this, -1, 0);
}
Node* Node::BottomNeighbor() const {
    return At(*this, 1, 0);
}
Node* Node::TopLeftNeighbor() const {
    return At(*this, -1, -1);
}
Node* Node::TopRightNeighbor() const {
    return At(*this, -1, 1);
}
Node* Node::BottomLeftNeighbor() const {
    return At(*this, 1, -1);
}
Node* Node::BottomRightNeighbor() const {
    return At(*this, 1, 1);
}

int Node::OrderOnBoard() const {
    const Board* owner = board.get();
    return owner ? owner->NodeOrder(i, j) : 0;
}

bool Node::CanStoreItem() const {
    return Tile::TileNode(this);
}

bool Node::CanGoThrough() const {
    const Tile* floor = tile.get();
    return floor && floor->type != TILE_TYPE::NONE;
}

// Walks from the cell above up to row 0. A cell without floor or a living piece that cannot move
// closes the column; empty cells and movable pieces do not. In the top row the loop does not run,
// so being able to hold a piece is enough.
bool Node::CanGenerateNewItem() const {
    if (!CanStoreItem()) return false;
    const Board* owner = board.get();
    for (int above = i - 1; above >= 0; --above) {
        const Node* cell = owner->GetNode(above, j);
        if (!cell || !cell->CanGoThrough()) return false;
        const Item* piece = cell->item.IfLiving();
        if (piece && !piece->Movable()) return false;
    }
    return true;
}

Vec2 Node::Position() const {
    return board->NodeLocalPosition(i, j);
}

// ---- Making pieces.

void Node::GenerateItem(ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE::NONE: return;
        case ITEM_TYPE::COOKIE_RAMDOM: GenerateRandomCookie(); return;
        case ITEM_TYPE::GINGERBREAD_RANDOM: GenerateRandomGingerbread(); return;
        case ITEM_TYPE::ROCK_CANDY_RANDOM: GenerateRandomRockCandy(); return;
        default: InstantiateItem(type); return;
    }
}

Item* Node::GenerateRandomCookie() {
    return InstantiateItem(LevelLoader::instance->RandomCookie());
}

void Node::GenerateRandomGingerbread() {
    // The drawn cookie serves only for its colour.
    InstantiateItem(GingerbreadOfColor(ColorOfKind(LevelLoader::instance->RandomCookie())));
}

void Node::GenerateRandomRockCandy() {
    InstantiateItem(RockCandyOfColor(ColorOfKind(LevelLoader::instance->RandomCookie())));
}

namespace {

// The tests must agree with those in `AddPieceTemplates`, which registers a template under the
// same path. Chocolate is told apart by layers, not colour. A kind that fits no family yields an
// empty path, which makes `InstantiateItem` return null.
std::string TemplateOf(ITEM_TYPE type) {
    const int color = ColorOfKind(type);
    if (IsCookieKind(type)) return Configure::Cookie(color);
    if (IsColumnBreaker(type)) return Configure::CookieColumnBreaker(color);
    if (IsRowBreaker(type)) return Configure::CookieRowBreaker(color);
    if (IsBombBreaker(type)) return Configure::CookieBombBreaker(color);
    if (IsXBreaker(type)) return Configure::CookieXBreaker(color);
    if (IsRainbowKind(type)) return Configure::CookieRainbow();
    if (IsMarshmallowKind(type)) return Configure::Marshmallow();
    if (IsGingerbreadKind(type)) return Configure::Gingerbread(color);
    if (IsChocolateKind(type)) return Configure::Chocolate(ChocolateLayers(type));
    if (IsRockCandyKind(type)) return Configure::RockCandy(color);
    if (IsCollectibleKind(type)) return Configure::Collectible(color);
    return {};
}

}  // namespace

Item* Node::InstantiateItem(ITEM_TYPE type) {
    const std::string path = TemplateOf(type);
    if (path.empty()) return nullptr;
    Object* made = world().Instantiate(path, &object());
    if (!made) return nullptr;
    made->name = "Item";
    made->SetLocalPosition(Position());
    Item* piece = made->Get<Item>();
    if (!piece) piece = &made->Add<Item>();
    piece->node = *this;
    piece->board = board;
    piece->type = type;
    piece->color = ColorOfKind(type);
    // Piece templates start masked; this lifts the mask for pieces made while the board's
    // `bIsHelp()` holds.
    if (SpriteView* sprite = piece->Sprite()) sprite->masked = !board->bIsHelp();
    piece->ShowKind();
    // Only the handle is replaced: a piece already held here is not destroyed by this.
    item = *piece;
    return piece;
}

// ---- Sliding in from the side.

namespace {

bool Empty(const Node* cell) {
    return cell && !cell->item.IfLiving();
}

bool HoldsMovable(const Node* cell) {
    const Item* piece = cell ? cell->item.IfLiving() : nullptr;
    return piece && piece->Movable();
}

}  // namespace

// Looks straight up first, then up-left, then up-right, climbing on through empty passable cells.
// Each call moves one row up, so the recursion ends at the top. A movable piece directly above is
// not returned; only diagonal ones count as sources.
Node* Node::GetSourceNode() const {
    if (Node* top = TopNeighbor(); Empty(top) && top->CanGoThrough()) {
        if (Node* source = top->GetSourceNode()) return source;
    }
    for (Node* side : {TopLeftNeighbor(), TopRightNeighbor()}) {
        if (!side) continue;
        if (Empty(side) && side->CanGoThrough()) {
            if (Node* source = side->GetSourceNode()) return source;
        } else if (HoldsMovable(side)) {
            return side;
        }
    }
    return nullptr;
}

// Must take the same turns as `GetSourceNode`, or path and source would part. Say (2,1) asks,
// (1,1) is empty and passable, (0,1) has no floor and (0,0) holds a movable piece: the path is the
// positions of (2,1) and (1,1), destination first. Without a source it holds just this cell, so
// its length does not tell whether a piece can come.
std::vector<Vec2> Node::GetMovePath() const {
    std::vector<Vec2> path{Position()};
    if (Node* top = TopNeighbor(); Empty(top) && top->CanGoThrough() && top->GetSourceNode()) {
        const std::vector<Vec2> rest = top->GetMovePath();
        path.insert(path.end(), rest.begin(), rest.end());
        return path;
    }
    for (Node* side : {TopLeftNeighbor(), TopRightNeighbor()}) {
        if (!side) continue;
        if (Empty(side) && side->CanGoThrough()) {
            if (side->GetSourceNode()) {
                const std::vector<Vec2> rest = side->GetMovePath();
                path.insert(path.end(), rest.begin(), rest.end());
                return path;
            }
        } else if (HoldsMovable(side)) {
            return path;
        }
    }
    return path;
}

// ---- Oven marks.

void Node::AddOvenBoosterActive() {
    // One mark per cell: a second call while it lives does nothing.
    if (ovenActive.IfLiving()) return;
    Object* marker = world().Instantiate(Configure::BoosterActive(), &object());
    if (!marker) return;
    marker->SetLocalPosition(Position());
    ovenActive = *marker;
}

void Node::RemoveOvenBoosterActive() {
    if (Object* marker = ovenActive.IfLiving()) marker->Destroy();
    ovenActive = {};
}

}  // namespace sugarvane
