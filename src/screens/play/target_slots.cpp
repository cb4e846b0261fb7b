/*
 * Shows a level's targets, up to four, in the top bar and in a popup, both through the same slots
 * of icon, amount, tick and sparkle. The popup fills its slots, then flies each icon to the
 * matching place in the top bar and switches on the icon there. The bar also switches its own
 * icons on after a wait. From then on CountOne lowers the amounts, and the label's text is the
 * only place where a slot's count is kept.
 */
#include "screens/play/target_slots.h"

#include "board/target_icons.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/motion/particles.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

constexpr float kFlightSeconds = 0.6f;

TargetSlot TargetOfLevel(int number) {
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->Target(number) : TargetSlot{};
}

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

TargetSlots::Slot TargetSlots::SlotOf(int number) const {
    // Any number outside 2 to 4 means slot 1, so callers that take a number from elsewhere check
    // its range first, as CountOne and ShownAmount do. The result holds copies of the handles; use
    // SetSlot to replace those of a slot.
    switch (number) {
        case 2: return {target2, target2Amount, target2Tick, GetItem2};
        case 3: return {target3, target3Amount, target3Tick, GetItem3};
        case 4: return {target4, target4Amount, target4Tick, GetItem4};
        default: return {target1, target1Amount, target1Tick, GetItem1};
    }
}

void TargetSlots::SetSlot(int number, const Slot& slot) {
    const auto set = [&slot](Handle<Image>& icon, Handle<Text>& amount, Handle<Object>& tick,
                             Handle<ParticleEmitter>& sparkle) {
        icon = slot.icon;
        amount = slot.amount;
        tick = slot.tick;
        sparkle = slot.sparkle;
    };
    switch (number) {
        case 2: return set(target2, target2Amount, target2Tick, GetItem2);
        case 3: return set(target3, target3Amount, target3Tick, GetItem3);
        case 4: return set(target4, target4Amount, target4Tick, GetItem4);
        default: return set(target1, target1Amount, target1Tick, GetItem1);
    }
}

bool TargetSlots::ShowTarget(int number, const TargetSlot& target) {
    const Slot slot = SlotOf(number);
    // The icon's parent holds the whole slot, so switching it off hides an unused target
    // completely. ShownAmount reads the same switch.
    Object* place = slot.icon ? slot.icon->object().parent() : nullptr;
    if (!IsShownTarget(target.type)) {
        if (place) place->SetActive(false);
        return false;
    }
    if (slot.amount) {
        slot.amount->text = std::to_string(target.amount);
        slot.amount->object().SetActive(true);
    }
    Show(slot.tick, false);
    if (!slot.icon) return true;
    const TargetIcon icon = TargetIconTable(target.type, target.color);
    if (!icon.art.empty()) slot.icon->sprite = slot.icon->world().resources().LoadSprite(icon.art);
    if (icon.scale) slot.icon->object().scale = Vec2{*icon.scale};
    return true;
}

int TargetSlots::Shown(int number) const {
    const Slot slot = SlotOf(number);
    // A text that is not a number counts as 0, and so does a missing label.
    return slot.amount ? ParseInteger(slot.amount->text).value_or(0) : 0;
}

void TargetSlots::CountOne(int number) {
    if (number < 1 || number > 4) return;
    const Slot slot = SlotOf(number);
    // From "1" the count goes to 0: the sparkle plays, then the amount is hidden and the tick
    // takes its place. From "5" the label just changes to "4".
    const int left = Shown(number) - 1;
    if (slot.amount) slot.amount->text = std::to_string(left);
    if (slot.sparkle) slot.sparkle->Play();
    if (left > 0) return;
    if (slot.amount) slot.amount->object().SetActive(false);
    Show(slot.tick, true);
}

// ---- The top bar.

void UITarget::OnStart() {
    for (int number = 1; number <= 4; ++number) {
        StartRoutine(Appear(number));
        ShowTarget(number, TargetOfLevel(number));
    }
}

Routine UITarget::Appear(int number) {
    co_await Seconds{4};
    // Looked up after the wait, so handles replaced in the meantime are the ones used.
    const Slot slot = SlotOf(number);
    if (slot.sparkle) slot.sparkle->Play();
    if (slot.icon) slot.icon->object().SetActive(true);
}

int UITarget::ShownAmount(int target) const {
    if (target < 1 || target > 4) return -1;
    const Slot slot = SlotOf(target);
    const Object* place = slot.icon ? slot.icon->object().parent() : nullptr;
    // Asks for the slot's own switch, so a slot in a hidden bar still counts as shown. The -1 sets
    // an unused slot apart from a finished one, which gives 0.
    if (place && !place->activeSelf()) return -1;
    return Shown(target);
}

// ---- The popup.

void UITargetPopup::OnStart() {
    for (int number = 1; number <= 4; ++number) {
        StartRoutine(Fly(number));
        if (ShowTarget(number, TargetOfLevel(number))) {
            if (const Slot slot = SlotOf(number); slot.icon) slot.icon->object().SetActive(true);
        }
    }
}

Routine UITargetPopup::Fly(int number) {
    co_await FixedStep{};
    co_await Seconds{0.5f};
    const Handle<Image> icon = SlotOf(number).icon;
    const Handle<Object> place = world().Find(kTopBarSlot + std::to_string(number));
    // An unused slot ends here: ShowTarget has switched off its parent, so its icon is not active.
    if (!icon || !icon->object().IsActive() || !place) co_return;

    const Vec2 from = icon->object().WorldPosition();
    const Vec2 to = place->WorldPosition();
    const float swingX = world().decoration().Range(-2.f, 2.f);
    const Vec2 swing{swingX, world().decoration().Range(-1.f, 0.f)};
    // The icon first swings aside, up to 2 units sideways and 1 down, reaching that point at a
    // fifth of the flight (0.12 seconds), and then heads for the bar. Both ends were read once, so
    // a bar that moves later is not followed.
    const Curve x = Curve::Smooth({{0, from.x}, {0.2f, from.x + swing.x}, {1, to.x}});
    const Curve y = Curve::Smooth({{0, from.y}, {0.2f, from.y + swing.y}, {1, to.y}});

    const double began = world().now();
    for (;;) {
        // Progress comes from the clock, not from a count of steps: 0.3 seconds in, it is a half.
        // The tolerance keeps a tiny rounding error from costing one more step at the end.
        const float u = float(world().now() - began + kTimeTolerance) / kFlightSeconds;
        // Tested again on every round, because either object may have gone during the wait.
        if (!icon || !place) co_return;
        icon->object().SetWorldPosition({x.At(u), y.At(u)});
        // Leaves after the move, so the icon has been placed at the end of its path before it
        // lands.
        if (u >= 1) break;
        co_await FixedStep{};
    }
    if (Animator* animator = icon->object().Get<Animator>()) animator->Play(kLanding);
    // The target has arrived: the top bar shows it from now on.
    if (Object* arrived = place->Find("Icon")) arrived->SetActive(true);
}

}  // namespace sugarvane
