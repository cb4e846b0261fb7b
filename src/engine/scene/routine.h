// Routines: behaviour over time, written top to bottom.
//
//     Routine Door::CloseLater(float delay) {
//         co_await Seconds{delay};
//         co_await SwingShut();  // another routine, to its end
//         locked = true;
//     }
//
//     StartRoutine(CloseLater(2));
//
// A routine runs at once, up to its first wait. It is never resumed after the component that
// started it has been destroyed or its object deactivated, nor after the component that it is a
// method of has been destroyed, so it may use `this` freely. Anything else that it needs across
// a wait it holds by value or by `Handle`. For that reason a routine takes its parameters by
// value and is never a capturing lambda.
//
// One trap: g++ 12 destroys a braced aggregate or a lambda twice when it is written inside a
// `co_await` expression. If it owns anything (a string, a handle), give it a name first.
#pragma once

#include <coroutine>
#include <utility>
#include <variant>

#include "engine/base/handle.h"

namespace sugarvane {

/// Resumes in the first later frame by which this much game time has passed.
struct Seconds {
    float amount;
};

/// Resumes in the next frame, after the components' `OnFrame`.
struct NextFrame {};

/// Resumes when the frame's work is done, before objects are freed and the picture is drawn.
struct EndOfFrame {};

/// Resumes in the next fixed step.
struct FixedStep {};

class RoutineRun;

/// A routine that has been started. Awaiting it waits until it has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool IsRunning() const;
    void Stop() const;

private:
    Handle<RoutineRun> run_;
};

/// A routine that has not begun: start it or await it.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// The compiler's side of a routine. It only notes what is awaited; `RoutineRun` acts on it.
struct Routine::promise_type {
    using Wait = std::variant<NextFrame, Seconds, EndOfFrame, FixedStep, RoutineHandle, Routine>;

    promise_type() = default;

    /// A method's first argument is its `*this`. It is probed and not typed as a `Tracked&`,
    /// because g++ 12 would then silently choose the constructor above.
    template <class First, class... Rest>
    promise_type(First&& first, Rest&&...) {
        if constexpr (requires { first.IsEnding(); }) {
            self = first;
            isMethod = true;
        }
    }

    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    template <class Awaited>
    std::suspend_always await_transform(Awaited awaited) {
        wait.emplace<Awaited>(std::move(awaited));
        return {};
    }

    Wait wait;
    Handle<const Tracked> self;
    bool isMethod = false;
};

}  // namespace sugarvane
