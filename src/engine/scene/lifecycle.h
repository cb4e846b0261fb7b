#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace sugarvane {

class Scheduler;

/// Takes a world's components through their lives, and is the only caller of their callbacks
/// from `OnCreate` to `OnDestroy`. Game code reaches it through `Object` and `Component`.
class Lifecycle {
public:
    /// Holds back the components that `build` adds or activates until it has finished.
    void Build(const std::function<void()>& build);

    /// Creates and enables a component that was just added or activated.
    void Admit(Component& component);

    /// Enables or disables a component to match its switch and its object.
    void Refresh(Component& component);

    /// Starts the components that were enabled since the last call.
    void StartNewcomers();

    /// Calls one of the repeating callbacks, and then starts whatever that has enabled.
    void Run(Component::Phase phase);

    void Condemn(Object& object) { condemned_.emplace_back(object); }
    void DestroyAt(Object& object, double time) { expiries_.push_back({object, time}); }
    void DestroyExpired(const World& world);

    /// Says farewell to the destroyed objects and frees them, with their routines.
    void FreeCondemned(Scheduler& scheduler);

private:
    struct Expiry {
        Handle<Object> object;
        double time;
    };

    void WelcomeArrivals();

    int openBuilds_ = 0;
    std::vector<Handle<Component>> arrivals_;
    std::vector<Handle<Component>> newcomers_;
    std::array<std::vector<Handle<Component>>, Component::kPhaseCount> rosters_;
    std::vector<Handle<Object>> condemned_;
    std::vector<Expiry> expiries_;
};

}  // namespace sugarvane
