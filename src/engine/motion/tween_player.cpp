/*
 * Steps tweens from one list, a frame at a time. Emptying an entry's handle ends the tween, but
 * the entry is erased only at the end of `OnAnimate`, so callbacks can start and stop tweens while
 * the list is being walked.
 */
#include "engine/motion/tween_player.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace sugarvane {
namespace {

float Progress(const TweenOptions& options, int frames) {
    const double elapsed = double(frames) / kFramesPerSecond;
    if (options.seconds <= 0) return 1;
    const double rounds = elapsed / options.seconds;
    switch (options.loop) {
        // The tolerance keeps a rounding error from costing one more frame.
        case Loop::Once: return elapsed >= options.seconds - kTimeTolerance ? 1 : float(rounds);
        case Loop::Restart: return float(std::fmod(rounds, 1));
        // Rises, then falls: 0.25 rounds give 0.25, and 1.25 rounds give 1 - 0.25 = 0.75.
        case Loop::PingPong: return float(1 - std::abs(std::fmod(rounds, 2) - 1));
    }
    return 1;
}

}  // namespace

bool TweenPlayer::Entry::Is(const Object& owner, std::string_view name) const {
    return object.IfLiving() == &owner && (name.empty() || name == options.name);
}

void TweenPlayer::Play(Object& object, Effect effect, Plan plan, TweenOptions options) {
    // An empty name would match all of the object's tweens, hence the check. Stopping comes first,
    // or the new entry would be stopped too.
    if (!options.name.empty()) Stop(object, options.name);
    entries_.push_back({object, effect, std::move(plan), std::move(options)});
}

void TweenPlayer::Stop(const Object& object, std::string_view name) {
    for (Entry& entry : entries_) {
        if (!entry.Is(object, name)) continue;
        // Must come before the handle is emptied, because `TakeOff` reaches the object through it.
        if (entry.effect == Effect::Borrows) TakeOff(entry);
        entry.object = {};
    }
}

bool TweenPlayer::IsRunning(const Object& object, std::string_view name) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& entry) { return entry.Is(object, name); });
}

void TweenPlayer::OnAnimate() {
    // Setters that begin in this frame must read values without the additions: at scale 1 with 0.2
    // added, `ScaleTo` starts from 1, not 1.2. Inactive objects are passed over because `Advance`
    // would not put their additions back.
    for (const Entry& entry : entries_) {
        if (entry.effect != Effect::Sets && entry.object && entry.object->IsActive()) {
            TakeOff(entry);
        }
    }

    // Tweens that are started from here on begin in the next frame.
    const std::size_t count = entries_.size();
    // Setters overwrite the whole value, so additions have to follow them.
    for (const bool setters : {true, false}) {
        auto entry = entries_.begin();
        for (std::size_t i = 0; i < count; ++i, ++entry) {
            if ((entry->effect == Effect::Sets) == setters) Advance(*entry);
        }
    }

    for (Entry& entry : entries_) {
        if (!entry.arrived || !entry.object.IfLiving()) continue;
        // Emptied before the call, so within `onComplete` this tween no longer counts as running.
        entry.object = {};
        if (entry.options.onComplete) entry.options.onComplete();
    }
    entries_.remove_if([](const Entry& entry) { return !entry.object.IfLiving(); });
}

void TweenPlayer::TakeOff(const Entry& entry) {
    if (entry.pose) entry.pose(*entry.object, 0);
}

void TweenPlayer::Advance(Entry& entry) {
    Object* object = entry.object.IfLiving();
    if (!object || !object->IsActive()) return;
    if (!entry.pose) {
        if (entry.options.onStart) entry.options.onStart();
        // `onStart` may have stopped the tween or destroyed its object.
        if (!entry.object.IfLiving()) return;
        entry.pose = entry.plan(*object);
    }
    const float progress = Progress(entry.options, ++entry.frames);
    entry.pose(*object, Eased(entry.options.ease, progress));
    // Judged by the progress before easing, since an ease may overshoot.
    entry.arrived = entry.options.loop == Loop::Once && progress >= 1;
}

}  // namespace sugarvane
