/*
 * Moves the content by writing one coordinate of its position, and works the allowed range out
 * afresh from the boxes whenever it is needed, so a resized view or content needs no notice. A
 * drag moves the content at once and measures a speed, while the wheel only books a distance.
 * OnAnimate spends both through Coast, which waits while a drag holds the content. Position,
 * Limits and Overshoot use the content unchecked, so their callers test it first.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/scene/world.h"

namespace sugarvane {
namespace {

constexpr float kWheelNotch = 140;
constexpr float kRestingSpeed = 6;
constexpr float kLongestStretch = 120;

// The share of each that is left after a frame.
constexpr float kCoastingKeeps = 0.965f;
constexpr float kBumpKeeps = 0.5f;
constexpr float kOvershootKeeps = 0.82f;
constexpr float kWheelKeeps = 0.75f;
constexpr float kOldSpeedKeeps = 0.6f;

}  // namespace

float& ScrollView::Position() const {
    return content->position[int(axis)];
}

ScrollView::Range ScrollView::Limits() const {
    const int along = int(axis);
    // Both boxes are in the parent's space. With a view from 0 to 100 and content from -150 to 50
    // at position 0, the high ends meet at 50 and the low ends at 150, which is the range.
    const Rect view = content->parent()->Box();
    const Rect held = content->ToParent().Bounds(content->Box());
    const float highEndsMeet = Position() + view.high[along] - held.high[along];
    const float lowEndsMeet = Position() + view.low[along] - held.low[along];
    if (highEndsMeet < lowEndsMeet) return {highEndsMeet, lowEndsMeet};

    // Content that is shorter than the view rests where reading starts: the top or the left.
    const float rest = axis == Axis::Vertical ? highEndsMeet : lowEndsMeet;
    return {rest, rest};
}

float ScrollView::Overshoot() const {
    const Range limits = Limits();
    const float overshoot = Position() - std::clamp(Position(), limits.low, limits.high);
    return std::abs(overshoot) < 0.01f ? 0 : overshoot;
}

float ScrollView::NormalizedPosition() const {
    if (!content) return 0;
    const Range limits = Limits();
    return limits.high > limits.low ? (limits.high - Position()) / (limits.high - limits.low) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    if (!content) return;
    StopMoving();
    const Range limits = Limits();
    Position() = Lerp(limits.high, limits.low, std::clamp(position, 0.f, 1.f));
}

void ScrollView::OnDragGrab() {
    StopMoving();
    held_ = true;
}

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 step) {
    if (!content) return;
    const float distance = step[int(axis)];
    const float before = Overshoot();
    Position() += distance;

    // Beyond an end the content resists, the more the further it is pulled.
    const float after = Overshoot();
    const float outwards = std::abs(after) - (after * before > 0 ? std::abs(before) : 0);
    if (outwards > 0) {
        // Only the part of the step that leads further out is damped. From the limit, a pull of 60
        // gives 120 * (1 - exp(-60 / 240)), about 26.5, and no pull stretches past
        // kLongestStretch.
        const float slack = std::max(0.f, kLongestStretch - (std::abs(after) - outwards));
        const float given = slack * (1 - std::exp(-outwards / (2 * kLongestStretch)));
        Position() -= std::copysign(outwards - given, after);
    }
    velocity_ = Lerp(distance / kFrameSeconds, velocity_, kOldSpeedKeeps);
}

bool ScrollView::OnWheel(float notches) {
    // Rolling the wheel away shows what is above, or to the left.
    wheelDistance_ += notches * (axis == Axis::Vertical ? -kWheelNotch : kWheelNotch);
    velocity_ = 0;
    return true;
}

void ScrollView::OnAnimate() {
    if (!content) return;
    if (!held_) Coast();
    if (std::exchange(reportedPosition_, Position()) != Position()) onMoved.Emit();
}

void ScrollView::Coast() {
    if (wheelDistance_ != 0) {
        const float left = std::abs(wheelDistance_) < 1 ? 0 : wheelDistance_ * kWheelKeeps;
        // The wheel spends a quarter per frame: 140 moves 35 and leaves 105. The last bit under 1
        // goes at once, and the wheel stops dead at an end.
        Position() += std::exchange(wheelDistance_, left) - left;
        Position() -= Overshoot();
    }

    Position() += velocity_ * kFrameSeconds;
    const float overshoot = Overshoot();
    velocity_ *= overshoot == 0 ? kCoastingKeeps : kBumpKeeps;
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;

    // The overshoot is replaced by its shrunken self: 50 becomes 41, and under 0.2 the content
    // lands exactly on the limit.
    const float stretch =
        std::clamp(overshoot, -kLongestStretch, kLongestStretch) * kOvershootKeeps;
    Position() -= overshoot - (std::abs(stretch) < 0.2f ? 0 : stretch);
}

}  // namespace sugarvane
