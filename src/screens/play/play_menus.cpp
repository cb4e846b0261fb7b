/*
 * Runs the play screen's timed opening, its pause menu and its offer of hints for a video. Pausing
 * works through the board's `state`: `SettingsClick` takes it out of waiting for a swap once the
 * popup is open, and `CloseButtonClick` puts it back. The hint offer swaps its yes and no buttons
 * for a close button once the video has ended, and is reset the next time it is enabled.
 */
#include "screens/play/play_menus.h"

#include "board/board.h"
#include "board/level_loader.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "screens/flow/transition.h"
#include "screens/rewards/video_reward.h"
#include "services/advert_manager.h"

namespace sugarvane {
namespace {

void Click() {
    if (AudioManager::instance) AudioManager::instance->ButtonClickAudio();
}

// Gives 0 when there is no loader, which stands for no level.
int LevelInPlay() {
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->level : 0;
}

Board* BoardOfScene(const World& world) {
    const Object* found = world.Find("Board");
    return found ? found->Get<Board>() : nullptr;
}

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// ---- The opening.

Routine ControllTimeLine::Reveal() {
    // The parts appear 1.5 seconds after the routine starts, and are made active before the
    // director plays the intro.
    co_await Seconds{1.5f};
    if (objBackGround) objBackGround->renderLayer = 0;
    for (const Handle<Object>& part : {objTop, objBottom, objSettingBtn, objSearchBtn}) {
        Show(part, true);
    }
    if (director) director->Play(kIntro);
}

// ---- Pausing.

void UISettings::SettingsClick() {
    // Never in the middle of a cascade: the board must be still, and waiting for a swap.
    Board* living = board.IfLiving();
    if (!living || !living->IsAtRest() || living->state != GAME_STATE::WAITING_USER_SWAP) return;
    // The state changes only when the popup really opened. Otherwise the board would be stuck in
    // `OPENING_POPUP` with no popup whose close button could release it.
    if (!settingsPopup || !settingsPopup->OpenPopup(true)) return;
    living->state = GAME_STATE::OPENING_POPUP;
}

void UISettingsPopup::OnEnable() {
    // Read at each opening, because `Replay` uses this number later.
    LevelName = LevelInPlay();
    if (AdmobManager* adverts = AdmobManager::Reachable()) adverts->ShowBanner(false);
}

void UISettingsPopup::OnDisable() {
    if (AdmobManager* adverts = AdmobManager::Reachable()) adverts->ShowBanner(true);
}

void UISettingsPopup::GoToMap() {
    if (AdmobManager* adverts = AdmobManager::Reachable()) {
        adverts->ShowInterstitialAds(ShowAdsMenu::Pause);
    }
    // The click is the fade's.
    if (SceneTransition* transition = toMap.IfLiving()) transition->PerformTransition();
}

void UISettingsPopup::Replay() {
    // Must come before `GoToMap`, which starts the scene change. A replay takes the same way out
    // as leaving, interstitial included.
    if (Configure::instance) Configure::instance->autoPopup = LevelName;
    GoToMap();
}

void UISettingsPopup::CloseButtonClick() {
    if (Board* board = BoardOfScene(world())) board->state = GAME_STATE::WAITING_USER_SWAP;
}

void UISettingsPopup::ButtonClickAudio() {
    Click();
}

// ---- The offer of hints.

void RequestHintController::OnStart() {
    // A board assigned beforehand is kept; the search is only a fallback.
    if (!pScriptBoard) pScriptBoard = BoardOfScene(world());
}

void RequestHintController::OnEnable() {
    // Undoes what `Answer` left behind, so each opening starts with the question and both choices.
    if (txNotif) txNotif->text = strNotif1;
    Show(objBtnNo, true);
    Show(objBtnYes, true);
    Show(objBtnClose, false);
}

void RequestHintController::OnClickBtn_ShowQuovaVideoAds() {
    Click();
    // With no video ready the manager says so in its log, and the offer stays as it is.
    AdmobManager* adverts = AdmobManager::Instance();
    if (!adverts) return;
    // The hints belong to this level: they are given while its board lives.
    VideoEnds ends =
        VideoEnds::FirstOf(PaidEvenWhenGone(*this, &RequestHintController::OnQuovaAdsFinished,
                                            [board = pScriptBoard](World&) {
                                                // Runs in place of `OnQuovaAdsFinished` when this
                                                // controller is gone. It holds its own copy of the
                                                // board's handle, so it needs nothing from the
                                                // controller, and does nothing once the board is
                                                // gone too.
                                                if (Board* living = board.IfLiving()) {
                                                    living->SetRewardHintTime();
                                                }
                                            }),
                           Call(*this, &RequestHintController::OnQuovaAdsSkiped));
    adverts->ShowQuovaAds(std::move(ends.finished), std::move(ends.skipped));
}

void RequestHintController::OnQuovaAdsFinished() {
    // The hints are granted before the message changes; if the board has gone, only the message
    // appears.
    if (Board* board = pScriptBoard.IfLiving()) board->SetRewardHintTime();
    Answer(strNotif4);
}

void RequestHintController::OnQuovaAdsSkiped() {
    Answer(strNotif3);
}

// Shared by both endings of the video: the question is settled, so only closing remains.
void RequestHintController::Answer(const std::string& message) {
    if (txNotif) txNotif->text = message;
    Show(objBtnNo, false);
    Show(objBtnYes, false);
    Show(objBtnClose, true);
}

void RequestHintController::OnClickBtn_Close() {
    Click();
    // Deactivates the object rather than destroying it, so the offer can be enabled again.
    object().SetActive(false);
}

}  // namespace sugarvane
