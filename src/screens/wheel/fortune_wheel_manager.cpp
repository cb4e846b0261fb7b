/*
 * Runs the lucky wheel: it decides which turn may be taken, spins the circle and gives the award.
 * TurnWheel picks the landing angle and saves the price and award at once, while _pendingAward
 * keeps what UpdateSpin is to show when the wheel stops. The free turn rests on a time stamp in
 * the preferences, which OnFrame compares with the clock. The coin label follows its own totals,
 * _previousCoinsAmount and _currentCoinsAmount, which may trail the saved coins during a spin so
 * that the prize is not given away early.
 */
#include "screens/wheel/fortune_wheel_manager.h"

#include <cmath>

#include <fmt/core.h>

#include "core/player/boosters.h"
#include "core/player/game_data.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/map/map_scene.h"
#include "screens/rewards/video_reward.h"
#include "screens/wheel/lucky_spin_button.h"
#include "services/advert_manager.h"

namespace sugarvane {
namespace {

using namespace std::chrono_literals;
using FreeTurnClock::Ticks;

/// A missing time of the last free turn makes one due at once.
constexpr Ticks kLongAgo = 7 * 24h;

/// How long the coin label takes to count to a new total.
constexpr float kCountSeconds = 0.5f;

/// How long the price of a paid turn shows.
constexpr float kDeltaSeconds = 1;

// A widget that is missing or already destroyed is passed over, so the wheel works with only some
// of its parts.
void SetShown(const Handle<Object>& object, bool shown) {
    if (Object* living = object.IfLiving()) living->SetActive(shown);
}

void SetText(const Handle<Text>& label, std::string text) {
    if (Text* living = label.IfLiving()) living->text = std::move(text);
}

void PlayCoinSound() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinAddAudio();
}

/// Starts slowly and stops smoothly: 0 at 0, 1 at 1, flat at both ends.
float SmootherStep(float u) {
    // A quarter of the way in it gives about 0.10, at the half exactly 0.5, and at three quarters
    // about 0.90.
    return u * u * u * (u * (6 * u - 15) + 10);
}

float Lerp(float from, float to, float share) {
    return from + (to - from) * share;
}

}  // namespace

int FortuneWheelManager::SectorAtAngle(float angle) {
    // Rounds to the nearest sector of 30 degrees, and 345 wraps round to sector 0. The remainder
    // keeps the sign of the angle, so a negative one needs 12 added: -90 gives -3, then 9.
    const long steps = std::lround(angle / 30) % 12;
    return int(steps < 0 ? steps + 12 : steps);
}

void FortuneWheelManager::SetFreeTurnAvailable(bool available) {
    m_bFreeTurnAvailable = available;
    ShowTurnButtons();
}

void FortuneWheelManager::OnCreate() {
    // Both totals start equal, so the label has nothing to count.
    _currentCoinsAmount = _previousCoinsAmount = StoredCoins();
    _turnCost = SpinCost;
    SetText(CurrentCoinsText, std::to_string(_currentCoinsAmount));
    if (!_isFreeTurnEnabled) {
        SetShown(NextTurnTimerWrapper, false);
        ShowTurnButtons();
        return;
    }
    Preferences& preferences = world().preferences();
    if (!FreeTurnClock::ReadStamp(preferences)) {
        FreeTurnClock::WriteStamp(preferences, Now() - kLongAgo);
    }
    SetNextFreeTime();
    // SetNextFreeTime has just put the flag down; this raises it again if the time has already
    // come, without waiting for the first frame.
    UpdateCountdown();
}

void FortuneWheelManager::OnFrame() {
    // This goes on during a spin, so a free turn may come due while the wheel turns;
    // ShowTurnButtons holds it back until the stop.
    if (_isFreeTurnEnabled) UpdateCountdown();
    UpdateSpin();
}

