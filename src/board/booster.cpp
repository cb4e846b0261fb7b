/*
 * Runs the bar of in-level boosters and keeps its buttons, the saved stock and the board's armed
 * booster in step. A tap goes through Click, which opens the shop, arms the booster or disarms it,
 * depending on the stock and on what is armed. The armed type lives in the board's booster field,
 * not here; the board acts on it and then calls BoosterComplete, which disarms it and takes one
 * from the stock. Stock numbers live in GameData, so a button shows a new number only after
 * ShowStock.
 */
#include "board/booster.h"

#include "board/board.h"
#include "board/board_view.h"
#include "core/player/game_data.h"
#include "core/popups/popup_opener.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

// The loops below dereference SlotOf without a test, so each type listed here needs a case there.
constexpr BOOSTER_TYPE kBarOrder[]{BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER,
                                   BOOSTER_TYPE::COLUMN_BREAKER, BOOSTER_TYPE::RAINBOW_BREAKER,
                                   BOOSTER_TYPE::OVEN_BREAKER};

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

// A range test: it holds only while the bar's types stand together in the enum, with the single
// breaker first and the oven last.
bool InLevel(BOOSTER_TYPE type) {
    return type >= BOOSTER_TYPE::SINGLE_BREAKER && type <= BOOSTER_TYPE::OVEN_BREAKER;
}

}  // namespace

// The first bar to be created stays the instance; a later one destroys its own object and leaves
// the handle alone.
void Booster::OnCreate() {
    if (instance.IfLiving() && instance.get() != this) {
        object().Destroy();
        return;
    }
    instance = *this;
}

// Click also compares the level with these numbers for equality to find a booster's tutorial
// level, so changing one moves the lesson as well as the button.
int Booster::FirstLevel(BOOSTER_TYPE type) {
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return 7;
        case BOOSTER_TYPE::ROW_BREAKER: return 12;
        case BOOSTER_TYPE::COLUMN_BREAKER: return 15;
        case BOOSTER_TYPE::RAINBOW_BREAKER: return 18;
        case BOOSTER_TYPE::OVEN_BREAKER: return 25;
        default: return 0;
    }
}

// Without player data the stock reads as 0, so a tap leads to the shop instead of arming.
int Booster::Stock(BOOSTER_TYPE type) {
    const GameData* data = GameData::instance.get();
    if (!data) return 0;
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return data->GetSingleBreaker();
        case BOOSTER_TYPE::ROW_BREAKER: return data->GetRowBreaker();
        case BOOSTER_TYPE::COLUMN_BREAKER: return data->GetColumnBreaker();
        case BOOSTER_TYPE::RAINBOW_BREAKER: return data->GetRainbowBreaker();
        case BOOSTER_TYPE::OVEN_BREAKER: return data->GetOvenBreaker();
        default: return 0;
    }
}

void Booster::SaveStock(BOOSTER_TYPE type, int number) {
    GameData* data = GameData::instance.get();
    if (!data) return;
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: data->SaveSingleBreaker(number); break;
        case BOOSTER_TYPE::ROW_BREAKER: data->SaveRowBreaker(number); break;
        case BOOSTER_TYPE::COLUMN_BREAKER: data->SaveColumnBreaker(number); break;
        case BOOSTER_TYPE::RAINBOW_BREAKER: data->SaveRainbowBreaker(number); break;
        case BOOSTER_TYPE::OVEN_BREAKER: data->SaveOvenBreaker(number); break;
        default: break;
    }
}

Booster::Slot* Booster::SlotOf(BOOSTER_TYPE type) {
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return &singleBooster;
        case BOOSTER_TYPE::ROW_BREAKER: return &rowBooster;
        case BOOSTER_TYPE::COLUMN_BREAKER: return &columnBooster;
        case BOOSTER_TYPE::RAINBOW_BREAKER: return &rainbowBooster;
        case BOOSTER_TYPE::OVEN_BREAKER: return &ovenBooster;
        default: return nullptr;
    }
}

// A stock of 3 writes "3" and hides the plus; 0 or less writes "0" and shows it.
void Booster::ShowStock(BOOSTER_TYPE type) {
    Slot* slot = SlotOf(type);
    if (!slot) return;
    const int stock = Stock(type);
    if (Text* amount = slot->amount.get()) amount->text = std::to_string(std::max(stock, 0));
    if (Object* plus = slot->plus.get()) plus->SetActive(stock <= 0);
}

