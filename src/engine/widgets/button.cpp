/*
 * A press sinks the face and a release springs it back, each with its signal; a click also needs
 * the button interactable at the end.
 */
#include "engine/widgets/button.h"

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace sugarvane {
namespace {

const Vec2 kSunkScale{0.95f, 0.9f};
constexpr const char* kSinking = "Sinking";

}  // namespace

void Button::OnPointerDown(Vec2 /*point*/) {
    // Remembered until the next press, so a button switched off while held still rises and emits
    // onRelease.
    pressAccepted_ = interactable;
    if (!pressAccepted_) return;
    if (face) {
        Tween::ScaleTo(*face, kSunkScale, {.seconds = 0.06f, .ease = Ease::Out, .name = kSinking});
    }
    onPress.Emit();
}

void Button::OnPointerUp() {
    if (!pressAccepted_) return;
    if (face) {
        Tween::ScaleTo(*face, Vec2{1}, {.seconds = 0.2f, .ease = Ease::OutBack, .name = kSinking});
    }
    onRelease.Emit();
}

void Button::OnClick() {
    if (pressAccepted_ && interactable) onClick.Emit();
}

}  // namespace sugarvane
