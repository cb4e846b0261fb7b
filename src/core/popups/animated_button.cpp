/*
 * Starts a routine on pointer down that waits 0.1 s and checks `interactable` again before it
 * emits `onClick`.
 */
#include "core/popups/animated_button.h"

namespace sugarvane {

void AnimatedButton::OnPointerDown(Vec2 point) {
    Button::OnPointerDown(point);
    if (interactable) Press();
}

void AnimatedButton::Press() {
    if (IsRunning()) StartRoutine(ClickShortly());
}

Routine AnimatedButton::ClickShortly() {
    co_await Seconds{0.1f};
    if (interactable) InvokeOnClickAction();
}

}  // namespace sugarvane
