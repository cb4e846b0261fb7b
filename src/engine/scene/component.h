#pragma once

#include <bitset>
#include <concepts>

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace sugarvane {

class Object;
class View;
class World;

/// One behaviour of an object. Override the callbacks that it needs; the others cost nothing.
///
/// A scene or template is built whole first. Then all of its components get `OnCreate`, in the
/// order in which they were added, then all get `OnEnable`, and before the frame is drawn all
/// get `OnStart`. A component of an inactive object gets these when it is first activated.
/// Callbacks that repeat reach the components in the order of their start; `World::Step` lists
/// their order within a frame.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    Object& object() const { return *object_; }
    World& world() const;

    /// A disabled component gets no callbacks, but its routines carry on.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    /// Enabled, on an active object, and not destroyed.
    bool IsRunning() const { return running_ && !IsEnding(); }

    /// Runs the routine up to its first wait. Does nothing on an inactive or destroyed object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { ++routineGeneration_; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFixedStep() {}
    virtual void OnInput() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}
    virtual void OnLayout() {}

    /// The application went to the background (true) or came back (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// A cheap cast for the drawing code, which asks every component in every frame.
    virtual View* AsView() { return nullptr; }

private:
    friend class Lifecycle;
    friend class Object;
    friend class RoutineRun;
    friend class World;

    enum Phase { kFixedStep, kInput, kFrame, kAnimate, kLayout, kPhaseCount };
    using Phases = std::bitset<kPhaseCount>;

    /// The repeating callbacks that `T` overrides: one that it merely inherits has our type.
    template <class T>
    static Phases PhasesOf() {
        using Inherited = void (Component::*)();
        Phases phases;
        // clang-format off
        phases[kFixedStep] = !requires { { &T::OnFixedStep } -> std::same_as<Inherited>; };
        phases[kInput]     = !requires { { &T::OnInput } -> std::same_as<Inherited>; };
        phases[kFrame]     = !requires { { &T::OnFrame } -> std::same_as<Inherited>; };
        phases[kAnimate]   = !requires { { &T::OnAnimate } -> std::same_as<Inherited>; };
        phases[kLayout]    = !requires { { &T::OnLayout } -> std::same_as<Inherited>; };
        // clang-format on
        return phases;
    }

    using Tracked::MarkEnding;

    Object* object_ = nullptr;
    Phases phases_;
    Phases enlisted_;
    unsigned routineGeneration_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

}  // namespace sugarvane
