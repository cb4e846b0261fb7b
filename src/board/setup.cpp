// Building the level's grid: cells, floors and their rim, waffles, pieces, cages and exits.
#include <fmt/core.h>

#include "board/board.h"
#include "board/board_view.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/world.h"

namespace sugarvane {

// Each layer must have one entry per cell, since the layers are later indexed by cell order
// without a check: a 9 by 9 level needs 81 entries in all four. Zero cells or an empty colour list
// fail as well. The reason is logged here, so the caller need only stop.
bool Board::EnsureLevel() {
    const LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) {
        Log::Error("The play scene has no level loader");
        return false;
    }
    const std::size_t cells = static_cast<std::size_t>(loader->column * loader->row);
    const bool whole = cells > 0 && loader->tileLayerData.size() == cells &&
                       loader->waffleLayerData.size() == cells &&
                       loader->itemLayerData.size() == cells &&
                       loader->cageLayerData.size() == cells && !loader->usingColors.empty();
    if (!whole) Log::Error("Level {} is not loaded, so there is nothing to play", loader->level);
    return whole;
}

void Board::OnStart() {
    // On failure the board stays unbuilt: state, moves and targets are left as they were, and no
    // routine starts.
    if (!EnsureLevel()) return;
    const LevelLoader& loader = *LevelLoader::instance;
    Configure& configure = *Configure::instance;

    state = GAME_STATE::PREPARING_LEVEL;
    LevelName = loader.level;
    configure.autoPopup = 0;
    moveLeft = loader.moves;
    // Target slots count from 1 to 4, as in `HasCollectibleTarget`.
    for (int slot = 1; slot <= 4; ++slot) TargetLeft(slot) = loader.Target(slot).amount;
    // Without living game data the best score keeps the value it had.
    if (GameData* data = GameData::instance.IfLiving()) {
        m_iCurBestScore = data->GetLevelScore(LevelName);
    }

    GenerateBoard();
    // The starting board is cleared of lines first, so that a paid bomb or rainbow stays one.
    GenerateNoMatches();
    BeginBooster();
    built_ = true;

    StartRoutine(IECheckStartTargetPopup());
    if (Object* canvas = world().Find("CanvasUITop")) m_canvas = *canvas;
    onScreenHit.Emit();
    if (configure.strRateReviewPos == "StartGame" && IsShowRateAtLevel()) {
        StartRoutine(IEWaitToShowMenuRate());
    }
}

// Makes the cells row by row, left to right, and then lays the layers over them. If a cell cannot
// be made, the build ends there, before any layer is laid.
void Board::GenerateBoard() {
    if (Object* skip = objTapToSkip.get()) skip->SetActive(false);
    const int rows = Rows();
    const int columns = Columns();
    nodes.clear();
    nodes.reserve(static_cast<std::size_t>(rows * columns));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            Object* made = world().Instantiate(Configure::NodePrefab(), &object());
            if (!made) return;
            made->name = fmt::format("Node {}", NodeOrder(i, j));
            Node* node = made->Get<Node>();
            // The cell must know its board, row and column before the layers are laid, because its
            // order, position and neighbours are worked out from them.
            node->board = *this;
            node->i = i;
            node->j = j;
            nodes.emplace_back(*node);
        }
    }
    if (Object* help = objHelpPanel.get()) help->SetActive(true);

    // Tiles come first: the rim reads neighbouring floors, pieces are made only where
    // `CanStoreItem` finds a light or dark floor, and the collectible boxes hang under tiles.
    GenerateTileLayer();
    GenerateTileBorder();
    GenerateWaffleLayer();
    GenerateItemLayer();
    GenerateCageLayer();
    GenerateCollectibleBoxByColumn();
    GenerateCollectibleBoxByNode();
}

void Board::GenerateTileLayer() {
    const LevelLoader& loader = *LevelLoader::instance;
    for (const Handle<Node>& handle : nodes) {
        Node& node = *handle;
        const TILE_TYPE type = loader.tileLayerData[static_cast<std::size_t>(node.OrderOnBoard())];
        // Anything but light or dark gets the bare tile. Its real type is still stored below, so a
        // pass-through cell has no picture yet lets pieces fall through.
        const std::string path = type == TILE_TYPE::LIGHT_TILE  ? Configure::LightTilePrefab()
                                 : type == TILE_TYPE::DARD_TILE ? Configure::DarkTilePrefab()
                                                                : Configure::NoneTilePrefab();
        Object* made = world().Instantiate(path, &node.object());
        // A cell whose floor cannot be made keeps no tile, and so counts as neither solid nor
        // passable.
        if (!made) continue;
        made->name = "Tile";
        made->SetLocalPosition(NodeLocalPosition(node.i, node.j));
        Tile* tile = made->Get<Tile>();
        tile->type = type;
        tile->node = node;
        node.tile = *tile;
    }
}

// A separate pass, since a tile's rim also depends on the cells to its right and below, whose
// tiles would not exist yet in the middle of `GenerateTileLayer`.
void Board::GenerateTileBorder() {
    for (const Handle<Node>& node : nodes) {
        if (Tile* tile = node->tile.get()) tile->SetBorder();
    }
}

namespace {

/// Makes a layer's object over a cell and hands back its component, or null.
template <class Layer>
Layer* PlaceOn(Node& node, const std::string& path, const char* name) {
    // The template at `path` must add a `Layer`, because the component is used at once. Setting
    // the layer's type and storing its handle in the cell are left to the caller.
    Object* made = node.world().Instantiate(path, &node.object());
    if (!made) return nullptr;
    made->name = name;
    made->SetLocalPosition(node.Position());
    Layer* layer = made->Get<Layer>();
    layer->node = node;
    return layer;
}

}  // namespace

