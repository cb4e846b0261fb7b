/*
 * Keeps one clamped value and mirrors it in the knob and the fill.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace sugarvane {

void Slider::SetValue(float value) {
    // Written so that NaN, as from 0 / 0 in a box without width, becomes 0.
    value_ = value > 0 ? std::min(value, 1.f) : 0;
    if (knob) knob->At({value_, 0.5f}, knob->position);
    if (fill) fill->SetFillAmount(value_);
}

void Slider::Follow(Vec2 point) {
    if (!interactable) return;
    const float before = value_;
    const Rect box = object().Box();
    SetValue((point.x - box.low.x) / box.Size().x);
    if (value_ != before) onChanged.Emit(value_);
}

}  // namespace sugarvane
