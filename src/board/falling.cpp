// After each round the board falls and refills: pieces drop down their columns, slide in from the
// side where a column is blocked, and new ones enter from above. Gingerbread rises instead.
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/effect_pool.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// Moves a piece into an empty cell in the records; the picture follows when it drops.
void MoveInRecords(Item& piece, Node& to) {
    // The old cell is emptied only if it still names this piece, so a cell that has already been
    // given another piece keeps it.
    if (Node* from = piece.node.get(); from && from->item.get() == &piece) from->item = {};
    to.item = piece;
    piece.node = to;
    // Keeping the world placement leaves the picture where it was. Item::Drop later reads that
    // position as the start of the fall.
    piece.object().SetParent(to.object(), Object::Keep::WorldPlacement);
}

bool InList(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// The first three steps settle the records and place new pieces at their starting points; only
// DropItems starts the falls. Pieces already on the board come down first, so the gaps left for
// new ones are at their final rows. Move then fills what a straight fall could not reach.
void Board::Drop() {
    SetDropTargets();
    GenerateNewItems(true, Vec2{0});
    Move();
    DropItems();
}

void Board::SetDropTargets() {
    const int rows = Rows();
    for (int j = 0; j < Columns(); ++j) {
        // Rows are numbered downwards, so this goes from the bottom up and lower pieces clear the
        // way first. With pieces in rows 0 and 1 above empty rows 2 and 3, the one in row 1 goes
        // to row 3, then the one in row 0 goes to row 2.
        for (int i = rows - 1; i >= 0; --i) {
            Node* node = GetNode(i, j);
            Item* piece = node ? node->item.IfLiving() : nullptr;
            if (!piece || !piece->Movable() || piece->destroying) continue;
            Node* below = node->BottomNeighbor();
            if (!below || !below->CanGoThrough()) continue;
            Node* target = below;
            if (!below->item.IfLiving()) {
                // Looks for the lowest empty cell that can hold a piece. Cells that only let
                // pieces through are crossed without becoming the target, while a blocked cell or
                // an immovable piece ends the search.
                for (int k = i + 2; k < rows; ++k) {
                    Node* cell = GetNode(k, j);
                    if (!cell->CanGoThrough()) break;
                    const Item* resting = cell->item.IfLiving();
                    if (resting && !resting->Movable()) break;
                    if (!resting && cell->CanStoreItem()) target = cell;
                }
            }
            // The target may still be the cell right below, either occupied or unable to hold a
            // piece; then the piece stays where it is.
            if (!target->item.IfLiving() && target->CanStoreItem()) MoveInRecords(*piece, *target);
        }
    }
}

void Board::GenerateNewItems(bool IsDrop, Vec2 pos) {
    const LevelLoader& loader = *LevelLoader::instance;
    Random& random = world().random();
    // Shared by all columns, so one call adds at most one marshmallow.
    bool marshmallowAdded = false;
    const int rows = Rows();
    for (int j = 0; j < Columns(); ++j) {
        int lowestNewRow = -1;
        // Counts the pass-through tiles at the top of the column, so that new pieces start above
        // the first ordinary cell and not above the whole column.
        int passThroughOnTop = 0;
        while (passThroughOnTop < rows) {
            const Node* cell = GetNode(passThroughOnTop, j);
            if (!cell->tile || cell->tile->type != TILE_TYPE::PASS_THROUGH) break;
            ++passThroughOnTop;
        }
        for (int i = rows - 1; i >= 0; --i) {
            Node* node = GetNode(i, j);
            if (!node || node->item.IfLiving() || !node->CanGenerateNewItem()) continue;

            bool collectibleAllowed = false;
            std::vector<ITEM_TYPE> collectibles;
            // Collectibles enter only in the top row. An empty marker list allows every column.
            if (i == 0) {
                collectibles = CheckGenerateCollectible();
                collectibleAllowed =
                    !collectibles.empty() && (InList(loader.collectibleGenerateMarkers, j) ||
                                              loader.collectibleGenerateMarkers.empty());
            }

            // Set once per column, at its lowest gap, so that all new pieces there are lifted by
            // the same distance and keep their order. With rows 0 to 2 empty and no pass-through
            // tiles the lift is 3 cells: the piece for row 2 starts one cell above row 0, and the
            // piece for row 0 three cells above it.
            if (lowestNewRow < 0) lowestNewRow = i;
            Vec2 start;
            if (pos != Vec2{0}) {
                start = pos + Vec2{0, NodeSize()};
            } else {
                start =
                    node->Position() +
                    Vec2{0, static_cast<float>(lowestNewRow - passThroughOnTop + 1) * NodeSize()};
            }

            ITEM_TYPE kind = ITEM_TYPE::COOKIE_RAMDOM;
            if (collectibleAllowed && random.Range(0, 2) == 1) {
                // The list holds one entry for each piece still missing, so a kind that lacks more
                // is drawn more often.
                kind = collectibles[static_cast<std::size_t>(
                    random.Range(0, static_cast<int>(collectibles.size())))];
            } else if (!marshmallowAdded && CheckGenerateMarshmallow() && random.Range(0, 2) == 1) {
                kind = ITEM_TYPE::MARSHMALLOW;
                marshmallowAdded = true;
            }
            node->GenerateItem(kind);
            if (Item* made = node->item.IfLiving()) {
                made->object().SetWorldPosition(IsDrop ? start : node->Position());
            }
        }
    }
}

// Fills the cells a straight fall leaves empty with pieces from their source nodes, from the
// bottom row up. This changes the records and stores a path; the motion waits for DropItems.
void Board::Move() {
    const int rows = Rows();
    for (int i = rows - 1; i >= 0; --i) {
        for (int j = 0; j < Columns(); ++j) {
            Node* node = GetNode(i, j);
            if (!node || node->item.IfLiving() || !node->CanStoreItem()) continue;
            Node* source = node->GetSourceNode();
            Item* piece = source ? source->item.IfLiving() : nullptr;
            if (!piece) continue;
            // Read while the source piece is still in its column, so there is at least one piece
            // to find. New pieces made after this slide start one cell above that height.
            const Vec2 pos = ColumnFirstItemPosition(0, source->j);
            std::vector<Vec2> path = node->GetMovePath();
            if (path.empty() || path.back() != source->Position())
                path.push_back(source->Position());
            MoveInRecords(*piece, *node);
            source->item = {};
            if (path.size() > 1) {
                // The path is built from the empty cell back to the source, but the piece travels
                // the other way.
                std::ranges::reverse(path);
                piece->dropPath = std::move(path);
            }
            // The slide leaves a gap in the source column. Settling and refilling at once lets the
            // next empty cell draw from a full column again.
            SetDropTargets();
            GenerateNewItems(true, pos);
        }
    }
}

void Board::DropItems() {
    const int rows = Rows();
    for (int j = 0; j < Columns(); ++j) {
        for (int i = rows - 1; i >= 0; --i) {
            const Node* node = GetNode(i, j);
            if (Item* piece = node ? node->item.IfLiving() : nullptr) piece->Drop();
        }
    }
}

// Returns one entry for each collectible still to be brought in, or nothing once the board holds
// the allowed number. With 3 left to collect and 1 of that colour on the board, the kind appears
// twice.
std::vector<ITEM_TYPE> Board::CheckGenerateCollectible() const {
    const LevelLoader& loader = *LevelLoader::instance;
    bool anyTarget = false;
    for (int slot = 1; slot <= 4; ++slot) {
        anyTarget = anyTarget || loader.Target(slot).type == TARGET_TYPE::COLLECTIBLE;
    }
    if (!anyTarget || CollectibleOnBoard(0) >= loader.collectibleMaxOnBoard) return {};
    std::vector<ITEM_TYPE> kinds;
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = loader.Target(slot);
        if (target.type != TARGET_TYPE::COLLECTIBLE) continue;
        const int missing = TargetLeft(slot) - CollectibleOnBoard(target.color);
        for (int count = 0; count < missing; ++count) {
            kinds.push_back(ColorToCollectible(target.color));
        }
    }
    return kinds;
}