void Board::GenerateWaffleLayer() {
    const LevelLoader& loader = *LevelLoader::instance;
    for (const Handle<Node>& handle : nodes) {
        Node& node = *handle;
        const WAFFLE_TYPE type =
            loader.waffleLayerData[static_cast<std::size_t>(node.OrderOnBoard())];
        // Type numbers double as layer counts, so `NONE` has to be skipped before one is turned
        // into a path.
        if (type == WAFFLE_TYPE::NONE) continue;
        if (Waffle* waffle =
                PlaceOn<Waffle>(node, Configure::Waffle(static_cast<int>(type)), "Waffle")) {
            waffle->type = type;
            node.waffle = *waffle;
        }
    }
}

void Board::GenerateItemLayer() {
    const LevelLoader& loader = *LevelLoader::instance;
    for (const Handle<Node>& handle : nodes) {
        Node& node = *handle;
        // Piece data on cells that cannot hold pieces is ignored, and these cells get no mask.
        if (!node.CanStoreItem()) continue;
        node.GenerateItem(loader.itemLayerData[static_cast<std::size_t>(node.OrderOnBoard())]);
        // Made even where the level leaves the cell empty, because pieces that arrive later can be
        // masked too.
        if (Object* mask = world().Instantiate(Configure::Mask(), &node.object())) {
            mask->name = "Mask";
            mask->SetLocalPosition(NodeLocalPosition(node.i, node.j));
            node.objMask = *mask;
        }
    }
}

void Board::GenerateCageLayer() {
    const LevelLoader& loader = *LevelLoader::instance;
    for (const Handle<Node>& handle : nodes) {
        Node& node = *handle;
        const std::size_t order = static_cast<std::size_t>(node.OrderOnBoard());
        // Any value other than `CAGE_1` counts as no cage.
        if (loader.cageLayerData[order] != CAGE_TYPE::CAGE_1) continue;
        if (Cage* cage = PlaceOn<Cage>(node, Configure::Cage1(), "Cage")) {
            cage->type = CAGE_TYPE::CAGE_1;
            node.cage = *cage;
        }
    }
}

namespace {

bool HasCollectibleTarget(const LevelLoader& loader) {
    for (int slot = 1; slot <= 4; ++slot) {
        if (loader.Target(slot).type == TARGET_TYPE::COLLECTIBLE) return true;
    }
    return false;
}

void AddBox(Node& node) {
    Tile* tile = node.tile.get();
    if (!tile) return;
    if (Object* box = node.world().Instantiate(Configure::CollectibleBox(), &tile->object())) {
        box->name = "Box";
    }
}

}  // namespace

void Board::GenerateCollectibleBoxByColumn() {
    const LevelLoader& loader = *LevelLoader::instance;
    if (!HasCollectibleTarget(loader)) return;
    // Each marker is a column number. The box goes to that column's cell in the bottom row, if
    // pieces can rest there.
    for (const int column : loader.collectibleCollectColumnMarkers) {
        Node* node = GetNode(Rows() - 1, column);
        if (node && node->CanStoreItem()) AddBox(*node);
    }
}

void Board::GenerateCollectibleBoxByNode() {
    const LevelLoader& loader = *LevelLoader::instance;
    if (!HasCollectibleTarget(loader)) return;
    for (const Handle<Node>& node : nodes) {
        // These markers are cell order numbers, so a box can stand in any row.
        if (std::ranges::find(loader.collectibleCollectNodeMarkers, node->OrderOnBoard()) !=
            loader.collectibleCollectNodeMarkers.end()) {
            AddBox(*node);
        }
    }
}

void Board::GenerateNoMatches() {
    // Only pieces that the level left to chance are recoloured. When a pass changes nothing the
    // remaining lines are the level's own, and recolouring cannot mend them.
    constexpr int kMostPasses = 200;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        // Searched anew on each pass, because a new colour can complete a line with other
        // neighbours.
        const auto matches = GetMatches(FIND_DIRECTION::NONE, 3);
        if (matches.empty()) return;
        bool changed = false;
        for (const std::vector<Item*>& line : matches) {
            int counter = 0;
            for (Item* piece : line) {
                if (piece->OriginCookieType() != ITEM_TYPE::COOKIE_RAMDOM) continue;
                // Only recoloured pieces advance the counter, so the random pieces of a line get
                // different arguments: three of colour 2 are given 2, 3 and 4.
                piece->GenerateColor(counter + piece->color);
                ++counter;
                changed = true;
            }
        }
        if (!changed) {
            Log::Warning("Level {} starts with a line that no recolouring can break", LevelName);
            return;
        }
    }
    Log::Warning("Level {} still starts with a line after {} recolourings", LevelName, kMostPasses);
}

// Masks and piece flags change together, so the two stay in step. Pieces made later take their
// flag from `bIsHelp()` in `InstantiateItem`, not from this call.
void Board::DisableMaskItems() {
    for (const Handle<Node>& node : nodes) {
        if (Object* mask = node->objMask.get()) mask->SetActive(false);
        if (Item* piece = node->item.IfLiving()) {
            if (SpriteView* sprite = piece->Sprite()) sprite->masked = false;
        }
    }
}

// Reaches only living pieces held by a cell; a piece that no cell's `item` points to keeps its
// flag.
void Board::EnableMaskItems() {
    for (const Handle<Node>& node : nodes) {
        if (Object* mask = node->objMask.get()) mask->SetActive(true);
        if (Item* piece = node->item.IfLiving()) {
            if (SpriteView* sprite = piece->Sprite()) sprite->masked = true;
        }
    }
}

}  // namespace sugarvane
