/*
 * Works out which day of the reward series is due from two stored values, the time and the day of
 * the last claim, and from a clock that reads the time once and then counts game seconds.
 * CheckRewards derives availableReward, lastReward and the badge from them; ClaimPrize tells its
 * listeners, stores the claim and checks again. The fields are only as fresh as the last check, so
 * callers check before they read them.
 */
#include "screens/rewards/daily_rewards.h"

#include <algorithm>

#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "engine/ports/clock.h"
#include "engine/scene/world.h"

namespace sugarvane {

DailyRewards& DailyRewards::instance(World& world) {
    if (DailyRewards* existing = Existing()) return *existing;
    return world.sceneRoot().AddChild("DailyRewards").Add<DailyRewards>();
}

DailyRewards& DailyRewards::AddTo(Object& button) {
    DailyRewards& rewards = button.Add<DailyRewards>();
    rewards.pObjNotifDaily = button.Find("Badge");
    return rewards;
}

int DailyRewards::DayCount() {
    const Configure* configure = Configure::instance.get();
    return configure ? int(configure->rewards.size()) : 0;
}

void DailyRewards::OnCreate() {
    current_ = *this;
}

void DailyRewards::OnStart() {
    ShowBadge(false);
    CheckRewards();
}

void DailyRewards::OnFrame() {
    if (!isInitialized) return;
    t += kFrameSeconds;
    // Frame times added up as floats can end just short of 1; the tolerance keeps a second from
    // taking one frame more.
    if (t < 1 - kTimeTolerance) return;
    t = 0;
    timer.utc += std::chrono::seconds{1};
}

void DailyRewards::Initialize() {
    timer = world().clock().Now();
    t = 0;
    isInitialized = true;
}

void DailyRewards::CheckRewards() {
    if (!isInitialized) Initialize();
    const Preferences& preferences = world().preferences();
    const std::optional<LocalTime> claimed = ParseIsoTime(preferences.GetString(LAST_REWARD_TIME));
    if (!claimed) {
        // Never claimed, or the time is unreadable: the series begins.
        lastReward = 0;
        availableReward = 1;
        ShowBadge(true);
        return;
    }
    lastRewardTime = *claimed;
    lastReward = std::max(preferences.GetInt(LAST_REWARD), 0);

    // A clock that was set back a day also counts a day.
    const auto apart = timer.utc > lastRewardTime.utc ? timer.utc - lastRewardTime.utc
                                                      : lastRewardTime.utc - timer.utc;
    if (apart < kDay) {
        availableReward = 0;
        ShowBadge(false);
        return;
    }
    // In a series of seven days, a stored 3 makes day 4 due; a stored 7 makes day 1 due and sets
    // lastReward to 0, so that no day counts as collected.
    if (lastReward < DayCount()) {
        availableReward = lastReward + 1;
    } else {
        // The stored day stays until the next claim.
        availableReward = 1;
        lastReward = 0;
    }
    ShowBadge(true);
}

void DailyRewards::ClaimPrize(int day) {
    // A second tap on the collect button asks for day 0, which is never due.
    if (day >= 1 && day == availableReward) {
        // Listeners run before the claim is stored, so a check made by one of them would still
        // find this day due.
        onClaimPrize.Emit(day);
        Preferences& preferences = world().preferences();
        preferences.SetInt(LAST_REWARD, availableReward);
        preferences.SetString(LAST_REWARD_TIME, FormatIsoTime(timer));
    } else if (day >= 1 && day <= lastReward) {
        onPrizeAlreadyClaimed.Emit(day);
    }
    CheckRewards();
}

// Deletes only the stored claim; the fields keep their values until the next CheckRewards.
void DailyRewards::Reset() {
    world().preferences().DeleteKey(LAST_REWARD_TIME);
    world().preferences().DeleteKey(LAST_REWARD);
}

void DailyRewards::ShowBadge(bool shown) {
    if (Object* badge = pObjNotifDaily.IfLiving()) badge->SetActive(shown);
}

}  // namespace sugarvane