void Booster::OnStart() {
    const Board* owner = board.get();
    // Without a board the level is 0, below the lowest first level of 7, so all the buttons are
    // hidden. On level 15 the single, row and column buttons show, while the rainbow (18) and the
    // oven (25) do not.
    const int level = owner ? owner->LevelName : 0;
    for (const BOOSTER_TYPE type : kBarOrder) {
        Slot& slot = *SlotOf(type);
        if (Object* button = slot.button.get()) button->SetActive(level >= FirstLevel(type));
        if (Object* active = slot.active.get()) active->SetActive(false);
        ShowStock(type);
    }
}

// Taps count only while the board waits for a swap with its input unlocked, so a booster cannot be
// armed or dropped in the middle of a turn.
void Booster::Click(BOOSTER_TYPE type) {
    Board* owner = board.IfLiving();
    if (!owner || owner->state != GAME_STATE::WAITING_USER_SWAP || owner->lockSwap) return;
    owner->dropTime = type == BOOSTER_TYPE::OVEN_BREAKER ? 0 : 1;
    if (TutorialGuide* guide = owner->tutorial.IfLiving();
        guide && owner->LevelName == FirstLevel(type)) {
        guide->Hide();
        if (guide->step == 1) {
            guide->ShowBoosterStep(owner->LevelName);
            guide->step = 2;
        }
    }
    if (Stock(type) <= 0) {
        ShowPopup(type);
    } else if (owner->booster != BOOSTER_TYPE::NONE) {
        // The tapped type is taken for the armed one. That holds because ActiveBooster has
        // disabled the other buttons.
        CancelBooster(type);
    } else {
        ActiveBooster(type);
    }
}

void Booster::SetOthersInteractable(BOOSTER_TYPE except, bool interactable) {
    for (const BOOSTER_TYPE type : kBarOrder) {
        if (type == except) continue;
        Object* button = SlotOf(type)->button.get();
        if (Button* control = button ? button->Get<Button>() : nullptr) {
            control->interactable = interactable;
        }
    }
}

// Does not look at the stock; Click has done so before it gets here.
void Booster::ActiveBooster(BOOSTER_TYPE check) {
    PlayClick();
    Board* owner = board.IfLiving();
    if (!owner || !InLevel(check)) return;
    owner->booster = check;
    if (Object* active = SlotOf(check)->active.get()) active->SetActive(true);
    SetOthersInteractable(check, false);
}

void Booster::CancelBooster(BOOSTER_TYPE check) {
    PlayClick();
    Board* owner = board.IfLiving();
    if (!owner) return;
    // Disarming the oven lets go of the piece it had picked.
    if (owner->booster == BOOSTER_TYPE::OVEN_BREAKER) owner->DropOvenPick();
    owner->booster = BOOSTER_TYPE::NONE;
    if (Slot* slot = SlotOf(check); slot && slot->active) slot->active->SetActive(false);
    SetOthersInteractable(check, true);
}

// The board's state changes only if the popup really opened; otherwise it would wait on a popup
// that is not there.
void Booster::ShowPopup(BOOSTER_TYPE check) {
    Board* owner = board.IfLiving();
    Slot* slot = SlotOf(check);
    PopupOpener* opener = slot ? slot->popup.IfLiving() : nullptr;
    // Without a shop the board simply goes on.
    if (!owner || !opener) return;
    if (opener->OpenPopup(true)) owner->state = GAME_STATE::OPENING_POPUP;
}

// The stock is spent here and not on arming, so cancelling a booster costs nothing. With nothing
// armed the call returns at once, so a repeated call does not spend twice.
void Booster::BoosterComplete() {
    Board* owner = board.IfLiving();
    if (!owner || !InLevel(owner->booster)) return;
    // Copied first, because CancelBooster sets the board's booster to NONE.
    const BOOSTER_TYPE type = owner->booster;
    CancelBooster(type);
    const int stock = Stock(type);
    if (stock > 0) {
        SaveStock(type, stock - 1);
        ShowStock(type);
    }
}

void Booster::CheckAndSetPos() {
    bool anyShown = false;
    for (const BOOSTER_TYPE type : kBarOrder) {
        const Object* button = SlotOf(type)->button.get();
        anyShown = anyShown || (button && button->activeSelf());
    }
    // The bar sits higher while it has buttons to show.
    object().position.y = anyShown ? -27.f : -85.f;
}

}  // namespace sugarvane
