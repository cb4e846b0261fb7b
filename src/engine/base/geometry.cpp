/*
 * Does the trigonometry and matrix work behind `Affine`, whose determinant decides whether a
 * transform can be undone.
 */
#include "engine/base/geometry.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace sugarvane {
namespace {

float Determinant(const Affine& transform) {
    return transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x;
}

}  // namespace

float Length(Vec2 vector) {
    return glm::length(vector);
}

Vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Affine Affine::Placing(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x axis turned a quarter further: (0, 1) gives (-1, 0).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

bool Affine::IsCollapsed() const {
    return std::abs(Determinant(*this)) < 1e-12f;
}

Affine Affine::Inverse() const {
    if (IsCollapsed()) return {Vec2{0}, Vec2{0}, Vec2{0}};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes first: for a scale of 2 and an origin of (6, 0) it gives (-3, 0).
    inverse.origin = -inverse.Along(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep turned sides from cancelling: 4 by 2, turned 90 degrees, becomes 2 by
    // 4.
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace sugarvane
