// References that know when their target is gone.
//
// The scene owns its objects; everything else holds a `Handle<T>`. Handles belong to the thread
// of the world that made them.
#pragma once

#include <concepts>
#include <utility>

namespace sugarvane {

/// The base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the request to destroy this until it is freed. Nothing new runs on its behalf.
    bool IsEnding() const { return ending_; }

protected:
    Tracked();
    ~Tracked();

    void MarkEnding() { ending_ = true; }

private:
    template <class T>
    friend class Handle;

    /// Shared by the target and its handles; the last of them frees it.
    struct Lifeline {
        int holders = 1;
        bool alive = true;
    };

    static void Release(Lifeline* lifeline);

    Lifeline* lifeline_;
    bool ending_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}

    Handle(T* target) : target_(target) {
        if (target) Hold(static_cast<const Tracked*>(target)->lifeline_);
    }

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(static_cast<T*>(other.get())) {}

    Handle(const Handle& other) : target_(other.target_) {
        if (other.lifeline_) Hold(other.lifeline_);
    }

    Handle(Handle&& other) noexcept
        : target_(other.target_), lifeline_(std::exchange(other.lifeline_, nullptr)) {}

    Handle& operator=(Handle other) noexcept {
        std::swap(target_, other.target_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    ~Handle() {
        if (lifeline_) Tracked::Release(lifeline_);
    }

    /// The target, or null once it has been freed.
    T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }

    /// The target, or null already from the request to destroy it.
    T* IfLiving() const {
        T* target = get();
        return target && !target->IsEnding() ? target : nullptr;
    }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    void Hold(Tracked::Lifeline* lifeline) {
        lifeline_ = lifeline;
        ++lifeline->holders;
    }

    T* target_ = nullptr;
    Tracked::Lifeline* lifeline_ = nullptr;
};

/// A callback that is safe to store anywhere: it calls `target.method(arguments...)`, and does
/// nothing once the target has been destroyed.
template <class T, class Method, class... Arguments>
auto Call(T& target, Method method, Arguments... arguments) {
    return [handle = Handle<T>(target), method, arguments...] {
        if (T* living = handle.IfLiving()) (living->*method)(arguments...);
    };
}

}  // namespace sugarvane
