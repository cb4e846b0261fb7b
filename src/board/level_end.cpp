// The end of a level: spare moves turn into specials that fire by themselves, the result is
// scored and saved once, and the win popup opens once.
#include <cmath>
#include <numbers>

#include "board/board.h"
#include "board/board_view.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/player/player_user_infor.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace sugarvane {

// Records the loss and opens the popup; the score isn't saved here.
void Board::OpenLosePopup() {
    result = LevelResult::Lost;
    if (PopupOpener* opener = losePopup.IfLiving()) opener->OpenPopup(true);
}

// Draws without repeats, as each cookie drawn leaves the pool. With 3 cookies on the board and a
// number of 5 it returns 3; a number of 0 or less gives an empty list.
std::vector<Item*> Board::GetRandomItems(int number) {
    std::vector<Item*> cookies;
    for (Item* piece : GetListItems()) {
        if (piece && piece->IsCookie() && !piece->destroying) cookies.push_back(piece);
    }
    std::vector<Item*> drawn;
    Random& random = world().random();
    while (static_cast<int>(drawn.size()) < number && !cookies.empty()) {
        const std::size_t index =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(cookies.size())));
        drawn.push_back(cookies[index]);
        cookies.erase(cookies.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

// Leaves out pieces already being destroyed, so PreWinAutoPlay doesn't pick the same special
// twice.
std::vector<Item*> Board::GetAllSpecialItems() const {
    std::vector<Item*> specials;
    for (Item* piece : GetListItems()) {
        if (piece && piece->IsSpecial() && !piece->destroying) specials.push_back(piece);
    }
    return specials;
}

// Wins the level at once: all four targets go to 0 and the end sequence starts.
void Board::CrackToWin() {
    for (int slot = 1; slot <= 4; ++slot) TargetLeft(slot) = 0;
    StartRoutine(PreWinAutoPlay());
}

// Sends a trail from the moves counter to the given place in 0.1 s and removes it after 0.5 s.
// With no counter it starts at its destination and stays there.
void Board::BonusFlyEff(Vec2 transEndPos) {
    TopBarView* top = UITop.IfLiving();
    Object* counter = top ? top->MovesCounter() : nullptr;
    Object* trail = world().Instantiate(objEffBonus, nullptr);
    if (!trail) return;
    trail->SetWorldPosition(counter ? counter->WorldPosition() : transEndPos);
    Tween::MoveTo(*trail, transEndPos, {.seconds = 0.1f});
    trail->DestroyAfter(0.5f);
}

// Runs the whole winning end: the completed popup, a star flown to one random cookie per spare
// move, then every special fired one at a time until a cascade leaves none. The skip flag is
// checked between these steps; once it is set, ProgressTaptoSkip finishes the level instead.
Routine Board::PreWinAutoPlay() {
    // A level plays out its spare moves once.
    if (autoPlayStarted_) co_return;
    autoPlayStarted_ = true;

    const auto skipped = [this] { return m_bSkipedLevelCompleteProgress; };
    HideHint();
    dropTime = 1;
    state = GAME_STATE::OPENING_POPUP;
    co_await Seconds{0.5f};
    if (PopupOpener* opener = completedPopup.IfLiving()) opener->OpenPopup(false);
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->PopupCompletedAudio();
    co_await Seconds{2.33f};
    if (Object* banner = world().Find("CompletedPopup(Clone)")) {
        if (Popup* popup = banner->Get<Popup>()) popup->CloseNoSound();
    }
    // Has to be worked out before the loop below spends moveLeft. A score of 1000 with 5 moves
    // left gives 1000 + 96 * 5 = 1480. The skip button appears only afterwards, as
    // ProgressTaptoSkip reads this value.
    m_iLevelScoreIfSkip = score + 96 * moveLeft;
    if (Object* skip = objTapToSkip.get()) skip->SetActive(true);
    co_await Seconds{0.5f};

    state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    LevelLoader::instance->SetFull_CookieAndCookieWeight();
    // Handles rather than pointers, because a cookie may go while this routine is suspended. Each
    // one is looked up again after every wait.
    std::vector<Handle<Item>> taken;
    for (Item* piece : GetRandomItems(moveLeft)) taken.emplace_back(*piece);
    float flightTime = 0.25f;
    for (const Handle<Item>& handle : taken) {
        if (skipped()) {
            co_await Seconds{1};
            ProgressTaptoSkip();
            co_return;
        }
        Item* cookie = handle.IfLiving();
        // A cookie that has gone in the meantime spends no move and gets no star.
        if (!cookie || cookie->destroying) continue;
        cookie->SetRandomNextType();
        cookie->nextSound = false;
        --moveLeft;
        if (TopBarView* top = UITop.IfLiving()) top->DecreaseMoves(true);

        TopBarView* top = UITop.IfLiving();
        Object* counter = top ? top->MovesCounter() : nullptr;
        const Vec2 start = counter ? counter->WorldPosition() : Vec2{0, 5};
        Object* goldStar = world().Instantiate(Configure::StarGold(), nullptr);
        const Handle<Object> flying = goldStar ? Handle<Object>(*goldStar) : Handle<Object>();
        if (goldStar) goldStar->SetWorldPosition(start);
        // Each flight is 0.01 s shorter than the last: 0.24 s for the first, 0.05 s from the 20th
        // on.
        flightTime = std::max(flightTime - 0.01f, 0.05f);
        const double began = world().now();
        for (;;) {
            if (skipped()) {
                if (Object* gone = flying.IfLiving()) gone->Destroy();
                co_await Seconds{1};
                ProgressTaptoSkip();
                co_return;
            }
            const float elapsed = static_cast<float>(world().now() - began);
            if (elapsed >= flightTime) break;
            const float t = std::clamp(elapsed / flightTime, 0.f, 1.f);
            // The target is read anew in each frame, so the star follows a cookie that moves. If
            // the cookie goes, the star heads back to its start.
            const Item* target = handle.IfLiving();
            const Vec2 end = target ? target->object().WorldPosition() : start;
            // Bends the path into an arc: the offset is 0 at both ends and 1 unit, both across and
            // up, at t = 0.5.
            const float raise = std::sin(std::numbers::pi_v<float> * t);
            if (Object* moving = flying.IfLiving()) {
                moving->SetWorldPosition(start + (end - start) * t + Vec2{raise, raise});
            }
            co_await NextFrame{};
        }
        if (Object* gone = flying.IfLiving()) gone->Destroy();
        if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CookieCrushAudioBonus();
        if (Item* target = handle.IfLiving()) BonusFlyEff(target->object().WorldPosition());
        co_await Seconds{0.01f};
        if (Item* target = handle.IfLiving()) target->Destroy(false);
    }

    co_await Seconds{0.25f};
    for (;;) {
        // With no special left, a cascade runs, and the loop ends only if that made none either.
        // Otherwise the new specials are fired in turn.
        if (GetAllSpecialItems().empty()) {
            // Whatever the last blasts left is cleared by one more cascade, then looked at again.
            const RoutineHandle cascade = StartRoutine(DestroyMatches());
            co_await cascade;
            if (GetAllSpecialItems().empty()) break;
        }
        if (skipped()) {
            co_await Seconds{1};
            ProgressTaptoSkip();
            co_return;
        }
        // Fetched after the last wait and used before the next, so these plain pointers don't
        // outlive a suspension.
        const std::vector<Item*> specials = GetAllSpecialItems();
        if (specials.empty()) continue;
        Item* chosen = specials[static_cast<std::size_t>(
            world().random().Range(0, static_cast<int>(specials.size())))];
        // A rainbow fired without a swap has no partner to name its colour, so one is drawn from
        // the loader's cookie colours.
        if (chosen->IsRainbow())
            chosen->DestroyItemsSameColor(LevelLoader::instance->RandomColor());
        chosen->Destroy(false);
        // The order matters: the blasts must finish before Drop moves pieces into the gaps, and
        // the falling must end before the next special is chosen.
        while (destroyingItems > 0) {
            co_await Seconds{0.1f};
        }
        co_await EndOfFrame{};
        Drop();
        co_await WaitUntilZero(&Board::droppingItems);
        // The rainbow's colour runs its own list; let it finish before the next special.
        while (listRuns_ > 0 || matching > 0) co_await Seconds{0.1f};
    }

    // The last place where a skip is noticed; from here on the normal ending runs to its close.
    while (destroyingItems > 0) {
        if (skipped()) {
            co_await Seconds{1};
            ProgressTaptoSkip();
            co_return;
        }
        co_await Seconds{0.1f};
    }
    co_await EndOfFrame{};
    co_await WaitUntilZero(&Board::droppingItems);
    co_await Seconds{1};

    state = GAME_STATE::OPENING_POPUP;
    if (Object* skip = objTapToSkip.get()) skip->SetActive(false);
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->PopupWinAudio();
    SaveLevelInfo(false);
    StartRoutine(ShowWinPopup(0.6f));
}

void Board::ProgressTaptoSkip() {
    state = GAME_STATE::OPENING_POPUP;
    if (Object* skip = objTapToSkip.get()) skip->SetActive(false);
    // Once the result is saved, the score must stay as saved, so the skip's estimate is used only
    // before that.
    if (!resultSaved_) score = m_iLevelScoreIfSkip;
    if (TopBarView* top = UITop.IfLiving()) {
        top->UpdateProgressBar(score);
        top->UpdateScoreAmount(score);
    }
    if (AudioManager* audio = AudioManager::instance.IfLiving()) {
        audio->PlaySingleSound(audio->UIPopupWin);
    }
    SaveLevelInfo(false);
    StartRoutine(ShowWinPopup(0.6f));
}

void Board::SaveLevelInfo(bool bIsLose) {
    // One result per play: a second call, from a skip or a late cascade, changes nothing.
    if (resultSaved_) return;
    resultSaved_ = true;
    const LevelLoader& loader = *LevelLoader::instance;
    // A score equal to a limit earns its star. With limits of 1000, 2000 and 3000, a score of 2000
    // is not below the second but is below the third, which gives 2 stars.
    star = score < loader.score1Star   ? 0
           : score < loader.score2Star ? 1
           : score < loader.score3Star ? 2
                                       : 3;
    if (!bIsLose) result = LevelResult::Won;

    GameData* data = GameData::instance.IfLiving();
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    PlayerUserInfor* player = model ? model->pMe.get() : nullptr;
    const bool paidBefore = player && player->get_BonusStatus(LevelName) != 0;
    // The three-star bonus is paid when the player's bonus status for this level is still 0.
    // m_iBonusStatus becomes 0 when it is paid now, and 1 for a loss, for one or two stars, or if
    // it was paid before. Zero stars leave it as it was.
    if (paidBefore || bIsLose || star == 1 || star == 2) {
        m_iBonusStatus = 1;
    } else if (star == 3) {
        if (data) data->SavePlayerCoin(data->GetPlayerCoin() + Configure::instance->bonus3Star);
        if (player) player->set_BonusStatus(LevelName, 1);
        m_iBonusStatus = 0;
    }
    // Only a higher score replaces the stored one; an equal score writes nothing.
    if (data && data->GetLevelScore(LevelName) < score) {
        data->SaveLevelStatistics(LevelName, score, star);
    }
    // A paid skip passes the level, whatever the score.
    if (data && bIsLose) data->UnlockNextLevel(LevelName);
}

// Puts a lost level back into play: the result is cleared, the board waits for a swap again and
// the hint count starts afresh.
void Board::Revive() {
    // Always five, whatever the extra-moves offer gives.
    moveLeft = 5;
    result = LevelResult::None;
    if (TopBarView* top = UITop.IfLiving()) top->Set5Moves();
    state = GAME_STATE::WAITING_USER_SWAP;
    checkHintCall = 0;
    Hint();
}

Routine Board::ShowWinPopup(float fTime) {
    // The popup exists only after fTime + 0.3 s, which is 0.9 s for the calls here. Until then the
    // search by name finds nothing, and winPopupStarted_ is what turns a second call away.
    if (world().Find("CanvasUIPopup/WinPopup(Clone)") || winPopupStarted_) co_return;
    winPopupStarted_ = true;
    if (Object* timeline = objTimeLineEnd.get()) {
        timeline->SetActive(true);
        if (Animator* animator = timeline->Get<Animator>()) animator->Play("End");
    }
    co_await Seconds{fTime};
    if (Object* background = objBackGround.get()) background->renderLayer = 5;
    co_await Seconds{0.3f};
    if (PopupOpener* opener = winPopup.IfLiving()) opener->OpenPopup(true);
    if (Object* coins = objCoinBar.get()) {
        coins->SetActive(true);
        coins->SetAsLastSibling();
    }
}

// Sends nothing itself: it emits onScorePost for whoever listens. Without GameData there is no
// signal.
Routine Board::PostLevelScoretoServer() {
    // The best that the device keeps, whatever this play scored.
    if (const GameData* data = GameData::instance.IfLiving()) {
        onScorePost.Emit(LevelName, data->GetLevelScore(LevelName), data->GetLevelStar(LevelName));
    }
    co_await NextFrame{};
}

}  // namespace sugarvane
