// The daily reward's clock: which day of the series the player may claim now.
//
// A day becomes due one whole day after the last claim, whatever the hour; missed days do not
// break the series. After its last day the series starts again at day 1.
#pragma once

#include "engine/base/local_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace sugarvane {

class World;

/// What a day card shows.
enum class DailyRewardStatus { COLLECTED, AVAILABLE, NOT_AVAILABLE };

/// One per scene: the map puts it on its daily-reward button, whose badge it shows while a day
/// is due. Its clock starts at the time of day when it first checks, and then runs with the game.
class DailyRewards final : public Component {
public:
    /// The time of the last claim, as "2026-12-29T10:00:00.0000000+01:00". Missing, empty or
    /// unreadable: never claimed.
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";

    /// The day last claimed, from 1.
    static constexpr const char* LAST_REWARD = "LastReward";

    static constexpr std::chrono::hours kDay{24};

    /// The scene's, or a new one on a hidden object of its own, without a badge.
    static DailyRewards& instance(World& world);

    /// The scene's, if it has one.
    static DailyRewards* Existing() { return current_.IfLiving(); }

    /// The daily-reward button's child "Badge" becomes its badge.
    static DailyRewards& AddTo(Object& button);

    Handle<Object> pObjNotifDaily;

    LocalTime timer{};
    LocalTime lastRewardTime{};
    int availableReward = 0;  ///< The day that can be claimed now; 0 for none.
    int lastReward = 0;

    /// Raised by `ClaimPrize`, with the day.
    Signal<int> onClaimPrize, onPrizeAlreadyClaimed;

    float t = 0;  ///< Seconds since the clock last moved on.
    bool isInitialized = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Sets the clock to the time of day.
    void Initialize();

    void CheckRewards();

    /// Grants `day` only when it is due; a claim of a day already claimed is only announced.
    void ClaimPrize(int day);

    /// Forgets every claim.
    void Reset();

    /// The number of days in the series.
    static int DayCount();

private:
    void ShowBadge(bool shown);

    static inline thread_local Handle<DailyRewards> current_;
};

}  // namespace sugarvane
