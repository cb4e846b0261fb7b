/*
 * Carries each component from arrival through creation, enabling, starting and the repeating
 * callbacks to its farewell. Components wait in one list until the outermost build closes, then in
 * a second until they are started and enlisted in the rosters that `Run` walks. Callbacks may add,
 * disable or destroy things at any point, so the lists hold handles and flags are set before the
 * callback they guard. Destroyed objects stay in the tree until `FreeCondemned` has said every
 * farewell.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace sugarvane {

void Lifecycle::Build(const std::function<void()>& build) {
    ++openBuilds_;
    build();
    // Builds may nest: an inner one only lowers the count, and the outermost welcomes everything
    // together.
    if (--openBuilds_ == 0) WelcomeArrivals();
}

void Lifecycle::Admit(Component& component) {
    arrivals_.emplace_back(component);
    if (openBuilds_ == 0) WelcomeArrivals();
}

void Lifecycle::WelcomeArrivals() {
    const auto batch = std::exchange(arrivals_, {});
    for (const auto& arrival : batch) {
        Component* component = arrival.IfLiving();
        // A component on an inactive object is dropped here; `Object::UpdateActivity` admits it
        // again once the object is switched on.
        if (!component || component->created_ || !component->object().IsActive()) continue;
        component->created_ = true;
        component->OnCreate();
    }
    // A second pass, so that every `OnCreate` of the batch has run before its first `OnEnable`.
    for (const auto& arrival : batch) {
        if (arrival) Refresh(*arrival);
    }
}

void Lifecycle::Refresh(Component& component) {
    const bool shouldRun = component.created_ && component.enabled_ && !component.IsEnding() &&
                           component.object().IsActive();
    if (shouldRun == component.running_) return;
    // Set before the callback, so that a nested `Refresh` sees the new state and does not repeat
    // it.
    component.running_ = shouldRun;
    if (shouldRun) {
        newcomers_.emplace_back(component);
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Lifecycle::StartNewcomers() {
    // By index: a start may enable more components, which start in this same pass.
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i].get();
        if (!component || !component->IsRunning()) continue;
        for (std::size_t phase = 0; phase < rosters_.size(); ++phase) {
            // One that was disabled and enabled again between two runs is still on the roster, and
            // must not be called twice.
            if (component->phases_[phase] && !component->enlisted_[phase]) {
                rosters_[phase].emplace_back(component);
            }
        }
        component->enlisted_ = component->phases_;
        if (!std::exchange(component->started_, true)) component->OnStart();
    }
    newcomers_.clear();
}

void Lifecycle::Run(Component::Phase phase) {
    static constexpr std::array kCallbacks{&Component::OnFixedStep, &Component::OnInput,
                                           &Component::OnFrame, &Component::OnAnimate,
                                           &Component::OnLayout};
    // Only `StartNewcomers` adds to a roster, so it holds still while its members are called.
    auto& roster = rosters_[phase];
    bool hasLeavers = false;
    for (Handle<Component>& member : roster) {
        Component* component = member.get();
        if (component && component->IsRunning()) {
            (component->*kCallbacks[phase])();
            continue;
        }
        // Clearing the mark lets `StartNewcomers` enlist the component again when it is next
        // enabled.
        if (component) component->enlisted_[phase] = false;
        member = {};
        hasLeavers = true;
    }
    if (hasLeavers) std::erase_if(roster, [](const auto& member) { return !member; });
    StartNewcomers();
}

void Lifecycle::DestroyExpired(const World& world) {
    for (const Expiry& expiry : expiries_) {
        if (expiry.object && world.HasReached(expiry.time)) expiry.object->Destroy();
    }
    std::erase_if(expiries_, [](const Expiry& expiry) { return !expiry.object.IfLiving(); });
}

void Lifecycle::FreeCondemned(Scheduler& scheduler) {
    // All farewells come first, so that each still finds its neighbours. One may destroy more.
    std::size_t parted = 0;
    do {
        for (; parted < condemned_.size(); ++parted) {
            for (Component* component : condemned_[parted]->ComponentsInBranch()) {
                Refresh(*component);
                // A branch may be visited twice, when a child was condemned before its parent; the
                // exchange keeps `OnDestroy` to one call.
                if (std::exchange(component->created_, false)) component->OnDestroy();
            }
        }
        scheduler.Sweep();
    } while (parted < condemned_.size());

    for (const Handle<Object>& object : std::exchange(condemned_, {})) {
        // The returned owner is dropped at once, which frees the branch. Handles to objects inside
        // it are then null and are skipped.
        if (object && object->parent()) object->LeaveParent();
    }
}

}  // namespace sugarvane
