/*
 * Steps through named clips by counting frames. Entering a state resolves its tracks to objects
 * and takes the first pose, and each animation step then poses the clip at the time reached. At
 * the end it holds the last pose, reports the finish and only then enters the next queued state.
 * Callbacks may choose another state along the way, so flags and names are settled before they
 * run.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

void Apply(Object& object, Track::Property property, float value) {
    using enum Track::Property;
    switch (property) {
        case X: object.position.x = value; break;
        case Y: object.position.y = value; break;
        case Scale: object.scale = Vec2{value}; break;
        case ScaleX: object.scale.x = value; break;
        case ScaleY: object.scale.y = value; break;
        case Rotation: object.rotation = value; break;
        case Opacity: object.opacity = value; break;
        case Active: object.SetActive(value > 0.5f); break;
    }
}

}  // namespace

Animator& Animator::AddState(std::string name, Clip clip, std::string next) {
    float length = 0;
    for (const Track& track : clip.tracks) length = std::max(length, track.curve.EndTime());
    // The targets match the old clip's tracks by index, so replacing the current state has to stop
    // it. Its name stays current.
    if (name == current_) {
        playing_ = false;
        targets_.clear();
    }
    states_.insert_or_assign(std::move(name), State{std::move(clip), std::move(next), length});
    return *this;
}

void Animator::Play(std::string_view state) {
    queue_.clear();
    // Keeps a later enabling from replacing this choice with the initial state. Disabling clears
    // it again.
    chosen_ = true;
    Enter(std::string(state));
}

void Animator::OnEnable() {
    if (!chosen_ && !initialState.empty()) Enter(initialState);
}

void Animator::OnStart() {
    // Outside a blueprint the animator was enabled before it could be given its states.
    if (current_.empty()) OnEnable();
}

void Animator::OnDisable() {
    chosen_ = false;
}

void Animator::Enter(std::string name) {
    const auto entry = states_.find(name);
    // An unknown name leaves the clip under way untouched.
    if (entry == states_.end()) return Log::Error("{} has no state \"{}\"", object().Path(), name);
    current_ = std::move(name);
    frames_ = 0;
    playing_ = true;

    const Clip& clip = entry->second.clip;
    targets_.clear();
    for (const Track& track : clip.tracks) {
        // A missing object still takes a slot, so that targets and tracks keep the same indices.
        if (!targets_.emplace_back(object().Find(track.path)) && !IsEnding()) {
            Log::Error("{} has no \"{}\" to animate", object().Path(), track.path);
        }
    }
    Pose(clip, 0);
}

void Animator::OnAnimate() {
    if (playing_) {
        const State& state = states_.find(current_)->second;
        const double time = double(++frames_) / kFramesPerSecond;
        // At 1.25 seconds a loop of 0.5 is posed at 0.25. A loop without length would divide by
        // zero here, so it ends like any other clip.
        if (state.clip.loops && state.length > 0) {
            return Pose(state.clip, float(std::fmod(time, state.length)));
        }
        if (time < state.length - kTimeTolerance) return Pose(state.clip, float(time));

        // Cleared before the pose and the signal, so that a state they start is still marked as
        // playing afterwards.
        playing_ = false;
        // Queued before the signal, so that a listener's `Play` also discards the follower.
        if (queue_.empty() && !state.next.empty()) queue_.push_back(state.next);
        // Copied because the pose may change the current state.
        const std::string finished = current_;
        Pose(state.clip, state.length);
        onFinished.Emit(finished);
    }
    if (playing_ || queue_.empty()) return;
    std::string next = std::move(queue_.front());
    // Removed before entering, because the first pose may run code that clears or extends the
    // queue.
    queue_.pop_front();
    Enter(std::move(next));
}

void Animator::Pose(const Clip& clip, float time) {
    // Activating an object runs its components, which may send this animator to another state.
    const std::string posing = current_;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Track& track = clip.tracks[i];
        const Track::Property property = track.property;
        if (Object* target = targets_[i].get()) Apply(*target, property, track.curve.At(time));
        // The targets now belong to another clip, so going on would apply this clip's tracks to
        // them.
        if (property == Track::Property::Active && current_ != posing) return;
    }
}

}  // namespace sugarvane
