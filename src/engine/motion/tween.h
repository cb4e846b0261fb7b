// Tweens: an object's change over time, set going and forgotten.
//
//     Tween::MoveTo(piece, cell, {.seconds = 0.2f, .onComplete = Call(*this, &Item::OnLanded)});
//
// A tween begins when the frame next animates, not within the call: it then calls `onStart` and
// takes its starting value. In each frame all tweens move before any `onComplete` is called.
// A tween ends silently with its object, and waits while the object is inactive.
//
// Tweens on one object run side by side. Of two that set the same thing the later wins, but
// `MoveBy` and `PunchScale`, while they last, add to what the others do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/motion/ease.h"

namespace sugarvane {

class Object;

enum class Loop { Once, Restart, PingPong };

struct TweenOptions {
    float seconds = 1;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;

    /// Lets `Tween::Stop` find it. It replaces the object's earlier tween of this name.
    std::string name{};

    std::function<void()> onStart{};
    std::function<void()> onComplete{};  ///< Never called for a loop or a stopped tween.
};

namespace Tween {

void MoveTo(Object& object, Vec2 worldPosition, TweenOptions options);
void MoveBy(Object& object, Vec2 worldOffset, TweenOptions options);

/// From where the object is through the world positions, at an even speed before easing.
void MoveAlong(Object& object, std::vector<Vec2> path, TweenOptions options);

void ScaleTo(Object& object, Vec2 scale, TweenOptions options);
void RotateTo(Object& object, float degrees, TweenOptions options);
void FadeTo(Object& object, float opacity, TweenOptions options);

/// Swells by up to `amount` and wobbles back. Stopped, it springs back at once.
void PunchScale(Object& object, Vec2 amount, TweenOptions options);

/// Stops the object's tween of that name, or all of its tweens, where they are.
void Stop(Object& object, std::string_view name = {});

bool IsRunning(Object& object, std::string_view name = {});

}  // namespace Tween
}  // namespace sugarvane
