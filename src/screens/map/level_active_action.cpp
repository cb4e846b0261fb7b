/*
 * Fetches the animator at the start or on the first run, then plays the opening state and queues
 * the standing one behind it.
 */
#include "screens/map/level_active_action.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace sugarvane {

void LevelActiveActionController::OnStart() {
    state_ = object().Get<Animator>();
}

void LevelActiveActionController::runLevelActiveAction() {
    if (!state_) state_ = object().Get<Animator>();
    Animator* animator = state_.IfLiving();
    if (!animator) return;
    animator->Play(show_ActionName);
    animator->Queue(stand_ActionName);
}

}  // namespace sugarvane