void FortuneWheelManager::OnFixedStep() {
    m_fTimeCircleChange -= kFixedStepSeconds;
    if (m_fTimeCircleChange > 0) return;
    m_bIsSprite0 = !m_bIsSprite0;
    if (Image* lights = CircleLights.IfLiving()) {
        lights->sprite = arrSpriteCircle[m_bIsSprite0 ? 0 : 1];
    }
    // Added and not assigned, so the time by which the step overshot is taken off the next wait
    // and the blinking keeps its rhythm.
    m_fTimeCircleChange +=
        m_bIsUseMaxTimeCircleChange ? MAX_TIME_CIRCLE_CHANGE : MIN_TIME_CIRCLE_CHANGE;
}

void FortuneWheelManager::OnDestroy() {
    // The award is in the player's coins already, but the map has not been told.
    if (_pendingAward) RefreshMapCoins();
}

void FortuneWheelManager::TurnWheelButtonClick() {
    // A free turn that is due is used before any coins are spent.
    TurnWheel(m_bFreeTurnAvailable);
}

void FortuneWheelManager::OnClick_BtnWatchVideoForNextFreeTurn() {
    ButtonClickAudio();
    AdmobManager* adverts = AdmobManager::Instance();
    if (!adverts || !adverts->CheckAny_RewardAvailable()) return;
    // Watched after the wheel has closed, the video still brings the free turn closer.
    VideoEnds ends =
        VideoEnds::FirstOf(PaidEvenWhenGone(*this, &FortuneWheelManager::SetDiscreaseNextFreeTime,
                                            [](World& world) { BringFreeTurnCloser(world); }),
                           Call(*this, &FortuneWheelManager::FailToWatchVideo));
    adverts->ShowAnyRewardVideoAds(std::move(ends.finished), std::move(ends.skipped));
}

void FortuneWheelManager::ButtonClickAudio() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

void FortuneWheelManager::TurnWheel(bool isFree) {
    if (_isStarted) return;
    // The price is checked against the saved coins, not against _currentCoinsAmount, which serves
    // the label.
    const bool allowed =
        isFree ? m_bFreeTurnAvailable : _isPaidTurnEnabled && StoredCoins() >= _turnCost;
    if (!allowed) return;
    GameData* data = GameData::instance.IfLiving();
    // Tested before anything changes: without the player's data RewardCoins saves nothing, and a
    // free turn would be used up for no award.
    if (!data) return;

    _currentLerpRotationTime = 0;
    const float angle = _sectorsAngles[std::size_t(world().random().Range(0, 12))];
    // Five whole turns and the sector's angle, backwards. An angle of 90 gives -1890, which comes
    // to rest at -90 and so at sector 9. The spin starts from the last resting angle, so its real
    // length varies with that.
    _finalAngle = -(angle + 1800);
    _isStarted = true;
    // The label counts from the total it last headed for. A count still running on a free turn
    // finds both ends equal and shows the total at once.
    _previousCoinsAmount = _currentCoinsAmount;
    SetShown(objGroupReward, false);

    if (isFree) {
        // The stamp is written as the spin starts, so closing the wheel before it stops does not
        // bring the free turn back.
        FreeTurnClock::WriteStamp(world().preferences(), Now());
        SetNextFreeTime();
    } else {
        // Paid when the award is added, below.
        _currentCoinsAmount = StoredCoins() - _turnCost;
        SetText(DeltaCoinsText, fmt::format("-{0}", _turnCost));
        if (Text* delta = DeltaCoinsText.IfLiving()) delta->object().SetActive(true);
        if (Image* coin = CoinsDeltaImage.IfLiving(); coin && !awardImage.empty()) {
            coin->sprite = awardImage[0];
        }
        PlayCoinSound();
        // A hiding left over from an earlier turn would take this price away too soon.
        deltaHiding_.Stop();
        deltaHiding_ = StartRoutine(HideDeltaCoins());
        UpdateCoinsAmount();
    }

    // Won now, shown when the wheel stops.
    const LUCKY_SPIN_REWARDS award =
        Sectors[std::size_t(SectorAtAngle(std::fmod(_finalAngle, 360.f)))];
    // This must come after _currentCoinsAmount is worked out, or the label would show the prize
    // during the spin. With 500 coins, a price of 100 and a prize of 200, the label goes to 400
    // while 600 is saved.
    RewardCoins(award, isFree ? 0 : _turnCost);
    if (!isFree) RefreshMapCoins();
    _pendingAward = award;
    ShowTurnButtons();
}

