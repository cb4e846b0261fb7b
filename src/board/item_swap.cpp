// Swapping two neighbours: the drag's direction, the movement, and what the landing decides.
#include <cmath>

#include "board/board.h"
#include "board/board_view.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace sugarvane {
namespace {

/// The swaps that a tutorial step allows, from either piece's side: level, step, cell, direction.
struct HelpSwap {
    // level is compared with the board's LevelName, step with the tutorial's current step, and
    // order with the cell's OrderOnBoard(). The direction points from that cell to the one it
    // swaps with.
    int level;
    int step;
    int order;
    SWAP_DIRECTION direction;
};

// Entries come in pairs, so the player may drag either piece. In level 4, step 1, cell 36 may go
// right or cell 37 left, and both give the same exchange. A new lesson needs both halves.
constexpr HelpSwap kHelpSwaps[]{
    {1, 2, 5, SWAP_DIRECTION::BOTTOM},  {1, 2, 14, SWAP_DIRECTION::TOP},
    {2, 1, 22, SWAP_DIRECTION::BOTTOM}, {2, 1, 31, SWAP_DIRECTION::TOP},
    {2, 2, 33, SWAP_DIRECTION::BOTTOM}, {2, 2, 42, SWAP_DIRECTION::TOP},
    {3, 1, 14, SWAP_DIRECTION::BOTTOM}, {3, 1, 22, SWAP_DIRECTION::TOP},
    {3, 2, 38, SWAP_DIRECTION::BOTTOM}, {3, 2, 46, SWAP_DIRECTION::TOP},
    {3, 3, 18, SWAP_DIRECTION::BOTTOM}, {3, 3, 26, SWAP_DIRECTION::TOP},
    {3, 4, 26, SWAP_DIRECTION::BOTTOM}, {3, 4, 34, SWAP_DIRECTION::TOP},
    {4, 1, 36, SWAP_DIRECTION::RIGHT},  {4, 1, 37, SWAP_DIRECTION::LEFT},
    {4, 2, 52, SWAP_DIRECTION::RIGHT},  {4, 2, 53, SWAP_DIRECTION::LEFT},
    {5, 1, 42, SWAP_DIRECTION::RIGHT},  {5, 1, 43, SWAP_DIRECTION::LEFT},
};

// The dragged piece gets order 1 while it moves and 0 once it lands. A piece with no sprite is
// left alone.
void SetSortingOrder(Item& item, int order) {
    if (SpriteView* sprite = item.Sprite()) sprite->sortingOrder = order;
}

}  // namespace

// Forgets the drag. Swap returns early on a zero direction, an empty neighborNode or a missing
// swapItem, so nothing can start from a piece that has been reset.
void Item::Reset() {
    drag = false;
    swapDirection = Vec2{0};
    neighborNode = {};
    swapItem = {};
}

// Allows every swap unless the table has entries for this level and step; then only a listed cell
// and direction pass. In level 5, step 1, cell 42 going right returns true and cell 42 going left
// returns false. Outside a lesson the step is 0, which no entry uses, so nothing is listed and the
// answer is true.
bool Item::CheckHelpSwapable(int direction) const {
    const Board& owner = *board;
    // A lesson that is over holds no swap back, whatever step it ended on.
    const TutorialGuide* guide = owner.tutorial.get();
    const int step = guide && guide->IsHelping() ? guide->step : 0;
    bool listed = false;
    for (const HelpSwap& allowed : kHelpSwaps) {
        if (allowed.level != owner.LevelName || allowed.step != step) continue;
        listed = true;
        if (allowed.order == node->OrderOnBoard() &&
            static_cast<int>(allowed.direction) == direction) {
            return true;
        }
    }
    return !listed;
}

