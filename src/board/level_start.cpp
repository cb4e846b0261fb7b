// Opening a level: the targets' popup, then play; the extra moves' flight; praise after a long
// cascade; and the in-level rating prompt.
#include "board/board.h"
#include "board/board_view.h"
#include "board/combo_action.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/preferences.h"
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// Looks the popup up by its scene name, so it also works on a popup whose handle was never kept. A
// missing object or one without a `Popup` is passed over, as when the player has already closed
// it.
void CloseIfOpen(World& world, const char* name) {
    if (Object* popup = world.Find(name)) {
        if (Popup* component = popup->Get<Popup>()) component->CloseNoSound();
    }
}

}  // namespace

// Opens the targets once per board. The flag goes up before the signal is emitted, so a listener
// that calls back in here changes nothing, and the later of two callers is ignored.
void Board::TargetPopup() {
    if (m_bIsOpenTargetPopup) return;
    m_bIsOpenTargetPopup = true;
    if (Object* transition = world().Find("TransitionCanvas")) transition->Destroy();
    onLoadingTipDone.Emit();
    StartRoutine(StartTargetPopup());
}

// A fallback: if `TargetPopup` has already run by the time the five seconds are over, this call
// returns at its flag.
Routine Board::IECheckStartTargetPopup() {
    co_await Seconds{5};
    TargetPopup();
}

void Board::CheckStartTargetPopup() {
    StartRoutine(IECheckStartTargetPopup());
}

// The whole opening takes three seconds: 1 before the popup, 1.5 with it open and 0.5 after it is
// closed. Until then `state` stays at `OPENING_POPUP`.
Routine Board::StartTargetPopup() {
    state = GAME_STATE::OPENING_POPUP;
    co_await Seconds{1};
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->PopupTargetAudio();
    if (PopupOpener* opener = targetPopup.IfLiving()) opener->OpenPopup(false);
    co_await Seconds{1.5f};
    CloseIfOpen(world(), "TargetPopup(Clone)");
    co_await Seconds{0.5f};
    // Without a built board the state stays at `OPENING_POPUP`, and neither the tutorial nor the
    // extra moves' flights start.
    if (!built_) co_return;
    state = GAME_STATE::WAITING_USER_SWAP;
    if (bIsHelp()) {
        tutorial->ShowOnGamePlay();
    } else {
        StartRoutine(CheckNoMatch());
    }
    // The top bar shows the extra moves that the board was given at its start, and no others.
    if (fiveMovesGiven_) StartRoutine(Plus5MovesPopup(0));
    // The delay staggers the second flight by 0.3 seconds when both gifts were given.
    if (giftMovesGiven_) StartRoutine(Plus5MovesPopup(0.3f));
    fiveMovesGiven_ = giftMovesGiven_ = false;
    if (!bIsHelp()) onBannerWanted.Emit(true);
}

// `extraMovesInFlight` is a count, not a flag, because two of these routines may overlap. It rises
// before the first wait and falls on the one way out, so it is back at zero only when both have
// ended.
Routine Board::Plus5MovesPopup(float fTimeDelay) {
    ++extraMovesInFlight;
    co_await Seconds{fTimeDelay};
    Configure::instance->beginFiveMoves = false;
    TopBarView* top = UITop.IfLiving();
    Object* counter = top ? top->MovesCounter() : nullptr;
    // The flight runs beside this routine. It waits 0.5 seconds and flies for 0.6, about 1.1 in
    // all, so the 1.2 seconds below let the picture land before the bar starts counting. With no
    // counter, the handle passed on is empty.
    StartRoutine(FlyPlus5moveToTopBar(counter ? Handle<Object>(*counter) : Handle<Object>()));
    co_await Seconds{1.2f};
    if (TopBarView* bar = UITop.IfLiving()) bar->InsCrease(true);
    // The counter counts up to them.
    for (double until = world().now() + 1; !world().HasReached(until);) {
        // The bar is fetched anew each frame, since it may be gone after a wait. The one-second
        // limit ends the loop even if the shown number never meets `moveLeft`.
        const TopBarView* bar = UITop.IfLiving();
        if (!bar || bar->ShownMoves() == moveLeft) break;
        co_await NextFrame{};
    }
    --extraMovesInFlight;
}

