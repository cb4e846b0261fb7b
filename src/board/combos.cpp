// Two specials swapped together fire a combination instead of waiting for a line.
#include "board/board.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/effect_pool.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// A collectible or a blocker is no partner, so a rainbow swapped with one does not fire.
bool IsRainbowPartner(const Item& piece) {
    return piece.IsCookie() || IsBreaker(piece.type) || piece.IsRainbow();
}

/// Calls `action` with the pair ordered (one of the first family, one of the second), if it is one.
template <class First, class Second, class Action>
void ForPair(Item* thisItem, Item* otherItem, First first, Second second, Action action) {
    // Tries the pair both ways round, so the action can rely on its first argument being of the
    // first family whichever piece was pressed. Does nothing for a null piece or a pair of other
    // kinds.
    if (!thisItem || !otherItem) return;
    if (first(*thisItem) && second(*otherItem)) {
        action(*thisItem, *otherItem);
    } else if (first(*otherItem) && second(*thisItem)) {
        action(*otherItem, *thisItem);
    }
}

bool LineBreaker(const Item& piece) {
    return IsColRowBreaker(piece.type);
}
bool Bomb(const Item& piece) {
    return IsBombBreaker(piece.type);
}
bool Cross(const Item& piece) {
    return IsXBreaker(piece.type);
}

void Sparkle(const Item& piece) {
    piece.world().Shared<EffectPool>().Spawn(Configure::RainbowExplosion(),
                                             piece.object().WorldPosition());
}

}  // namespace

// The order of the arguments does not matter. The bot asks this too, to accept a swap that makes
// no line.
bool Item::IsSpecialPair(const Item& one, const Item& other) {
    if (one.IsRainbow() && IsRainbowPartner(other)) return true;
    if (other.IsRainbow() && IsRainbowPartner(one)) return true;
    return IsBreaker(one.type) && IsBreaker(other.type);
}

void Item::RainbowDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem || thisItem->IsCollectible() || otherItem->IsCollectible()) return;
    // Two rainbows are handled first because the pair test below wants a cookie or breaker as
    // partner and would let them pass without effect.
    if (thisItem->IsRainbow() && otherItem->IsRainbow()) {
        thisItem->board->DoubleRainbowDestroy();
        thisItem->Destroy(false);
        otherItem->Destroy(false);
        return;
    }
    ForPair(
        thisItem, otherItem, [](const Item& piece) { return piece.IsRainbow(); },
        [](const Item& piece) { return piece.IsCookie() || IsBreaker(piece.type); },
        [](Item& rainbow, Item& partner) {
            // A cookie sends off the pieces of its colour; a breaker first turns the cookies of
            // its colour into breakers. The rainbow itself goes last, after its board has been
            // used to start the work.
            if (partner.IsCookie()) {
                rainbow.DestroyItemsSameColor(partner.color);
            } else {
                rainbow.ChangeItemsType(partner.color, partner.type, &partner);
            }
            rainbow.Destroy(false);
        });
}

void Item::TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem || !LineBreaker(*thisItem) || !LineBreaker(*otherItem)) return;
    // Only one of the two carries the cross, and the other is silenced, so the combined blast goes
    // off once. Effects are set before Destroy.
    thisItem->effect = BREAKER_EFFECT::CROSS;
    otherItem->effect = BREAKER_EFFECT::NONE;
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    thisItem->board->FindMatches();
}

void Item::TwoBombBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem || !Bomb(*thisItem) || !Bomb(*otherItem)) return;
    // No effect is changed here, so both bombs go off as themselves, as the bot reckons with two
    // separate blasts.
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    thisItem->board->FindMatches();
}

void Item::TwoXBreakerDestory(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem || !Cross(*thisItem) || !Cross(*otherItem)) return;
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    thisItem->board->FindMatches();
}

void Item::ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem) {
    ForPair(thisItem, otherItem, LineBreaker, Bomb, [](Item& line, Item& bomb) {
        line.effect = IsRowBreaker(line.type) ? BREAKER_EFFECT::BIG_ROW_BREAKER
                                              : BREAKER_EFFECT::BIG_COLUMN_BREAKER;
        // The bomb is only a cookie now, left for the big blast to take.
        bomb.type = GetCookie(bomb.type);
        if (Object* glow = bomb.object().Find("Glow")) glow->Destroy();
        // Growing takes time, so nothing is destroyed yet. CompleteChangeToBig destroys the piece
        // with the effect set above and then looks for matches, which is why FindMatches is not
        // called here.
        line.ChangeToBig();
    });
}

void Item::ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    const bool pair = (LineBreaker(*thisItem) && Cross(*otherItem)) ||
                      (Cross(*thisItem) && LineBreaker(*otherItem));
    if (!pair) return;
    // The effect goes on `thisItem` whichever kind it is, so the pair is tested by hand and not
    // ordered by ForPair. The other piece becomes a plain cookie first, or it would add a blast of
    // its own.
    thisItem->effect = BREAKER_EFFECT::CROSS_X_BREAKER;
    otherItem->type = GetCookie(otherItem->type);
    if (Object* glow = otherItem->object().Find("Glow")) glow->Destroy();
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    thisItem->board->FindMatches();
}

