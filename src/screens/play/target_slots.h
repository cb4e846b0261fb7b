#pragma once

#include "board/board_view.h"
#include "board/level_loader.h"
#include "engine/scene/object.h"

namespace sugarvane {

class Image;
class ParticleEmitter;
class Text;

/// The four slots of a display of targets. Each has its icon, the count left, a tick for a target
/// that has been met, and a sparkle. A slot is the parent of its icon.
class TargetSlots {
public:
    Handle<Image> target1, target2, target3, target4;
    Handle<Text> target1Amount, target2Amount, target3Amount, target4Amount;
    Handle<Object> target1Tick, target2Tick, target3Tick, target4Tick;
    Handle<ParticleEmitter> GetItem1, GetItem2, GetItem3, GetItem4;

    struct Slot {
        Handle<Image> icon;
        Handle<Text> amount;
        Handle<Object> tick;
        Handle<ParticleEmitter> sparkle;
    };

    /// Slot 1 to 4; any other number is slot 1.
    Slot SlotOf(int number) const;
    void SetSlot(int number, const Slot& slot);

protected:
    /// Hides a slot that asks for nothing; otherwise shows its count and picture. False for a
    /// hidden slot.
    bool ShowTarget(int number, const TargetSlot& target);

    /// One fewer to go; at none the count gives way to the tick.
    void CountOne(int number);

    int Shown(int number) const;
};

/// The top bar's targets. Their icons appear once the target popup has shown them.
class UITarget final : public TargetView, public TargetSlots {
public:
    void OnStart() override;
    void UpdateTargetAmount(int target) override { CountOne(target); }
    int ShownAmount(int target) const override;

private:
    Routine Appear(int number);
};

/// The popup that shows a level's targets as it begins. Their icons then fly to the top bar.
class UITargetPopup final : public Component, public TargetSlots {
public:
    /// The objects of the top bar's slots, by the number of the slot.
    static constexpr const char* kTopBarSlot = "/CanvasUITop/Top/Target/Item";

    /// The state of an icon's animator that it plays as it lands.
    static constexpr const char* kLanding = "Land";

    void OnStart() override;
    void UpdateTargetAmount(int target) { CountOne(target); }

private:
    Routine Fly(int number);
};

}  // namespace sugarvane
