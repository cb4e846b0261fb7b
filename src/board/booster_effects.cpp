// What the boosters do to the board: the three chosen before a level, applied as it is built,
// and the five of the bar, fired by a press on a piece. No booster costs a move.
#include <fmt/core.h>

#include "board/board.h"
#include "board/board_view.h"
#include "board/booster.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/motion/effect_pool.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

AudioManager* Sound() {
    return AudioManager::instance.IfLiving();
}

std::vector<Item*> MovableCookies(const Board& board) {
    std::vector<Item*> cookies;
    for (Item* piece : board.GetListItems()) {
        if (piece && piece->IsCookie() && piece->Movable()) cookies.push_back(piece);
    }
    return cookies;
}

// For three pieces this asks for Range(0, 3) and uses the answer as an index, so it depends on
// Range leaving out its upper end. An empty list gives null, which callers must test.
Item* AnyOf(World& world, const std::vector<Item*>& pieces) {
    if (pieces.empty()) return nullptr;
    return pieces[static_cast<std::size_t>(
        world.random().Range(0, static_cast<int>(pieces.size())))];
}

// The zero position is relative to the parent, so the show sits on the piece and moves along with
// it.
void Spawn(World& world, const std::string& path, Object* under) {
    if (!under) return;
    if (Object* show = world.Instantiate(path, under)) show->position = Vec2{0};
}

}  // namespace

// Applies what was chosen before the level: moves are added to moveLeft, and special pieces
// replace random movable cookies. The saved stock never drops below 0 here: from 0, max(0 - 1, 0)
// gives 0.
void Board::BeginBooster() {
    Configure& configure = *Configure::instance;
    GameData* data = GameData::instance.IfLiving();
    if (configure.beginFiveMoves) {
        if (data) data->SaveBeginFiveMoves(std::max(data->GetBeginFiveMoves() - 1, 0));
        moveLeft += configure.plusMoves;
        fiveMovesGiven_ = true;
    }
    if (configure.beginRainbow) {
        // Clearing the flag keeps the next level from getting the same rainbow again.
        configure.beginRainbow = false;
        if (data) data->SaveBeginRainbow(std::max(data->GetBeginRainbow() - 1, 0));
        if (Item* piece = AnyOf(world(), MovableCookies(*this))) piece->ChangeToRainbow();
    }
    if (configure.beginBombBreaker) {
        configure.beginBombBreaker = false;
        if (data) data->SaveBeginBombBreaker(std::max(data->GetBeginBombBreaker() - 1, 0));
        // The cookies are gathered afresh, so the choice reflects the change that the rainbow may
        // just have made.
        if (Item* piece = AnyOf(world(), MovableCookies(*this))) piece->ChangeToBombBreaker();
    }
    switch (configure.beginGiftVideo) {
        case 1:
            moveLeft += configure.plusMoves;
            Log::Info("Add Configure.instance.plusMoves:  this.moveLeft = {}", moveLeft);
            // A gift that arrives later, while this level starts, is the next level's.
            configure.beginGiftVideo = 0;
            giftMovesGiven_ = true;
            break;
        case 2:
        case 3:
            if (Item* piece = AnyOf(world(), MovableCookies(*this))) {
                // Both gifts share one search for a piece, so the value is read again here and may
                // be cleared only afterwards.
                if (configure.beginGiftVideo == 2) {
                    piece->ChangeToRainbow();
                } else {
                    piece->ChangeToBombBreaker();
                }
            }
            configure.beginGiftVideo = 0;
            break;
        default: break;
    }
}