bool Board::CheckGenerateMarshmallow() const {
    const LevelLoader& loader = *LevelLoader::instance;
    int wanted = 0;
    bool anyTarget = false;
    for (int slot = 1; slot <= 4; ++slot) {
        if (loader.Target(slot).type != TARGET_TYPE::MARSHMALLOW) continue;
        anyTarget = true;
        wanted += TargetLeft(slot);
    }
    // The board may hold a few more than are still needed. With 4 left and a margin of 2, a new
    // one is allowed at 5 on the board but not at 6.
    return anyTarget && MarshmallowOnBoard() < wanted + loader.marshmallowMoreThanTarget;
}

int Board::CollectibleOnBoard(int color) const {
    int count = 0;
    for (const Item* piece : GetListItems()) {
        // Colour 0 counts collectibles of every colour.
        if (piece && piece->IsCollectible() && (color == 0 || piece->color == color)) ++count;
    }
    return count;
}

ITEM_TYPE Board::ColorToCollectible(int color) {
    return sugarvane::ColorToCollectible(color);
}

int Board::MarshmallowOnBoard() const {
    return static_cast<int>(std::ranges::count_if(
        GetListItems(), [](const Item* piece) { return piece && piece->IsMarshmallow(); }));
}

Vec2 Board::ColumnFirstItemPosition(int i, int j) const {
    for (int row = i; row < Rows(); ++row) {
        const Node* node = GetNode(row, j);
        if (const Item* piece = node ? node->item.IfLiving() : nullptr) {
            return piece->object().WorldPosition();
        }
    }
    return Vec2{0};
}

