/*
 * Turns each request into a plan and hands it to the world's shared player. The plan runs as the
 * tween begins and returns the pose, which is then called with the eased progress of each frame.
 * Poses that set a value work it out afresh from start and target. Those of `MoveBy` and
 * `PunchScale` add only the difference from their last call, so they carry state and keep what
 * other tweens write.
 */
#include "engine/motion/tween.h"

#include <cmath>
#include <numbers>

#include "engine/motion/tween_player.h"
#include "engine/scene/world.h"

namespace sugarvane::Tween {
namespace {

using Effect = TweenPlayer::Effect;
using Pose = TweenPlayer::Pose;

TweenPlayer& PlayerOf(const Object& object) {
    return object.world().Shared<TweenPlayer>();
}

template <class T>
void Blend(Object& object, T Object::*field, T target, TweenOptions options) {
    // `from` is read when the plan runs, not when the tween is ordered, so changes made in between
    // count.
    const auto plan = [field, target](const Object& atStart) -> Pose {
        return [field, target, from = atStart.*field](Object& posed, float progress) {
            posed.*field = Lerp(from, target, progress);
        };
    };
    PlayerOf(object).Play(object, Effect::Sets, plan, std::move(options));
}

/// For a tween that needs no starting value.
void Play(Object& object, Effect effect, Pose pose, TweenOptions options) {
    // The plan returns a copy of the untouched pose, whose remembered progress is still 0.
    auto plan = [pose = std::move(pose)](const Object&) { return pose; };
    PlayerOf(object).Play(object, effect, std::move(plan), std::move(options));
}

/// A path of straight legs, which an overshooting ease follows past either end.
class Polyline {
public:
    Polyline(Vec2 start, const std::vector<Vec2>& path) : points_{start}, distances_{0} {
        for (const Vec2 point : path) {
            // A leg of no length would make `At` divide by zero.
            if (point == points_.back()) continue;
            distances_.push_back(distances_.back() + Length(point - points_.back()));
            points_.push_back(point);
        }
    }

    Vec2 At(float progress) const {
        // Without a leg there is nothing to interpolate, and at exactly 1 the last point is
        // returned free of rounding.
        if (points_.size() == 1 || progress == 1) return points_.back();
        const float distance = progress * distances_.back();
        // With distances 0, 3 and 7, progress 0.5 is distance 3.5: `end` becomes 2, and the point
        // lies 0.5 / 4 = 0.125 along the second leg. A negative distance stays on the first leg
        // and one beyond 7 on the last.
        std::size_t end = 1;
        while (end + 1 < points_.size() && distances_[end] < distance) ++end;
        const float leg = Length(points_[end] - points_[end - 1]);
        return Lerp(points_[end - 1], points_[end], (distance - distances_[end - 1]) / leg);
    }

private:
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

/// Three swings that die away: 0 at both ends, and about 1 at the top of the first.
float Wobble(float progress) {
    // At progress 1/6 the sine is 1 and `left` cubed about 0.58, which this scales to about 0.98.
    constexpr float kFirstPeak = 0.59f;
    const float left = 1 - progress;
    return std::sin(3 * std::numbers::pi_v<float> * progress) * left * left * left / kFirstPeak;
}

}  // namespace

void MoveTo(Object& object, Vec2 worldPosition, TweenOptions options) {
    MoveAlong(object, {worldPosition}, std::move(options));
}

void MoveAlong(Object& object, std::vector<Vec2> path, TweenOptions options) {
    auto plan = [path = std::move(path)](const Object& atStart) -> Pose {
        return [line = Polyline(atStart.WorldPosition(), path)](Object& posed, float progress) {
            posed.SetWorldPosition(line.At(progress));
        };
    };
    PlayerOf(object).Play(object, Effect::Sets, std::move(plan), std::move(options));
}

void MoveBy(Object& object, Vec2 worldOffset, TweenOptions options) {
    const auto pose = [worldOffset, done = 0.f](Object& posed, float progress) mutable {
        // In the parent's space: far from the world's origin the small steps would be rounded off.
        const Vec2 offset = posed.parent()->ToWorld().Inverse().Along(worldOffset);
        // Progress 0.25 and then 0.6 add 0.25 and 0.35 of the offset; a call with 0 then subtracts
        // the 0.6 again.
        posed.position += offset * (progress - std::exchange(done, progress));
    };
    Play(object, Effect::Adds, pose, std::move(options));
}

void ScaleTo(Object& object, Vec2 scale, TweenOptions options) {
    Blend(object, &Object::scale, scale, std::move(options));
}

void RotateTo(Object& object, float degrees, TweenOptions options) {
    // Blends the plain number, so going from 350 to 10 turns back through 340 degrees.
    Blend(object, &Object::rotation, degrees, std::move(options));
}

void FadeTo(Object& object, float opacity, TweenOptions options) {
    Blend(object, &Object::opacity, opacity, std::move(options));
}

void PunchScale(Object& object, Vec2 amount, TweenOptions options) {
    const auto pose = [amount, swell = 0.f](Object& posed, float progress) mutable {
        const float next = Wobble(progress);
        posed.scale += amount * (next - std::exchange(swell, next));
    };
    // `Stop` poses a borrower at progress 0, where `Wobble` is 0, so the current swell is
    // subtracted.
    Play(object, Effect::Borrows, pose, std::move(options));
}

void Stop(Object& object, std::string_view name) {
    PlayerOf(object).Stop(object, name);
}

bool IsRunning(Object& object, std::string_view name) {
    return PlayerOf(object).IsRunning(object, name);
}

}  // namespace sugarvane::Tween