// Called with the pressed piece while a booster is armed. The four blasting boosters ignore
// collectibles, and the rainbow also ignores whatever is not a cookie; such a press spends nothing
// and leaves the booster armed.
void Board::DestroyBoosterItems(Item& boosterItem) {
    if (!boosterItem.IsCollectible() && booster != BOOSTER_TYPE::OVEN_BREAKER) {
        if (booster == BOOSTER_TYPE::RAINBOW_BREAKER && !boosterItem.IsCookie()) return;
        // Booster::Click tests this lock, so the bar takes no taps once the blast has begun.
        lockSwap = true;
        switch (booster) {
            case BOOSTER_TYPE::SINGLE_BREAKER:
                StartRoutine(DestroySingleBooster(boosterItem));
                break;
            case BOOSTER_TYPE::COLUMN_BREAKER:
                StartRoutine(DestroyColumnBooster(boosterItem));
                break;
            case BOOSTER_TYPE::ROW_BREAKER: StartRoutine(DestroyRowBooster(boosterItem)); break;
            case BOOSTER_TYPE::RAINBOW_BREAKER:
                StartRoutine(DestroyRainbowBooster(boosterItem));
                break;
            default: break;
        }
        // Must follow the switch: BoosterComplete sets booster to NONE, and the switch would then
        // start nothing.
        if (Booster* bar = Booster::instance.IfLiving()) bar->BoosterComplete();
        // The tutorial knows which of its lessons a booster ends.
        if (TutorialGuide* guide = tutorial.IfLiving()) guide->Hide();
        NoteChange();
        return;
    }
    // Nothing is locked or spent yet, since the oven needs two presses; its routine does both
    // after the second.
    if (boosterItem.Movable() && booster == BOOSTER_TYPE::OVEN_BREAKER) {
        StartRoutine(DestroyOvenBooster(boosterItem));
    }
}

// The piece is passed as a handle because it may be destroyed during the wait, so it is looked up
// again afterwards.
Routine Board::DestroySingleBooster(Handle<Item> boosterItem) {
    JoinTurn();
    HideHint();
    if (AudioManager* audio = Sound()) audio->SingleBoosterAudio();
    if (Item* piece = boosterItem.IfLiving()) Spawn(world(), objHamerAnim, &piece->object());
    co_await Seconds{0.6f};
    if (Item* piece = boosterItem.IfLiving()) {
        // A rainbow takes the pieces of a random colour with it before it goes itself.
        if (piece->IsRainbow()) piece->DestroyItemsSameColor(LevelLoader::instance->RandomColor());
        piece->Destroy(false);
    }
    // Runs even if the piece is gone by now, and before LeaveTurn, so the search still belongs to
    // this turn.
    FindMatches();
    LeaveTurn();
}

namespace {

void DestroyTaken(const std::vector<Handle<Item>>& taken) {
    for (const Handle<Item>& handle : taken) {
        // Tested inside the loop because a rainbow earlier in the list may already have destroyed
        // this piece.
        Item* piece = handle.IfLiving();
        if (!piece) continue;
        if (piece->IsRainbow()) piece->DestroyItemsSameColor(LevelLoader::instance->RandomColor());
        piece->Destroy(false);
    }
}

// Turns raw pointers into handles that can be kept across a wait, and leaves out null entries.
std::vector<Handle<Item>> Hold(const std::vector<Item*>& pieces) {
    std::vector<Handle<Item>> held;
    for (Item* piece : pieces) {
        if (piece) held.emplace_back(*piece);
    }
    return held;
}

// One column animation serves both directions: 0 degrees for a column, 90 for a row.
void Stripe(World& world, Vec2 at, float degrees) {
    if (Object* beam = world.Instantiate(Configure::ColumnBreakerAnimation6(), nullptr)) {
        beam->SetWorldPosition(at);
        beam->rotation = degrees;
        beam->depth = -12;
        beam->DestroyAfter(1);
    }
    world.Shared<EffectPool>().Spawn(Configure::ColRowBreaker1(), at);
}

}  // namespace

// Shared by the row and column boosters, which differ in the line taken, the sound, the show, the
// timing and the angle of the beam.
Routine Board::DestroyLineBooster(Handle<Item> boosterItem, bool column) {
    JoinTurn();
    HideHint();
    if (AudioManager* audio = Sound()) {
        if (column) {
            audio->PlaySingleSound(audio->columnBooster);
        } else {
            audio->RowBoosterAudio();
        }
    }
    // The line is taken as it is now; the pieces are blasted wherever they have gone since.
    Item* pressed = boosterItem.IfLiving();
    const std::vector<Handle<Item>> taken = Hold(!pressed ? std::vector<Item*>{}
                                                 : column ? ColumnItems(pressed->node->j)
                                                          : RowItems(pressed->node->i));
    // Read before the waits, because the beam needs the place even if the piece is gone by then.
    const Vec2 at = pressed ? pressed->object().WorldPosition() : Vec2{0};
    co_await Seconds{0.05f};
    if (Item* piece = boosterItem.IfLiving())
        Spawn(world(), column ? objCollum : objRow, &piece->object());
    // With the 0.05 s above, a column is blasted 0.4 s after the press and a row after 0.45 s.
    co_await Seconds{column ? 0.35f : 0.4f};
    Stripe(world(), at, column ? 0 : 90);
    DestroyTaken(taken);
    FindMatches();
    LeaveTurn();
}

