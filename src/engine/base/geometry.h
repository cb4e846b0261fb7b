// Points, rectangles and 2D transforms.
//
// In the world and on a canvas y grows upwards and angles are degrees, counter-clockwise.
// On the screen and inside a picture y grows downwards from the top left corner.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace sugarvane {

using Vec2 = glm::vec2;

float Length(Vec2 vector);

/// The vector of length one that points `degrees` away from the x axis.
Vec2 Direction(float degrees);

/// Blends from `from` to `to`, and carries on past them when `amount` leaves 0 to 1.
template <class T>
T Lerp(T from, T to, float amount) {
    return from * (1 - amount) + to * amount;
}

/// An upright rectangle, by its two extreme corners.
struct Rect {
    Vec2 low{0};
    Vec2 high{0};

    static Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2.f, center + size / 2.f};
    }

    Vec2 Size() const { return high - low; }
    Vec2 Center() const { return (low + high) / 2.f; }
    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }

    /// The point that lies `fraction` of the way from `low` to `high` on each axis.
    Vec2 At(Vec2 fraction) const { return low + Size() * fraction; }

    Rect Grown(float margin) const { return {low - margin, high + margin}; }

    Rect Overlap(const Rect& other) const {
        return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
                {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
    }

    /// The high edges are outside, so two neighbours never both contain a point.
    bool Contains(Vec2 point) const {
        return point.x >= low.x && point.x < high.x && point.y >= low.y && point.y < high.y;
    }

    bool Contains(const Rect& other) const { return Overlap(other) == other; }

    bool operator==(const Rect&) const = default;
};

inline const Rect kUnitRect{{0, 0}, {1, 1}};

/// Maps one space into another: says where its two axes and its origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine Placing(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return origin + Along(point); }

    Affine operator*(const Affine& inner) const {
        return {Along(inner.xAxis), Along(inner.yAxis), *this * inner.origin};
    }

    /// Maps a displacement, which the origin does not move.
    Vec2 Along(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }

    /// A transform that is scaled to nothing has no inverse.
    bool IsCollapsed() const;

    /// The way back. For a collapsed transform it maps everything to zero.
    Affine Inverse() const;

    /// The smallest upright rectangle around the mapped `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace sugarvane