// ---- The fall of one piece.

void Item::StartFall(Vec2 from, Vec2 to) {
    const float cells = std::fabs(from.y - to.y) / Board::NodeSize();
    // Only height counts towards the time: a fall of 2.88 units with cells of 0.96 takes three
    // times dropTime. The floor of one sixtieth of a second keeps a purely sideways move from
    // having no duration.
    const float seconds = std::max(cells * Configure::instance->dropTime, 1.f / 60);
    dropTarget_ = to;
    TweenOptions options{.seconds = seconds,
                         .ease = Ease::Spring,
                         .name = "Drop",
                         .onStart = Call(*this, &Item::OnStartDrop),
                         .onComplete = Call(*this, &Item::OnCompleteDrop)};
    if (dropPath.size() > 1) {
        Tween::MoveAlong(object(), dropPath, std::move(options));
    } else {
        Tween::MoveTo(object(), to, std::move(options));
    }
}

void Item::Drop() {
    Node* cell = node.get();
    if (!cell) return;
    const Vec2 target = cell->Position();
    if (dropping) {
        // Given a new cell in mid-fall: it carries on to that one, still counted once.
        if (Length(target - dropTarget_) > 0.01f) {
            dropPath.clear();
            StartFall(object().WorldPosition(), target);
        }
        return;
    }
    dropping = true;
    const Vec2 here = object().WorldPosition();
    Board& owner = *board;
    if (dropPath.size() > 1) {
        // Each counted fall is taken off again in OnCompleteDrop, so every way out of Drop must
        // either count and start a fall or do neither.
        ++owner.droppingItems;
        const float startHeight = here.y;
        const float targetHeight = dropPath.back().y;
        // The path begins at the source cell, but the piece may still be waiting higher up. Points
        // are added one cell apart until the path starts near the piece: 2.88 units above it, with
        // cells of 0.96, means three more points.
        while (here.y - dropPath.front().y > 0.1f) {
            dropPath.insert(dropPath.begin(), dropPath.front() + Vec2{0, Board::NodeSize()});
        }
        StartFall({0, startHeight}, {dropPath.back().x, targetHeight});
        // StartFall has just stored the end of the path; the cell itself is what a later call
        // compares with.
        dropTarget_ = target;
        return;
    }
    // A piece already within 0.1 of its cell is snapped into place without a tween, a sound or a
    // change to the count.
    if (std::fabs(here.x - target.x) <= 0.1f && std::fabs(here.y - target.y) <= 0.1f) {
        dropping = false;
        object().SetWorldPosition(target);
        return;
    }
    ++owner.droppingItems;
    StartFall(here, target);
}

void Item::OnCompleteDrop() {
    // A completion for a piece that is no longer dropping is ignored, so the count is not lowered
    // twice.
    if (!dropping) return;
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->DropAudio();
    // A path left behind would send the next fall along the old route.
    dropPath.clear();
    --board->droppingItems;
    dropping = false;
    Tween::PunchScale(object(), {0.06f, -0.08f}, {.seconds = 0.22f, .name = "Land"});
}

// ---- Gingerbread.

bool Board::IsGingerbreadTarget() const {
    const LevelLoader& loader = *LevelLoader::instance;
    for (int slot = 1; slot <= 4; ++slot) {
        if (loader.Target(slot).type == TARGET_TYPE::GINGERBREAD) return true;
    }
    return false;
}

std::vector<Item*> Board::GingerbreadOnBoard() const {
    std::vector<Item*> found;
    for (Item* piece : GetListItems()) {
        if (piece && piece->IsGingerbread()) found.push_back(piece);
    }
    return found;
}

// Finds the piece a gingerbread would swap with, looking past cells without a tile. If the nearest
// real cell above has no movable piece, the result is whatever the last cell passed holds; with no
// gap between, that is the node's own piece. Null means there is nothing above to swap with.
Item* Board::GetUpperItem(const Node& node) const {
    const Node* walkedFrom = &node;
    for (int row = node.i - 1; row >= 0; --row) {
        const Node* cell = GetNode(row, node.j);
        const Tile* tile = cell ? cell->tile.get() : nullptr;
        if (!tile || tile->NoTile()) {
            walkedFrom = cell;
            continue;
        }
        Item* piece = cell->item.IfLiving();
        if (piece && piece->Movable()) return piece;
        return walkedFrom ? walkedFrom->item.IfLiving() : nullptr;
    }
    return nullptr;
}

