#include "screens/wheel/lucky_spin_button.h"

#include "engine/data/preferences.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// The first object of the branch with that name, at any depth.
Object* FindInBranch(Object& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name == name) return child.get();
        if (Object* found = FindInBranch(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void LuckySprinButton::OnCreate() {
    // On the map the badge may sit on the button's face, which sinks with it.
    if (!pObjNotif) pObjNotif = FindInBranch(object(), "Badge");
}

void LuckySprinButton::OnStart() {
    Preferences& preferences = world().preferences();
    if (preferences.GetInt(FreeTurnClock::FIRST_CHECK_LUCKY) == 0) {
        ShowBadge(true);
        preferences.SetInt(FreeTurnClock::FIRST_CHECK_LUCKY, 1);
        return;
    }
    ShowBadge(false);
    CheckNotification();
}

void LuckySprinButton::CheckNotification() {
    StartRoutine(IECheckNotification());
}

void LuckySprinButton::ResetLucy() {
    world().preferences().DeleteKey(FreeTurnClock::LAST_FREE_TURN_TIME_NAME);
}

Routine LuckySprinButton::IECheckNotification() {
    co_await Seconds{1};
    // The wheel makes a free turn due when it finds no time of the last one that it can read,
    // and so does the badge.
    const FreeTurnClock::Ticks now = FreeTurnClock::Now(world());
    const auto stamp = FreeTurnClock::ReadStamp(world().preferences());
    if (!stamp) {
        ShowBadge(true);
        co_return;
    }
    _nextFreeTurnTime = *stamp + FreeTurnClock::kPeriod;
    ShowBadge(FreeTurnClock::IsDue(_nextFreeTurnTime - now));
}

void LuckySprinButton::ShowBadge(bool shown) {
    if (Object* badge = pObjNotif.IfLiving()) badge->SetActive(shown);
}

}  // namespace sugarvane
