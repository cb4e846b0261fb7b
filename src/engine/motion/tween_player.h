#pragma once

#include <list>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Keeps time for a world's tweens. What they change is up to the functions of `Tween`.
class TweenPlayer : public Component {
public:
    /// Puts the object in its state at an eased progress.
    using Pose = std::function<void(Object&, float progress)>;

    /// Looks at the object as the tween begins, and returns how to pose it from then on.
    using Plan = std::function<Pose(const Object&)>;

    enum class Effect {
        Sets,
        Adds,    ///< Its pose lies on top of the others', and progress 0 takes it off again.
        Borrows  ///< Adds, and is also taken off when it is stopped.
    };

    void Play(Object& object, Effect effect, Plan plan, TweenOptions options);
    void Stop(const Object& object, std::string_view name);
    bool IsRunning(const Object& object, std::string_view name) const;

    void OnAnimate() override;

private:
    struct Entry {
        Handle<Object> object;  ///< Emptied to stop the tween.
        Effect effect;
        Plan plan;
        TweenOptions options;
        Pose pose{};
        int frames = 0;
        bool arrived = false;

        bool Is(const Object& owner, std::string_view name) const;
    };

    static void Advance(Entry& entry);
    static void TakeOff(const Entry& entry);

    /// A list, because a tween's steps start more tweens.
    std::list<Entry> entries_;
};

}  // namespace sugarvane
