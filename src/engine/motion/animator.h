#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Plays clips on its object's branch, one named state at a time.
///
/// A state whose clip has ended holds the last pose, and is still the current state, unless
/// another one follows it.
class Animator : public Component {
public:
    /// Played whenever the animator is enabled, unless `Play` has just chosen another.
    std::string initialState;

    /// A clip that does not loop has reached its end.
    Signal<const std::string&> onFinished;

    /// Adds or replaces a state. `next`, if given, follows it whenever nothing is queued.
    Animator& AddState(std::string name, Clip clip, std::string next = {});

    /// Takes the state's first pose at once, and forgets the queue.
    void Play(std::string_view state);

    /// Plays the state once the clips before it have ended.
    void Queue(std::string state) { queue_.push_back(std::move(state)); }

    const std::string& state() const { return current_; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct State {
        Clip clip;
        std::string next;
        float length = 0;
    };

    void Enter(std::string name);
    void Pose(const Clip& clip, float time);

    std::map<std::string, State, std::less<>> states_;
    std::deque<std::string> queue_;
    std::string current_;
    std::vector<Handle<Object>> targets_;  ///< One for each track of the current clip.
    int frames_ = 0;
    bool playing_ = false;
    bool chosen_ = false;
};

}  // namespace sugarvane
