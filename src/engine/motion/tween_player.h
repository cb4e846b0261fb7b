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

    void Play(Object& object, Plan plan, TweenOptions options);
    void Stop(const Object& object, std::string_view name);
    bool IsRunning(const Object& object, std::string_view name) const;

    void OnAnimate() override;

private:
    struct Entry {
        Handle<Object> object;  ///< Emptied to stop the tween.
        Plan plan;
        TweenOptions options;
        Pose pose{};
        int frames = 0;
        bool arrived = false;

        bool Is(const Object& owner, std::string_view name) const;
    };

    static void Advance(Entry& entry);

    /// A list, because a tween's steps start more tweens.
    std::list<Entry> entries_;
};

}  // namespace sugarvane
