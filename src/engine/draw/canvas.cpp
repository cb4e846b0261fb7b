/*
 * Sizes the canvas in two ways that must agree: `Fit` gives its object a box in the world, and
 * `Place` maps canvas units to pixels for drawing. Both start from `Viewport` and `PixelsPerUnit`.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/scene/world.h"

namespace sugarvane {

Rect Canvas::Viewport() const {
    if (camera) return camera->Viewport();
    return wholeScreen ? Rect{Vec2{0}, world().screenSize()} : world().gameArea();
}

float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = Viewport().Size() / referenceResolution;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // Blends by ratio: 0 gives ratio.x, 1 gives ratio.y, and 0.5 between 1 and 4 gives 2.
    return ratio.x * std::pow(ratio.y / ratio.x, *matchWidthOrHeight);
}

void Canvas::Fit() {
    Object& sheet = object();
    const Rect viewport = Viewport();
    sheet.size = viewport.Size() / PixelsPerUnit();
    // Without a camera one world unit is one pixel. With one of size 5, a sheet 1600 units high is
    // scaled by 10 / 1600.
    const float worldHeight = camera ? 2 * camera->orthographicSize : viewport.Size().y;
    sheet.scale = Vec2{worldHeight / sheet.size.y};
    sheet.SetWorldPosition(camera ? camera->object().WorldPosition() : viewport.Center());
}

void Canvas::Place(Placement& placement) const {
    // Straight from the viewport, not through the camera: a camera that has moved since the
    // last `Fit` must not drag the widgets along.
    const Rect viewport = Viewport();
    const float pixelsPerUnit = PixelsPerUnit();
    placement.toScreen = Affine::Placing(viewport.Center(), 0, {pixelsPerUnit, -pixelsPerUnit});
    // The empty clip leaves the painter nothing to draw on other displays.
    placement.clip = display == 0 ? viewport : Rect{};
    placement.pixelsPerUnit = pixelsPerUnit;
    placement.order = {camera ? camera->order : INT_MAX, sortingLayer, sortingOrder};
    placement.onCanvas = true;
}

}  // namespace sugarvane