Routine Board::DestroyColumnBooster(Handle<Item> boosterItem) {
    return DestroyLineBooster(std::move(boosterItem), true);
}

Routine Board::DestroyRowBooster(Handle<Item> boosterItem) {
    return DestroyLineBooster(std::move(boosterItem), false);
}

// Blasts at once, without waiting for its show, and takes the colour from the pressed piece, which
// DestroyBoosterItems has made sure is a cookie. Unlike the other boosters it does not call
// FindMatches itself.
Routine Board::DestroyRainbowBooster(Handle<Item> boosterItem) {
    JoinTurn();
    HideHint();
    if (AudioManager* audio = Sound()) audio->RainbowBoosterAudio();
    if (Item* piece = boosterItem.IfLiving()) {
        Spawn(world(), objRainBow, &piece->object());
        piece->DestroyItemsSameColor(piece->color);
    }
    co_await FixedStep{};
    LeaveTurn();
}

// Takes the mark off the picked piece's cell and forgets the pick, even when the piece has died in
// the meantime. CancelBooster calls it when the oven is disarmed.
void Board::DropOvenPick() {
    if (Item* picked = ovenTouchItem.IfLiving()) {
        if (Node* node = picked->node.get()) node->RemoveOvenBoosterActive();
    }
    ovenTouchItem = {};
}

// Runs once per press, with ovenTouchItem carrying the pick from one press to the next. The first
// press marks a piece, a second press on the same piece lets it go, and a press on another piece
// swaps the two. Only the swap joins the turn and spends the booster.
Routine Board::DestroyOvenBooster(Handle<Item> boosterItem) {
    HideHint();
    AudioManager* audio = Sound();
    Item* pressed = boosterItem.IfLiving();
    if (!pressed) co_return;
    Item* first = ovenTouchItem.IfLiving();
    if (!first) {
        ovenTouchItem = *pressed;
        pressed->node->AddOvenBoosterActive();
        if (audio) audio->ButtonClickAudio();
        co_return;
    }
    if (first == pressed) {
        pressed->node->RemoveOvenBoosterActive();
        ovenTouchItem = {};
        if (audio) audio->ButtonClickAudio();
        co_return;
    }

    JoinTurn();
    lockSwap = true;
    if (TutorialGuide* guide = tutorial.IfLiving()) guide->Hide();
    pressed->node->AddOvenBoosterActive();
    if (audio) {
        audio->OvenBoosterAudio();
        audio->ButtonClickAudio();
    }
    // The raw pointers must not be used after the wait, so both pieces are kept as handles.
    const Handle<Item> one = *first;
    const Handle<Item> two = *pressed;
    const float seconds = Configure::instance->swapTime;
    Tween::MoveTo(first->object(), pressed->object().WorldPosition(),
                  {.seconds = seconds, .name = "Swap"});
    Tween::MoveTo(pressed->object(), first->object().WorldPosition(),
                  {.seconds = seconds, .name = "Swap"});
    co_await Seconds{seconds};

    Item* a = one.IfLiving();
    Item* b = two.IfLiving();
    if (a && b) {
        // The marks belong to cells, not pieces; both are taken off while each piece still names
        // the cell it was marked in.
        a->node->RemoveOvenBoosterActive();
        b->node->RemoveOvenBoosterActive();
        Item::Exchange(*a, *b);
        // After the exchange each piece names its new cell, so this puts it exactly on that
        // centre, wherever the tween left it.
        a->object().SetWorldPosition(a->node->Position());
        b->object().SetWorldPosition(b->node->Position());
        NoteChange();
    }
    co_await NextFrame{};
    // Cleared before BoosterComplete, whose CancelBooster calls DropOvenPick; that then finds no
    // pick to undo.
    ovenTouchItem = {};
    if (Booster* bar = Booster::instance.IfLiving()) bar->BoosterComplete();
    co_await Seconds{0.1f};
    FindMatches();
    LeaveTurn();
}

Routine Board::wait(float fTime) {
    co_await Seconds{fTime};
}

}  // namespace sugarvane
