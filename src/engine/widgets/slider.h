#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace sugarvane {

class Image;

/// A value from 0 at the left of its object's box to 1 at the right.
class Slider : public Control {
public:
    /// A slider that is not interactable only places its knob.
    bool interactable = true;

    Handle<Object> knob;  ///< A child, anchored at the value.
    Handle<Image> fill;

    /// Raised for the player's changes only.
    Signal<float> onChanged;

    float value() const { return value_; }
    void SetValue(float value);

    void OnEnable() override { SetValue(value_); }
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(Vec2 point) override { Follow(point); }
    void OnDrag(Vec2 point, Vec2 /*step*/) override { Follow(point); }

private:
    void Follow(Vec2 point);

    float value_ = 0;
};

}  // namespace sugarvane