// Turns a drag into a swap with one neighbour. The longer axis wins: a delta of (0.3, -0.1) gives
// the direction (1, 0) and so the left cell. Drags of length 0.1 or less, and exact diagonals,
// change nothing but deltaPosition.
void Item::SwapDirection(Vec2 delta) {
    deltaPosition = delta;
    if (Length(delta) <= 0.1f) return;
    if (std::fabs(delta.x) > std::fabs(delta.y)) {
        swapDirection = {delta.x > 0 ? 1.f : -1.f, 0};
    } else if (std::fabs(delta.x) < std::fabs(delta.y)) {
        swapDirection = {0, delta.y > 0 ? 1.f : -1.f};
    } else {
        return;
    }

    // The finger moves opposite to the delta: a finger moving left swaps with the left cell.
    Node* cell = node.get();
    Node* neighbour = nullptr;
    SWAP_DIRECTION direction = SWAP_DIRECTION::NONE;
    if (swapDirection.x > 0) {
        neighbour = cell->LeftNeighbor();
        direction = SWAP_DIRECTION::LEFT;
    } else if (swapDirection.x < 0) {
        neighbour = cell->RightNeighbor();
        direction = SWAP_DIRECTION::RIGHT;
    } else if (swapDirection.y > 0) {
        neighbour = cell->BottomNeighbor();
        direction = SWAP_DIRECTION::BOTTOM;
    } else if (swapDirection.y < 0) {
        neighbour = cell->TopNeighbor();
        direction = SWAP_DIRECTION::TOP;
    }
    // neighborNode is set only when the cell holds a piece that can move and is neither being
    // destroyed nor falling. It therefore also vouches for `other`, which is dereferenced below
    // once the check on neighborNode has passed.
    neighborNode = {};
    Item* other = neighbour ? neighbour->item.IfLiving() : nullptr;
    if (other && other->Movable() && !other->destroying && !other->dropping) {
        neighborNode = *neighbour;
    }
    Board& owner = *board;
    // A swap starts only while the board takes input, whatever became of it since the press.
    if (!neighborNode || !owner.TakesInput() || owner.booster != BOOSTER_TYPE::NONE || destroying ||
        dropping || !CheckHelpSwapable(static_cast<int>(direction))) {
        Reset();
        return;
    }
    // Swap reads swapItem, so it has to be set before the call.
    swapItem = *other;
    owner.touchedItem = *this;
    owner.swappedItem = *other;
    Swap(false);
}

// Starts the movement of both pieces; the cells keep their old contents until the landing.
// `forced` is handed on to OnCompleteSwap, where it keeps a fruitless swap in place and spends no
// move.
void Item::Swap(bool forced) {
    Item* other = swapItem.IfLiving();
    if (swapDirection == Vec2{0} || !neighborNode || !other) return;
    // Both positions are read before either movement starts, since each piece's target is the
    // other's starting point.
    const Vec2 here = object().WorldPosition();
    const Vec2 there = other->object().WorldPosition();
    const float seconds = Configure::instance->swapTime;
    drag = false;
    Tween::MoveTo(object(), there,
                  {.seconds = seconds,
                   .name = "Swap",
                   .onStart = Call(*this, &Item::OnStartSwap),
                   .onComplete = Call(*this, &Item::OnCompleteSwap, forced)});
    // This movement has no callbacks: the landing is handled once for the pair, by the piece that
    // was dragged.
    Tween::MoveTo(other->object(), here, {.seconds = seconds, .name = "Swap"});
    // Input locks at once, not when the movement begins in the next frame.
    board->lockSwap = true;
}

void Item::OnStartSwap() {
    SetSortingOrder(*this, 1);
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->SwapAudio();
    Board& owner = *board;
    owner.lockSwap = true;
    owner.HideHint();
    owner.dropTime = 1;
    if (TutorialGuide* guide = owner.tutorial.IfLiving()) guide->Hide();
}

// Swaps two pieces between their cells. Cell, piece and parent object must agree, so all six links
// change together, or none if either piece has no cell. The world placement is kept, so a change
// of parent doesn't make a piece jump.
void Item::Exchange(Item& one, Item& other) {
    Node* first = one.node.get();
    Node* second = other.node.get();
    if (!first || !second) return;
    first->item = other;
    second->item = one;
    one.node = *second;
    other.node = *first;
    one.object().SetParent(second->object(), Object::Keep::WorldPlacement);
    other.object().SetParent(first->object(), Object::Keep::WorldPlacement);
}

void Item::SwapItem() {
    Item* other = swapItem.IfLiving();
    // The other piece must still stand in the cell that the swap was started towards.
    if (other && neighborNode && other->node == neighborNode.get()) Exchange(*this, *other);
}