// Each wait may outlive the picture or the counter, so only handles are kept across waits and each
// is checked again before use.
Routine Board::FlyPlus5moveToTopBar(Handle<Object> objTransOfTopMove) {
    Object* canvas = m_canvas.IfLiving();
    Object* display = canvas ? world().Instantiate(objPlus5MovesPopup, canvas) : nullptr;
    if (!display) co_return;
    const Handle<Object> shown(*display);
    co_await FixedStep{};
    co_await Seconds{0.5f};
    Object* flying = shown.IfLiving();
    Object* counter = objTransOfTopMove.IfLiving();
    if (!flying) co_return;
    Random& wobble = world().decoration();
    const Vec2 start = flying->WorldPosition();
    // Without a counter the flight ends where it began.
    const Vec2 end = counter ? counter->WorldPosition() : start;
    // The keys are fractions of the 0.6-second flight: the sideways wobble of up to 2 units peaks
    // at 0.2, which is 0.12 seconds in.
    const Curve x =
        Curve::Smooth({{0, start.x}, {0.2f, start.x + wobble.Range(-2.f, 2.f)}, {1, end.x}});
    const Curve y =
        Curve::Smooth({{0, start.y}, {0.2f, start.y + wobble.Range(-1.f, 0.f)}, {1, end.y}});
    const double began = world().now();
    for (;;) {
        const float progress = static_cast<float>(world().now() - began) / 0.6f;
        if (Object* moving = shown.IfLiving())
            moving->SetWorldPosition({x.At(progress), y.At(progress)});
        co_await FixedStep{};
        if (progress >= 1) break;
    }
    if (Object* landed = shown.IfLiving()) {
        if (Animator* animator = landed->Get<Animator>()) animator->Play("Land");
    }
    co_await Seconds{2};
    if (Object* landed = shown.IfLiving()) landed->Destroy();
}

// One number picks both the praise and its sound, so `ComboType` and `clips` must keep the same
// order, and the number must stay within 0 to 4.
void Board::ShowInspiringPopup() {
    const int pick = world().decoration().Range(0, 5);
    if (ComboActionController* praise = scriptComboAction.IfLiving()) {
        praise->runComboAction(static_cast<ComboType>(pick));
    }
    AudioManager* audio = AudioManager::instance.IfLiving();
    if (!audio) return;
    const AudioClip clips[]{audio->combo_cool, audio->combo_good, audio->combo_great,
                            audio->combo_exellent, audio->combo_perfect};
    audio->PlaySingleSound(clips[pick]);
}

Routine Board::InspiringPopup(Handle<PopupOpener> popupOpener, int encouraging) {
    if (showingInspiringPopup) {
        co_await NextFrame{};
    } else {
        showingInspiringPopup = true;
    }
    if (PopupOpener* opener = popupOpener.IfLiving()) opener->OpenPopup(false);
    co_await Seconds{1};
    if (encouraging == 5) CloseIfOpen(world(), "GreatPopup(Clone)");
    if (encouraging == 6) CloseIfOpen(world(), "ExcellentPopup(Clone)");
    if (encouraging == 7) CloseIfOpen(world(), "AmazingPopup(Clone)");
    co_await Seconds{1};
    // The flag stays up for a second after the popup is closed; meanwhile `DestroyMatches` shows
    // no praise of its own.
    showingInspiringPopup = false;
}

// Asks at level 20, then at 50, 100, 150 and so on. The lower bound also keeps out level 0, which
// 50 divides. A stored 1 turns the prompt off for good.
bool Board::IsShowRateAtLevel() const {
    if (world().preferences().GetInt("SetNerverRate", 0) == 1) return false;
    return LevelName == 20 || (LevelName > 30 && LevelName % 50 == 0);
}

void Board::ShowMenuRate() {
    StartRoutine(IEWaitToShowMenuRate());
}

Routine Board::IEWaitToShowMenuRate() {
    co_await Seconds{Configure::instance->strRateReviewPos == "StartGame" ? 4.5f : 3.f};
    if (Object* menu = objMenuRate.IfLiving()) {
        menu->SetAsLastSibling();
        menu->SetActive(true);
    }
    // Emitted even when the menu is gone, so listeners can't take it as proof that the menu is
    // visible.
    onRatePromptShown.Emit();
}

void Board::ShowRewardShowPopup() {
    // The name check keeps a second copy from opening over the first.
    if (world().Find("RewardShowing(Clone)")) return;
    if (PopupOpener* opener = rewardShowPopup.IfLiving()) opener->OpenPopup(true);
}

void Board::ShowFreeVideoCoinsPopup() {
    if (world().Find("FreeCoinByVideo(Clone)")) return;
    if (PopupOpener* opener = freeVideoCoinsPopup.IfLiving()) opener->OpenPopup(true);
}

}  // namespace sugarvane
