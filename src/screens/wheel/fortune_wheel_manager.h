// The lucky wheel, in its popup over the map: a free turn every 24 hours, paid turns for
// coins, and a video that brings the next free turn 6 hours closer.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"
#include "screens/wheel/free_turn_clock.h"
#include "screens/wheel/lucky_spin_rewards.h"

namespace sugarvane {

class Image;
class Text;
class World;

/// On the popup "LuckySpinPopup".
///
/// A turn decides its award and credits it at once, so that closing the popup or quitting the
/// game while the wheel turns loses nothing; the spin only shows what was won. No turn starts
/// while the wheel turns.
class FortuneWheelManager final : public Component {
public:
    /// Of a spin, which slows down to a stop after four to six turns.
    static constexpr float kSpinSeconds = 4;

    /// The rest angles that a spin can end on, minus whole turns: one for each sector.
    static constexpr std::array<float, 12> _sectorsAngles{30,  60,  90,  120, 150, 180,
                                                          210, 240, 270, 300, 330, 360};

    // ---- Set by the template.

    Handle<Object> PaidTurnButton, FreeTurnButton, WatchVideoTurnButton;

    /// A grey spin button in their place while no turn can be taken.
    Handle<Object> IdleTurnButton;

    /// The disk that turns, with the awards on it. A rotation of 0 has `Sector1` under the
    /// pointer, and each sector lies 30 degrees further clockwise than the one before.
    Handle<Object> Circle;

    /// The rim of bulbs round the wheel, which switches between `arrSpriteCircle`.
    Handle<Image> CircleLights;

    /// The award, shown large when the wheel stops: its amount ("+30") and its picture.
    Handle<Object> objGroupReward;
    Handle<Text> txNumberReward;
    Handle<Image> imgReward;

    /// The price of a paid turn, shown for a moment beside the coins.
    Handle<Text> DeltaCoinsText;
    Handle<Image> CoinsDeltaImage;

    Handle<Text> CurrentCoinsText;
    Handle<Object> NextTurnTimerWrapper;
    Handle<Text> NextFreeTurnTimerText;

    int SpinCost = 25;
    int boosterRewardCount = 2;

    /// The coin at 0, then the eight boosters in the order of the awards.
    std::vector<Sprite> awardImage;

    std::array<Sprite, 2> arrSpriteCircle;
    float MAX_TIME_CIRCLE_CHANGE = 0.3f;
    float MIN_TIME_CIRCLE_CHANGE = 0.1f;
    float m_fTimeCircleChange = 0;
    bool m_bIsSprite0 = true;
    bool m_bIsUseMaxTimeCircleChange = true;

    /// `Sector1` to `Sector12`, clockwise from the pointer.
    std::array<LUCKY_SPIN_REWARDS, 12> Sectors{
        LUCKY_SPIN_REWARDS::THIRTY_COINS_REWARD,    LUCKY_SPIN_REWARDS::SINGLE_BREAKER_REWARD,
        LUCKY_SPIN_REWARDS::ROW_BREAKER_REWARD,     LUCKY_SPIN_REWARDS::TEN_COINS_REWARD,
        LUCKY_SPIN_REWARDS::COL_BREAKER_REWARD,     LUCKY_SPIN_REWARDS::RAINBOW_BREAKER_REWARD,
        LUCKY_SPIN_REWARDS::TWENTY_COINS_REWARD,    LUCKY_SPIN_REWARDS::OVEN_BREAKER_REWARD,
        LUCKY_SPIN_REWARDS::BEGIN_FIVE_MOVE_REWARD, LUCKY_SPIN_REWARDS::FIVE_COINS_REWARD,
        LUCKY_SPIN_REWARDS::BEGIN_RAINBOW_REWARD,   LUCKY_SPIN_REWARDS::BEGIN_BOMB_BREAKER_REWARD};

    bool _isPaidTurnEnabled = true;
    bool _isFreeTurnEnabled = true;

    // ---- The state of the wheel.

    bool _isStarted = false;  ///< A spin is running.
    float _finalAngle = 0;
    float _startAngle = 0;  ///< Where the wheel rests: 0, -30, ..., -330.
    float _currentLerpRotationTime = 0;
    int _turnCost = 0;
    int _currentCoinsAmount = 0;   ///< What the coin label counts towards.
    int _previousCoinsAmount = 0;  ///< What it counts from.
    FreeTurnClock::Ticks _nextFreeTurnTime{};

    /// The award of the turn that is being shown. It has been credited already.
    std::optional<LUCKY_SPIN_REWARDS> _pendingAward;

    bool isFreeTurnAvailable() const { return m_bFreeTurnAvailable; }
    void SetFreeTurnAvailable(bool available);

    /// The sector, counted from 0, that lies under the pointer when the wheel rests at `angle`.
    static int SectorAtAngle(float angle);

    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    // ---- The buttons.

    /// A free turn when one is due, otherwise a paid one when the coins suffice.
    void TurnWheelButtonClick();
    void OnClick_BtnWatchVideoForNextFreeTurn();
    void ButtonClickAudio();

    void TurnWheelForFree() { TurnWheel(true); }
    void TurnWheelForCoins() { TurnWheel(false); }

    /// Does nothing while the wheel turns, for a free turn that is not due, or for a paid turn
    /// that the coins do not cover.
    void TurnWheel(bool isFree);

    /// Counts the next free turn from the stored time of the last one.
    void SetNextFreeTime();

    void EnableButton(Object& button);
    void DisableButton(Object& button);

    /// Makes a free turn due: the last one was a week ago.
    void ResetLucky();

    /// A video has been watched: the next free turn comes 6 hours sooner.
    void SetDiscreaseNextFreeTime();

    /// The same with the wheel closed: moves the stored time of the last free turn, tells the
    /// map's badge, and returns the new time.
    static FreeTurnClock::Ticks BringFreeTurnCloser(World& world);
    void FailToWatchVideo();

private:
    FreeTurnClock::Ticks Now() const;
    int StoredCoins() const;
    void ShowTurnButtons();
    void UpdateCountdown();
    void UpdateSpin();

    /// Adds the award to the player's coins or boosters, and takes off the price of the turn, in
    /// one write.
    void RewardCoins(LUCKY_SPIN_REWARDS award, int price);

    /// Shows the award that the stopped wheel points at.
    void ShowReward(LUCKY_SPIN_REWARDS award);

    void UpdateCoinsAmount();
    Routine CountCoins();
    Routine HideDeltaCoins();
    void RefreshMapCoins();
    static void CheckLuckySpinButton(const World& world);

    bool m_bFreeTurnAvailable = false;
    RoutineHandle coinCount_;
    RoutineHandle deltaHiding_;
};

/// On a child of the award group: the end of the award's display hides the group.
class CircleRewardControl final : public Component {
public:
    void DisableGroupReward();
};

}  // namespace sugarvane
