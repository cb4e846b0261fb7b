#pragma once

#include "engine/draw/view.h"

namespace sugarvane {

/// A widget that answers the pointer, on its own box and on whatever its branch shows.
///
/// A press goes to the nearest control above the frontmost thing under the pointer. When the
/// pointer then travels, the nearest control that takes drags has it, and the press ends without
/// a click. Points are in the control's own space as it was at the press.
class Control : public View {
public:
    Control() { blocksPointer = true; }

    /// The nearest running control of `object` or above it, or null.
    static Control* Above(const Object& object);

    virtual void OnPointerDown(Vec2 /*point*/) {}

    /// Follows every `OnPointerDown`, wherever and however the press ends.
    virtual void OnPointerUp() {}

    /// Follows `OnPointerUp` when the pointer was lifted on this same control.
    virtual void OnClick() {}

    /// A tap on it is meant to do something. For tools that look for things to tap.
    virtual bool IsButton() const { return !TakesDrags(); }

    virtual bool TakesDrags() const { return false; }

    /// Comes at the press, before the pointer has travelled. `OnDragEnd` always follows.
    virtual void OnDragGrab() {}

    /// In every frame of a drag, also while the pointer rests.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void OnDragEnd() {}

    /// False passes the wheel on to the controls above.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Called by an override, too.
    void OnCreate() override;
};

}  // namespace sugarvane
