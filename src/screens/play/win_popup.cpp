// The win popup, its stars and its flying coins, and the tap that skips a won level's autoplay.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "board/board.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "screens/flow/transition.h"
#include "screens/play/result_popups.h"
#include "screens/play/result_rules.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"

namespace sugarvane {
namespace {

using namespace ResultRules;

/// The top bar's coin bar, which the bonus coins fly into.
constexpr const char* kCoinIcon = "CoinBar/Bg/CoinIcon";
constexpr const char* kCoinAmount = "CoinBar/Bg/Coin Amount";

constexpr float kCoinFlightSeconds = 0.65f;

/// A coin that somehow never reaches the bar is gone by then.
constexpr float kCoinLifeSeconds = kCoinFlightSeconds + 1;

// Does nothing for a label that is no longer living, which can happen while a routine waits.
void Write(const Handle<Text>& text, std::string words) {
    if (Text* living = text.IfLiving()) living->text = std::move(words);
}

}  // namespace

// ---- The stars.

const std::string& StarActionController::ActionName(bool glinting) const {
    // A count other than 1 or 2 takes the three-star names. ShowStars passes on only 1 to 3.
    switch (m_iCurStar) {
        case 1: return glinting ? star1GlassActionName : star1ActionName;
        case 2: return glinting ? star2GlassActionName : star2ActionName;
        default: return glinting ? star3GlassActionName : star3ActionName;
    }
}

void StarActionController::runStarAction(int stars) {
    m_iCurStar = stars;
    if (Animator* animator = object().Get<Animator>()) {
        animator->Play(ActionName(false));
        animator->Queue(ActionName(true));
    }
}

void StarActionController::runStarGlassAction() {
    if (Animator* animator = object().Get<Animator>()) animator->Play(ActionName(true));
}

// ---- A coin's arrival.

void ParticleTriggerHandler::OnFixedStep() {
    // The coin tests its own position at each fixed step, the same beat on which FlyTargetToTopBar
    // moves it. With the area gone, no arrival is reported.
    const Collider* area = trigger.IfLiving();
    if (area && area->Contains(object().WorldPosition())) OnParticleTrigger();
}

void ParticleTriggerHandler::OnParticleTrigger() {
    // The coin lives on for a moment after it lands and may still be inside the area at the next
    // steps. Without the flag each of those steps would add another coin to the bar. While no
    // event is set the flag stays down, so an arrival is not used up.
    if (m_bIsCalledEvent || !onTriggerEvent) return;
    m_bIsCalledEvent = true;
    onTriggerEvent();
    object().DestroyAfter(0.1f);
}

// ---- The win popup.

void UIWinPopup::OnEnable() {
    HideBanner();
}

// Fills the popup from the board's final numbers, then leaves the stars, coins, record and score
// to routines that each keep their own delay. Without a board the score, best score and stars are
// 0 and no bonus flies. Configure must exist by now.
void UIWinPopup::OnStart() {
    Board* board = BoardOfScene(world());
    component = board;
    m_iCurScore = board ? board->score : 0;
    m_iBestScore = board ? board->m_iCurBestScore : 0;
    if (Object* icon = world().Find(kCoinIcon)) {
        objTargetCoin = *icon;
        pCoinCollider = icon->Get<Collider>();
    }
    if (Object* label = world().Find(kCoinAmount)) coinText = label->Get<Text>();

    const int level = LevelInPlay(board);
    Write(levelText, fmt::format("Level {}", level));
    StartRoutine(ShowStars(board ? board->star : 0));

    // A bonus paid by this win is in the saved coins already: the bar shows them without it,
    // and gains it coin by coin as they land.
    const GameData* data = GameData::instance.IfLiving();
    const int coins = data ? data->GetPlayerCoin() : 0;
    const int bonus = Configure::instance->bonus3Star;
    // Only three stars with a bonus status still at 0 set the coins flying. In every other case
    // the bar shows the saved coins from the start.
    const bool bonusPaidNow = board && board->star == 3 && board->m_iBonusStatus == 0;
    // With 120 coins saved and a bonus of 20, the bar opens at 100 and reaches 120 when the last
    // coin lands.
    shownCoins_ = bonusPaidNow ? coins - bonus : coins;
    bonusLeft_ = bonusPaidNow ? bonus : 0;
    ShowCoins();
    Write(bonusText, bonusPaidNow ? fmt::format("+{}", bonus) : "0");
    if (bonusText) bonusText->object().SetActive(true);
    if (bonusPaidNow) StartRoutine(CoinFlyEff());

    // Equalling the best score is no record. The board's best must still be the one from before
    // this win, or the comparison could never be true.
    const bool record = m_iCurScore > m_iBestScore;
    Show(objGroupCurScore, true);
    Show(objGroupBestScore, !record);
    Show(objImgNewRecord, record);
    Write(txBestScore, WithThousands(m_iBestScore));
    if (record) StartRoutine(ShowNewRecord());
    ShowScore(0);
    StartRoutine(StartScoreCount());

    if (level == Configure::MAX_LEVEL) Write(buttonText, "Close");

    // Called outside the analytics test below, so it happens even when no analytics service is
    // living.
    const int runs = CountLevelEnd(world());
    if (AdmobManager* adverts = AdmobManager::Instance()) {
        adverts->firebase_AnalyticLogEvent_WIN(level);
    }
    if (GameAnalytics* analytics = GameAnalytics::instance.IfLiving()) {
        analytics->NewProgressionEvent(ProgressionStatus::Complete,
                                       fmt::format("WIN_LEVEL_{}", level),
                                       fmt::format("OPEN_GAME_COUNT_{}", runs), m_iCurScore);
    }
    if (Configure::instance->strRateReviewPos == "EndGame" && board && board->IsShowRateAtLevel()) {
        board->ShowMenuRate();
    }
}

// The score counts up at an even pace, and covers its distance in 1 / `fAnimationTime` seconds.
void UIWinPopup::OnFrame() {
    // Exact equality is enough to stop, because the clamping below lands on the target itself and
    // not near it.
    if (fCurrentNumber == fDesiredNumber) return;
    // The step is a share of the whole distance, not of what is left, which keeps the pace even.
    // From 0 to 3000 with `fAnimationTime` at 2, the number gains 6000 a second and arrives in
    // half a second. For a falling count the step is negative, hence the `max` below.
    const float step = fAnimationTime * kFrameSeconds * (fDesiredNumber - fInitialNumber);
    fCurrentNumber = fDesiredNumber > fInitialNumber
                         ? std::min(fCurrentNumber + step, fDesiredNumber)
                         : std::max(fCurrentNumber + step, fDesiredNumber);
    ShowScore(fCurrentNumber);
}

void UIWinPopup::SetScoreTarget(float target) {
    // Starts from the number now on show, so a target set in the middle of a count causes no jump.
    fInitialNumber = fCurrentNumber;
    fDesiredNumber = target;
}

void UIWinPopup::ShowScore(float shown) {
    Write(txCurScore1, WithThousands(static_cast<long long>(shown)));
}

void UIWinPopup::ShowCoins() {
    Write(coinText, WithThousands(shownCoins_));
}

Routine UIWinPopup::StartScoreCount() {
    co_await Seconds{0.5f};
    SetScoreTarget(static_cast<float>(m_iCurScore));
}

Routine UIWinPopup::ShowStars(int stars) {
    co_await Seconds{1};
    // Keeps the index into the three sounds in range; a win without stars stays silent.
    if (stars < 1 || stars > 3) co_return;
    using Sound = void (AudioManager::*)();
    constexpr std::array<Sound, 3> kSounds{&AudioManager::Star1Audio, &AudioManager::Star2Audio,
                                           &AudioManager::Star3Audio};
    if (StarActionController* action = scriptStarAction.IfLiving()) action->runStarAction(stars);
    for (int star = 1; star <= stars; ++star) {
        // The first sound comes with the star action and the others half a second apart, so three
        // stars sound at 1, 1.5 and 2 seconds.
        if (star > 1) co_await Seconds{0.5f};
        if (AudioManager* audio = AudioManager::instance.IfLiving()) {
            (audio->*kSounds[std::size_t(star - 1)])();
        }
    }
}

Routine UIWinPopup::ShowNewRecord() {
    co_await Seconds{2};
    Show(objFireWork, true);
    Show(objKylucmoi, true);
    if (Object* banner = objKylucmoi.IfLiving()) {
        if (Animator* animator = banner->Get<Animator>()) animator->Play("Kylucmoi");
    }
}

// ---- The bonus coins.

Routine UIWinPopup::CoinFly(float delay) {
    co_await Seconds{delay};
    Object* parent = objCoinTrans.IfLiving();
    Object* made = parent ? world().Instantiate(objCoin, parent) : nullptr;
    if (!made) co_return;
    const Handle<Object> coin = *made;
    if (auto* animator = made->Get<Animator>()) animator->Play("CoinFly");
    co_await Seconds{0.3f};
    if (Text* bonus = bonusText.IfLiving()) bonus->object().SetActive(true);
    co_await Seconds{1};
    if (Object* shown = coin.IfLiving()) shown->SetActive(false);
}

Routine UIWinPopup::UpdateCoinAmount(int target, int start) {
    co_await Seconds{2};
    for (float elapsed = 0; elapsed < duration; elapsed += kFrameSeconds) {
        if (Text* label = coinText.IfLiving()) {
            label->text = WithThousands(int(Lerp(float(start), float(target), elapsed / duration)));
        }
        co_await NextFrame{};
    }
    if (Text* label = coinText.IfLiving()) label->text = WithThousands(target);
}

Routine UIWinPopup::CoinFlyEff() {
    co_await Seconds{2.5f};
    // Copied, because LaunchCoin lowers `bonusLeft_` while this loop runs. Measured against the
    // falling field, a bonus of 10 would stop after about 5 coins.
    const int coins = bonusLeft_;
    for (int coin = 0; coin < coins; ++coin) {
        StartRoutine(LaunchCoin());
        co_await Seconds{0.1f};
    }
}

Routine UIWinPopup::LaunchCoin() {
    co_await FixedStep{};
    Object* parent = objCoinTrans.IfLiving();
    if (!parent) co_return;
    Object* coin = world().Instantiate(objCoin, parent);
    if (!coin) co_return;
    // Set before the flight starts, so a coin that finds no icon to fly to is removed as well.
    coin->DestroyAfter(kCoinLifeSeconds);
    if (auto* handler = coin->Get<ParticleTriggerHandler>()) {
        handler->trigger = pCoinCollider;
        handler->onTriggerEvent = Call(*this, &UIWinPopup::OnParticleTriggerHandler);
    }
    // The label falls as a coin leaves, and the bar rises as one lands. With a bonus of 10, four
    // launched and one landed, the label reads +6 and three coins are in the air.
    if (bonusLeft_ > 0) --bonusLeft_;
    Write(bonusText, bonusLeft_ > 0 ? fmt::format("+{}", bonusLeft_) : "0");
    StartRoutine(FlyTargetToTopBar(*coin));
}

/// Out to the right and a little down first, then up into the coin icon.
Routine UIWinPopup::FlyTargetToTopBar(Handle<Object> coin) {
    const Object* icon = objTargetCoin.IfLiving();
    const Object* start = coin.IfLiving();
    if (!icon || !start) co_return;
    // Both ends are read once, so the path does not follow an icon that moves during the flight.
    const Vec2 from = start->WorldPosition();
    const Vec2 to = icon->WorldPosition();
    // The keys are shares of the flight time: the coin is one unit to the right and half a unit
    // down after 0.2 of 0.65 seconds, which is 0.13 seconds.
    const Curve x = Curve::Smooth({{0, from.x}, {0.2f, from.x + 1}, {1, to.x}});
    const Curve y = Curve::Smooth({{0, from.y}, {0.2f, from.y - 0.5f}, {1, to.y}});
    const double began = world().now();
    for (;;) {
        // Looked up anew after each wait, since the arrival handler or the coin's life limit may
        // have destroyed it.
        Object* flying = coin.IfLiving();
        if (!flying) co_return;
        // The tolerance lets a step that falls a hair short of the full time through rounding
        // still count as the end.
        const float u = float(world().now() - began + kTimeTolerance) / kCoinFlightSeconds;
        flying->SetWorldPosition({x.At(u), y.At(u)});
        if (u >= 1) co_return;
        co_await FixedStep{};
    }
}

void UIWinPopup::OnParticleTriggerHandler() {
    // Counted before the icon is looked for, so a missing bar costs the burst but not the coin.
    ++shownCoins_;
    ShowCoins();
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinBonusAudio();
    Object* icon = objTargetCoin.IfLiving();
    Object* bar = icon ? icon->parent() : nullptr;
    if (!bar) return;
    Object* burst = world().Instantiate(Configure::CoinExplode(), bar);
    if (!burst) return;
    // The burst is made in world units, and the bar lies on a canvas.
    const float worldPerUnit = Length(bar->ToWorld().xAxis);
    // Undoes the canvas scale: at 0.01 world units to a canvas unit, the burst is scaled by 100. A
    // bar scaled to nothing is left out, as it would divide by zero.
    if (worldPerUnit > 0) burst->scale = Vec2{1 / worldPerUnit};
    burst->SetSiblingIndex(0);
    burst->SetWorldPosition(icon->WorldPosition());
    burst->DestroyAfter(1);
}

// ---- On to the map.

void UIWinPopup::MapAutoPopup() {
    Configure& configure = *Configure::instance;
    Board* board = component.IfLiving();
    // The same test as in OnStart. When the rating menu was offered there, no advert follows it.
    const bool rating =
        configure.strRateReviewPos == "EndGame" && board && board->IsShowRateAtLevel();
    if (AdmobManager* adverts = AdmobManager::Reachable(); adverts && !rating) {
        adverts->ShowInterstitialAds(ShowAdsMenu::Win);
    }
    // The click is the fade's, which follows at once.
    const int level = LevelInPlay(board);
    const GameData* data = GameData::instance.IfLiving();
    // After a first win on level 7 the active level is 8, so 7 >= 7 holds and `autoPopup` becomes
    // 8. Replaying level 3 then fails the test and leaves `autoPopup` alone.
    const int active = data ? data->GetLevelActive() : 1;
    Log::Info("LevelLoader.instance.level 2 = {}", level);
    Log::Info("iLevelActive 2 = {}", active);
    // The newest level's win has moved the active level on; the last level has none after it.
    if (level >= active - 1 && level < Configure::MAX_LEVEL) configure.autoPopup = active;
    configure.autoPopup = AutoPopupFor(configure.autoPopup);
    Log::Info("Configure.instance.autoPopup = {}", configure.autoPopup);
}

void UIWinPopup::OnClickBtn_Next() {
    if (SceneTransition* transition = toMap.IfLiving()) transition->PerformTransition();
}

// ---- Skipping the autoplay.

void TapToSkip::OnEnable() {
    // Whole again, and pulsing, for the next level's autoplay.
    if (Object* button = objBtnTapToSkip.IfLiving()) {
        // Undoes what Shrink leaves behind, a button at scale 0 with its pulse switched off.
        button->scale = Vec2{1};
        if (Animator* pulse = button->Get<Animator>()) pulse->SetEnabled(true);
    }
}

void TapToSkip::TapProgress() {
    // The flag goes up at once and does not wait for the button to shrink. Nothing in this class
    // lowers it again.
    if (Board* board = Board::Instance.IfLiving()) board->m_bSkipedLevelCompleteProgress = true;
    Log::Info("co gọi taptoskip");
    StartRoutine(Shrink());
}

Routine TapToSkip::Shrink() {
    co_await EndOfFrame{};
    if (Object* button = objBtnTapToSkip.IfLiving()) {
        // The pulse goes off first, so that it cannot work against the tween on the button's
        // scale.
        if (Animator* pulse = button->Get<Animator>()) pulse->SetEnabled(false);
        Tween::ScaleTo(*button, Vec2{0}, {.seconds = 0.3f, .ease = Ease::InBack});
    }
    // Longer than the 0.3 second tween, so the button has shrunk away before the object is
    // switched off.
    co_await Seconds{0.4f};
    object().SetActive(false);
}

}  // namespace sugarvane
