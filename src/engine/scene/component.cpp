/*
 * Passes a component's requests on to its world's lifecycle and scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace sugarvane {

World& Component::world() const {
    return object_->world();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again triggers no refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().lifecycle_->Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The caller gets an empty handle, and the routine never runs.
    if (IsEnding() || !object_->IsActive()) return {};
    return world().scheduler_->Start(*this, std::move(routine));
}

}  // namespace sugarvane