bool Board::MoveGingerbread() {
    if (!IsGingerbreadTarget() || movingGingerbread) return false;
    movingGingerbread = true;
    // Gathered once before anything moves, so a gingerbread that has risen a row is not met again
    // and raised twice.
    const std::vector<Item*> gingerbreads = GingerbreadOnBoard();
    const float seconds = Configure::instance->swapTime;
    for (Item* gingerbread : gingerbreads) {
        Node* cell = gingerbread->node.get();
        if (!cell) continue;
        Item* upper = GetUpperItem(*cell);
        // A blocked gingerbread gets itself back as the upper piece, so the gingerbread test also
        // keeps it in place. A cage holds it too.
        if (upper && upper->node && !upper->IsGingerbread() && !cell->cage.IfLiving()) {
            gingerbread->neighborNode = upper->node;
            gingerbread->swapItem = *upper;
            touchedItem = *gingerbread;
            swappedItem = *upper;
            // Both positions are read before SwapItem, so the tweens do not depend on what the
            // swap does to the nodes.
            const Vec2 low = cell->Position();
            const Vec2 high = upper->node->Position();
            gingerbread->SwapItem();
            // The step is done with: nothing of it may start a swap later.
            gingerbread->Reset();
            if (SpriteView* sprite = gingerbread->Sprite()) sprite->sortingOrder = 1;
            // The piece may be gone before the tween ends, so the callback holds a handle and
            // checks it.
            const Handle<Item> raised(*gingerbread);
            Tween::MoveTo(gingerbread->object(), high,
                          {.seconds = seconds, .name = "Swap", .onComplete = [raised] {
                               if (Item* piece = raised.IfLiving()) {
                                   if (SpriteView* sprite = piece->Sprite())
                                       sprite->sortingOrder = 0;
                               }
                           }});
            Tween::MoveTo(upper->object(), low, {.seconds = seconds, .name = "Swap"});
            NoteChange();
        } else if (!upper) {
            // At the top of its column it turns into a cookie, and no new one comes this turn.
            if (AudioManager* audio = AudioManager::instance.IfLiving()) {
                audio->PlaySingleSound(audio->gingerbreadExplode);
            }
            gingerbread->color = LevelLoader::instance->RandomColor();
            gingerbread->ChangeSpriteAndType(gingerbread->color);
            skipGenerateGingerbread = true;
            NoteChange();
        }
    }
    // True whenever there is gingerbread on the board, even if none of it could move.
    return !gingerbreads.empty();
}

bool Board::GenerateGingerbread() {
    if (!IsGingerbreadTarget() || skipGenerateGingerbread) return false;
    const LevelLoader& loader = *LevelLoader::instance;
    int wanted = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (loader.Target(slot).type == TARGET_TYPE::GINGERBREAD) wanted += TargetLeft(slot);
    }
    if (wanted <= 0 || static_cast<int>(GingerbreadOnBoard().size()) >= loader.maxGingerbread ||
        generatingGingerbread || loader.gingerbreadMarkers.empty()) {
        return false;
    }
    Random& random = world().random();
    // Half of the tries are passed over, but no more than two in a row; the third goes ahead
    // whatever is drawn.
    if (random.Range(0, 2) == 0 && skipGingerbreadCount < 2) {
        ++skipGingerbreadCount;
        return false;
    }
    skipGingerbreadCount = 0;
    generatingGingerbread = true;
    const int column = loader.gingerbreadMarkers[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(loader.gingerbreadMarkers.size())))];
    Node* bottom = GetNode(Rows() - 1, column);
    Item* piece = bottom ? bottom->item.IfLiving() : nullptr;
    if (!piece) return false;
    piece->ChangeToGingerbread(LevelLoader::instance->RandomGingerbread());
    NoteChange();
    return true;
}

void Item::ChangeToGingerbread(ITEM_TYPE check) {
    if (IsGingerbread()) return;
    // A gingerbread directly below another could not rise, so the change is refused.
    if (const Item* upper = board->GetUpperItem(*node); upper && upper->IsGingerbread()) return;
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->GingerbreadAudio();
    if (IsCookie()) {
        world().Shared<EffectPool>().Spawn(Configure::CookieExplosion(color),
                                           object().WorldPosition());
    }
    if (!IsGingerbreadKind(check)) return;
    color = ColorOfKind(check);
    if (world().HasTemplate(Configure::Gingerbread(color))) {
        type = check;
        // A special piece loses its effect when it becomes gingerbread.
        effect = BREAKER_EFFECT::NORMAL;
        ShowKind();
    }
}

}  // namespace sugarvane
