/*
 * Plays one named animator state for each call: the standing one as the gift starts, the others
 * when asked. Without an `Animator` on the object, the calls play nothing.
 */
#include "screens/rewards/show_gift.h"

#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace sugarvane {

void ShowGiftController::OnStart() {
    if (Animator* animator = object().Get<Animator>()) animator->Play(Stand);
}

void ShowGiftController::ShowAnim() {
    Log::Info("co goi");
    if (Animator* animator = object().Get<Animator>()) animator->Play(Show);
}

void ShowGiftController::DeadAnim() {
    if (Animator* animator = object().Get<Animator>()) animator->Play(Dead);
}

Routine ShowGiftController::Wait(float seconds) {
    co_await Seconds{seconds};
}

}  // namespace sugarvane
