// The map's lucky-spin button, whose badge tells that a free turn of the wheel is due.
#pragma once

#include "engine/scene/component.h"
#include "screens/wheel/free_turn_clock.h"

namespace sugarvane {

/// On a button with a hidden child "Badge". The badge shows on the very first visit, and from
/// then on exactly when a free turn is due, as the wheel counts it.
class LuckySprinButton final : public Component {
public:
    /// The badge; the child "Badge" unless the template gives another.
    Handle<Object> pObjNotif;

    FreeTurnClock::Ticks _nextFreeTurnTime{};

    void OnCreate() override;
    void OnStart() override;

    /// Looks again in a second: the wheel calls this when its free turn has moved.
    void CheckNotification();

    /// Forgets the time of the last free turn, which makes one due.
    void ResetLucy();

private:
    Routine IECheckNotification();
    void ShowBadge(bool shown);
};

}  // namespace sugarvane