void FortuneWheelManager::SetNextFreeTime() {
    // A missing stamp counts as now, which means a full period of waiting.
    const Ticks stamp = FreeTurnClock::ReadStamp(world().preferences()).value_or(Now());
    _nextFreeTurnTime = stamp + FreeTurnClock::kPeriod;
    SetFreeTurnAvailable(false);
    CheckLuckySpinButton(world());
}

void FortuneWheelManager::EnableButton(Object& button) {
    button.SetActive(true);
}

void FortuneWheelManager::DisableButton(Object& button) {
    button.SetActive(false);
}

void FortuneWheelManager::ResetLucky() {
    // Only the stamp and the next time change here; the flag goes up at the next UpdateCountdown.
    FreeTurnClock::WriteStamp(world().preferences(), Now() - kLongAgo);
    SetNextFreeTime();
}

void FortuneWheelManager::SetDiscreaseNextFreeTime() {
    // The flag is left alone: if the earlier time has already passed, the next UpdateCountdown
    // finds the turn due.
    _nextFreeTurnTime = BringFreeTurnCloser(world()) + FreeTurnClock::kPeriod;
}

// Needs only the world and not the wheel, so it can also run after the wheel is gone. It starts
// from the stored stamp each time, so the gains of several videos add up.
FreeTurnClock::Ticks FortuneWheelManager::BringFreeTurnCloser(World& world) {
    Preferences& preferences = world.preferences();
    const Ticks stamp = FreeTurnClock::ReadStamp(preferences).value_or(FreeTurnClock::Now(world)) -
                        FreeTurnClock::kVideoGain;
    FreeTurnClock::WriteStamp(preferences, stamp);
    CheckLuckySpinButton(world);
    return stamp;
}

void FortuneWheelManager::FailToWatchVideo() {
    Log::Info("Failse to watch video for next free turn");
}

FreeTurnClock::Ticks FortuneWheelManager::Now() const {
    return FreeTurnClock::Now(world());
}

int FortuneWheelManager::StoredCoins() const {
    const GameData* data = GameData::instance.IfLiving();
    return data ? data->GetPlayerCoin() : 0;
}

void FortuneWheelManager::ShowTurnButtons() {
    // While the wheel turns no turn can be taken; a free turn that is due is the only one.
    const bool free = m_bFreeTurnAvailable && !_isStarted;
    // Free and paid exclude each other, and the idle button fills in when neither holds. With 50
    // coins, a price of 100 and no free turn due, only the idle button shows.
    const bool paid =
        !m_bFreeTurnAvailable && !_isStarted && _isPaidTurnEnabled && StoredCoins() >= _turnCost;
    const AdmobManager* adverts = AdmobManager::Instance();
    SetShown(FreeTurnButton, free);
    SetShown(PaidTurnButton, paid);
    SetShown(WatchVideoTurnButton, paid && adverts && adverts->CheckAny_RewardAvailable());
    SetShown(IdleTurnButton, !free && !paid);
}

void FortuneWheelManager::UpdateCountdown() {
    // Once the turn is due the clock is no longer read; the flag stays up until SetNextFreeTime
    // lowers it.
    if (!m_bFreeTurnAvailable) {
        const Ticks remaining = _nextFreeTurnTime - Now();
        SetText(NextFreeTurnTimerText, FreeTurnClock::CountdownText(remaining));
        m_bFreeTurnAvailable = FreeTurnClock::IsDue(remaining);
    }
    // Repeated each frame, because the coins and the supply of adverts can change without a call
    // to this class.
    ShowTurnButtons();
}

