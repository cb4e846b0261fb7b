/*
 * Turns the frame's pointer input into calls on controls. A press remembers up to two targets: the
 * nearest control, which gets down, up and click, and the nearest that takes drags, which may be
 * an outer one. Travel past the threshold ends the press and starts the drag; a release ends
 * whatever is left.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>

#include "engine/draw/visible.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// A finger is never quite still: up to this many canvas units are still a tap.
constexpr float kDragThreshold = 12;

}  // namespace

void PointerRouter::OnInput() {
    // What happened, even under a cover: the cover's own controls answer the pointer.
    const Input& input = world().input();
    const auto& happened = input.happened_;
    if (happened.wheel != 0) TurnWheel(happened.wheel);
    // In this order a tap that starts and ends within one frame still gets both its press and its
    // release.
    if (happened.pressed) Press();
    if (input.held_) Travel();
    if (happened.released) Release();
}

std::vector<PointerRouter::Target> PointerRouter::TargetsUnderPointer() const {
    const std::vector<VisibleView> views = ListVisible(world());
    const VisibleView* blocker = BlockerAt(views, world().input().position());

    std::vector<Target> targets;
    for (const Object* from = blocker ? &blocker->view->object() : nullptr; from;) {
        Control* control = Control::Above(*from);
        const auto seen = std::ranges::find(views, control, &VisibleView::view);
        // Ends the walk at a control that is not among the visible views, and also when there is
        // none above.
        if (seen == views.end()) break;
        targets.push_back(
            {control, seen->placement.toScreen.Inverse(), seen->placement.pixelsPerUnit});
        from = control->object().parent();
    }
    return targets;
}

void PointerRouter::Press() {
    const std::vector<Target> targets = TargetsUnderPointer();
    if (targets.empty()) return;
    lastPoint_ = world().input().position();
    dragging_ = false;
    pressed_ = targets.front();

    const auto taker = std::ranges::find_if(
        targets, [](const Target& target) { return target.control->TakesDrags(); });
    if (taker != targets.end()) {
        grabbed_ = *taker;
        // The grab comes before OnPointerDown, even when one control is both targets.
        grabbed_.control->OnDragGrab();
    }
    pressed_.control->OnPointerDown(pressed_.fromScreen * lastPoint_);
}

void PointerRouter::Travel() {
    Control* grabbed = grabbed_.control.get();
    if (!grabbed || !grabbed->IsRunning()) return;
    const Vec2 point = world().input().position();
    if (!dragging_) {
        // The threshold is in screen pixels: at 2 pixels per unit it is 24. lastPoint_ stays at
        // the press until then, so slow movement adds up and the first step covers the whole
        // distance.
        if (Length(point - lastPoint_) < kDragThreshold * grabbed_.pixelsPerUnit) return;
        dragging_ = true;
        EndPress(/*clicked=*/false);
    }
    const Vec2 step = point - std::exchange(lastPoint_, point);
    // Asked again, because OnPointerUp in EndPress may have stopped the control.
    if (grabbed->IsRunning()) {
        grabbed->OnDrag(grabbed_.fromScreen * point, grabbed_.fromScreen.Along(step));
    }
}

void PointerRouter::Release() {
    // Emptied before the call. A control that lives but no longer runs still gets its OnDragEnd.
    if (Control* grabbed = std::exchange(grabbed_, {}).control.IfLiving()) grabbed->OnDragEnd();
    // A drag has already ended the press, so there is nothing left to click.
    if (!pressed_.control) return;
    // Looked up afresh, since controls may have moved or gone since the press.
    const std::vector<Target> targets = TargetsUnderPointer();
    EndPress(!world().input().happened_.cancelled && !targets.empty() &&
             targets.front().control == pressed_.control);
}

void PointerRouter::EndPress(bool clicked) {
    Control* pressed = std::exchange(pressed_, {}).control.IfLiving();
    if (!pressed) return;
    pressed->OnPointerUp();
    // OnPointerUp may have stopped the control, which then gets no click.
    if (clicked && pressed->IsRunning()) pressed->OnClick();
}

void PointerRouter::TurnWheel(float notches) const {
    for (const Target& target : TargetsUnderPointer()) {
        if (target.control->OnWheel(notches)) return;
    }
}

}  // namespace sugarvane