void Item::OnCompleteSwap(bool forced) {
    SetSortingOrder(*this, 0);
    Item* other = swapItem.IfLiving();
    Board& owner = *board;
    if (!other) {
        // The other piece went while the two moved: put this one back where it belongs.
        object().SetWorldPosition(node->Position());
        Reset();
        owner.lockSwap = false;
        return;
    }
    // The cells change hands before the lines are counted, because FindMatches has to see the new
    // layout.
    SwapItem();

    const auto lineSize = [](const Node* cell) {
        return static_cast<int>(cell->FindMatches(FIND_DIRECTION::NONE, 3).size());
    };
    // After the exchange, `node` is the cell this piece moved into. So b belongs to the dragged
    // piece and c to the other one, each in its new place.
    const int b = lineSize(node.get());
    const int c = lineSize(other->node.get());
    const bool special = IsSpecialPair(*this, *other);

    // With checkSwap switched off, a swap that makes no line stands and costs a move like any
    // other.
    if (b <= 0 && c <= 0 && !special && !forced && Configure::instance->checkSwap) {
        // Nothing comes of it: both swing back, and no move is spent.
        const Vec2 here = object().WorldPosition();
        const Vec2 there = other->object().WorldPosition();
        const float seconds = Configure::instance->swapTime;
        // The cells are still exchanged here. OnCompleteSwapBack undoes that and needs swapItem,
        // so this path leaves without a Reset and with input still locked.
        Tween::MoveTo(object(), there,
                      {.seconds = seconds,
                       .name = "Swap",
                       .onStart = Call(*this, &Item::OnStartSwapBack),
                       .onComplete = Call(*this, &Item::OnCompleteSwapBack)});
        Tween::MoveTo(other->object(), here, {.seconds = seconds, .name = "Swap"});
        return;
    }
    if (!forced) {
        --owner.moveLeft;
        if (TopBarView* top = owner.UITop.IfLiving()) top->DecreaseMoves(false);
    }
    owner.NoteChange();
    if (special) {
        // All seven run for every special pair, so telling the combinations apart is left to them.
        // FindMatches isn't called on this path.
        RainbowDestroy(this, other);
        TwoColRowBreakerDestroy(this, other);
        TwoBombBreakerDestroy(this, other);
        TwoXBreakerDestory(this, other);
        ColRowBreakerAndBombBreakerDestroy(this, other);
        ColRowBreakerAndXBreakerDestroy(this, other);
        BombBreakerAndXBreakerDestroy(this, other);
    } else {
        // The first branch that fits is the only one to run. A line of exactly 4 records the
        // cell's order on the board, and a longer one sets the piece's next kind to the rainbow.
        // With b = 3 and c = 0 nothing is marked. The marks must be in place before FindMatches
        // runs.
        if (b == 4 && c == 4) {
            owner.m_iMark1PosColRowBreak = node->OrderOnBoard();
            owner.m_iMark2PosColRowBreak = other->node->OrderOnBoard();
        } else if (b == 4) {
            owner.m_iMark1PosColRowBreak = node->OrderOnBoard();
        } else if (c == 4) {
            owner.m_iMark2PosColRowBreak = other->node->OrderOnBoard();
        } else if (b > 4) {
            next = ITEM_TYPE::COOKIE_RAINBOW;
        } else if (c > 4) {
            other->next = ITEM_TYPE::COOKIE_RAINBOW;
        }
        owner.FindMatches();
    }
    Reset();
}

void Item::OnStartSwapBack() {
    SetSortingOrder(*this, 1);
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->SwapBackAudio();
    if (TutorialGuide* guide = board->tutorial.IfLiving(); guide && guide->object().IsActive()) {
        guide->HideOnSwapBack();
    }
}

// A second Exchange undoes the first. SwapItem's test of neighborNode would fail here, as that
// cell now holds this piece.
void Item::SwapItemBack() {
    if (Item* other = swapItem.IfLiving()) Exchange(*this, *other);
}

// The exchange comes first, so that `node` is the home cell again when each piece is set to its
// cell's position. Reset waits until swapItem has been used for the last time, and only then is
// input unlocked and the hint started again.
void Item::OnCompleteSwapBack() {
    SetSortingOrder(*this, 0);
    SwapItemBack();
    object().SetWorldPosition(node->Position());
    if (Item* other = swapItem.IfLiving())
        other->object().SetWorldPosition(other->node->Position());
    Reset();
    Board& owner = *board;
    owner.lockSwap = false;
    owner.StartRoutine(owner.ShowHint());
}

}  // namespace sugarvane