void Item::BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    const bool pair =
        (Bomb(*thisItem) && Cross(*otherItem)) || (Cross(*thisItem) && Bomb(*otherItem));
    if (!pair) return;
    // Works like the line and X pair: one piece carries the joint effect, the other is reduced to
    // a cookie before both are destroyed.
    thisItem->effect = BREAKER_EFFECT::BOMB_X_BREAKER;
    otherItem->type = GetCookie(otherItem->type);
    if (Object* glow = otherItem->object().Find("Glow")) glow->Destroy();
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    thisItem->board->FindMatches();
}

// ---- Board-wide operations of a rainbow.

void Item::DestroyItemsSameColor(int colorToTake) {
    Board& owner = *board;
    // Takes specials of the colour as well as cookies. The pieces are kept as handles because the
    // routine works through them over time, and a blast may remove some before their turn.
    for (Item* piece : owner.GetListItems()) {
        if (piece && piece->color == colorToTake) owner.sameColorList.emplace_back(*piece);
    }
    owner.DestroySameColorList();
}

void Board::DestroySameColorList() {
    StartRoutine(StartDestroySameColorList());
}

Routine Board::StartDestroySameColorList() {
    BeginListRun();
    co_await Seconds{0.1f};
    // Goes by index and reads the size anew on each pass, so the list may grow during a wait
    // without breaking the loop. Pieces already gone or being destroyed are skipped without a
    // pause: ten live ones take about 0.1 + 10 * 0.1 = 1.1 seconds.
    for (std::size_t index = 0; index < sameColorList.size(); ++index) {
        Item* piece = sameColorList[index].IfLiving();
        if (!piece || piece->destroying) continue;
        Sparkle(*piece);
        piece->Destroy(false);
        co_await Seconds{0.1f};
    }
    sameColorList.clear();
    EndListRun();
    FindMatches();
}

void Item::ChangeItemsType(int colorToChange, ITEM_TYPE changeToType, Item* pItemSwap) {
    Board& owner = *board;
    for (Item* piece : owner.GetListItems()) {
        // Only cookies are changed, so a breaker of the same colour is left alone. That includes
        // the swapped partner, which is therefore added by itself after the loop.
        if (!piece || piece->color != colorToChange || !piece->IsCookie()) continue;
        Sparkle(*piece);
        if (IsXBreaker(changeToType)) {
            piece->ChangeToXBreaker();
        } else if (IsBombBreaker(changeToType)) {
            piece->ChangeToBombBreaker();
        } else {
            piece->ChangeToColRowBreaker();
        }
        owner.changingList.emplace_back(*piece);
    }
    if (pItemSwap) owner.changingList.emplace_back(*pItemSwap);
    owner.DestroyChangingList();
}

void Board::DestroyChangingList() {
    StartRoutine(StartDestroyChangingList());
}

Routine Board::StartDestroyChangingList() {
    BeginListRun();
    co_await Seconds{0.5f};
    for (std::size_t index = 0; index < changingList.size(); ++index) {
        if (Item* piece = changingList[index].IfLiving()) piece->Destroy(false);
        // One piece at a time: its destruction must finish and the board must settle before the
        // next goes off, so each blast meets the pieces as they then lie. An entry whose piece an
        // earlier blast took still passes through the waits and the drop.
        co_await WaitUntilZero(&Board::destroyingItems);
        Drop();
        co_await WaitUntilZero(&Board::droppingItems);
    }
    changingList.clear();
    EndListRun();
    FindMatches();
}

void Item::ChangeToBig() {
    // Growth starts once per piece. The turn joined here is left exactly once, by
    // CompleteChangeToBig or, if the piece goes away before that, by OnDestroy; `growing_` tells
    // which of them still owes it.
    if (changing) return;
    changing = true;
    growing_ = true;
    Board& owner = *board;
    owner.JoinTurn();
    if (SpriteView* sprite = Sprite()) {
        sprite->sortingLayer = DrawLayer::kEffects;
        sprite->masked = false;
    }
    Tween::ScaleTo(object(), Vec2{2.5f},
                   {.seconds = Configure::instance->changingTime,
                    .name = "Grow",
                    .onComplete = Call(*this, &Item::CompleteChangeToBig)});
}

void Item::CompleteChangeToBig() {
    // The board is fetched before Destroy, and `growing_` is cleared before it, so that OnDestroy
    // does not leave the turn a second time. The search for matches starts while the turn is still
    // held.
    Board& owner = *board;
    growing_ = false;
    Destroy(false);
    owner.FindMatches();
    owner.LeaveTurn();
}

void Item::OnDestroy() {
    // Steps in when the piece disappears in mid-growth, since the turn would otherwise stay
    // joined. The board may be gone by then too, so it is checked first.
    if (!growing_) return;
    growing_ = false;
    if (Board* owner = board.IfLiving()) {
        owner->FindMatches();
        owner->LeaveTurn();
    }
}

void Board::DoubleRainbowDestroy() {
    StartRoutine(DestroyWholeBoard());
}

Routine Board::DestroyWholeBoard() {
    JoinTurn();
    // Clears column by column from the left, with 0.2 seconds after each, so 9 columns take 1.8
    // seconds. Nodes are read afresh for each column, so no piece is held across a wait.
    // Collectibles stay on the board.
    for (int j = 0; j < Columns(); ++j) {
        for (int i = 0; i < Rows(); ++i) {
            const Node* node = GetNode(i, j);
            Item* piece = node ? node->item.IfLiving() : nullptr;
            if (!piece || piece->IsCollectible()) continue;
            Sparkle(*piece);
            piece->Destroy(false);
        }
        co_await Seconds{0.2f};
    }
    FindMatches();
    LeaveTurn();
}

}  // namespace sugarvane