void FortuneWheelManager::UpdateSpin() {
    if (!_isStarted) return;
    _currentLerpRotationTime += kFrameSeconds;
    Object* circle = Circle.IfLiving();
    // Summed frame times may fall a hair short of kSpinSeconds; the tolerance ends the spin then
    // instead of a frame later.
    if (_currentLerpRotationTime < kSpinSeconds - kTimeTolerance) {
        const float share = SmootherStep(_currentLerpRotationTime / kSpinSeconds);
        if (circle) circle->rotation = Lerp(_startAngle, _finalAngle, share);
        return;
    }
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    // Drops the whole turns, so -1890 becomes -90. The circle looks the same, the next spin starts
    // from here, and the angle does not grow from turn to turn.
    _startAngle = std::fmod(_finalAngle, 360.f);
    if (circle) circle->rotation = _startAngle;
    // Emptied as it is read, so the award is shown once and OnDestroy has nothing left to report.
    if (_pendingAward) ShowReward(*std::exchange(_pendingAward, {}));
    deltaHiding_.Stop();
    deltaHiding_ = StartRoutine(HideDeltaCoins());
    ShowTurnButtons();
}

void FortuneWheelManager::RewardCoins(LUCKY_SPIN_REWARDS award, int price) {
    GameData* data = GameData::instance.IfLiving();
    if (!data) return;
    const LuckySpinAward& given = AwardOf(award);
    // The price must not exceed the saved coins; TurnWheel has checked that before a paid turn,
    // and passes 0 for a free one.
    const int coins = data->GetPlayerCoin() - price;
    if (given.coins > 0) {
        data->SavePlayerCoin(coins + given.coins);
        return;
    }
    const auto count = kBoosterCountFields[std::size_t(given.booster)].count;
    // The coins and the booster count go into one save, so the price cannot be stored without the
    // booster it paid for.
    data->SaveTogether({{&UserData::iCoin, coins}, {count, data->Get(count) + boosterRewardCount}});
}

// Only shows the award, which TurnWheel has already saved.
void FortuneWheelManager::ShowReward(LUCKY_SPIN_REWARDS award) {
    const LuckySpinAward& given = AwardOf(award);
    SetText(txNumberReward,
            fmt::format("+{0}", given.coins > 0 ? given.coins : boosterRewardCount));
    const std::size_t picture = std::size_t(AwardImageIndex(award));
    if (Image* image = imgReward.IfLiving(); image && picture < awardImage.size()) {
        image->sprite = awardImage[picture];
    }
    SetShown(objGroupReward, true);
    if (given.coins > 0) {
        // Now the label may catch up with the saved coins: in the example of TurnWheel it counts
        // from 400 to 600. A booster leaves the total as it is.
        _currentCoinsAmount = StoredCoins();
        UpdateCoinsAmount();
        RefreshMapCoins();
    }
    PlayCoinSound();
}

void FortuneWheelManager::UpdateCoinsAmount() {
    // Two counts at once would write different numbers to the same label.
    coinCount_.Stop();
    coinCount_ = StartRoutine(CountCoins());
}

Routine FortuneWheelManager::CountCoins() {
    for (float elapsed = 0; elapsed < kCountSeconds; elapsed += kFrameSeconds) {
        const float share = elapsed / kCountSeconds;
        SetText(CurrentCoinsText, std::to_string(int(Lerp(float(_previousCoinsAmount),
                                                          float(_currentCoinsAmount), share))));
        co_await NextFrame{};
    }
    // The loop ends before the share reaches 1, so the exact total is written here, and it becomes
    // the start of the next count.
    _previousCoinsAmount = _currentCoinsAmount;
    SetText(CurrentCoinsText, std::to_string(_currentCoinsAmount));
}

Routine FortuneWheelManager::HideDeltaCoins() {
    co_await Seconds{kDeltaSeconds};
    if (Text* delta = DeltaCoinsText.IfLiving()) delta->object().SetActive(false);
}

void FortuneWheelManager::RefreshMapCoins() {
    // The map is looked up by name at each call; where there is none, nothing happens.
    if (Object* map = world().Find("MapScene")) {
        if (MapScene* scene = map->Get<MapScene>()) scene->UpdateCoinAmountLabel();
    }
}

void FortuneWheelManager::CheckLuckySpinButton(const World& world) {
    if (Object* button = world.Find("LuckySpin")) {
        if (LuckySprinButton* badge = button->Get<LuckySprinButton>()) badge->CheckNotification();
    }
}

void CircleRewardControl::DisableGroupReward() {
    // Hides the whole group, and this object with it as its child.
    if (Object* group = object().parent()) group->SetActive(false);
}

}  // namespace sugarvane
