#pragma once

#include <compare>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Painter;

/// Says what is drawn over what. Greater is further in front; equals keep the tree's order.
struct DrawOrder {
    int camera = 0;
    int layer = 0;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// How an object appears on the screen. A child starts from its parent's.
struct Placement {
    Affine toScreen;
    Rect box;   ///< The object's box, in its own space.
    Rect clip;  ///< The part of the screen that it may draw on. Empty when no camera sees it.
    float opacity = 1;
    float pixelsPerUnit = 1;  ///< Of its canvas or camera, whatever the object's own scale.
    DrawOrder order;
    bool onCanvas = false;

    /// The part of the screen that the box covers.
    Rect ScreenRect() const { return toScreen.Bounds(box).Overlap(clip); }

    bool Covers(Vec2 screenPoint) const {
        return clip.Contains(screenPoint) && !toScreen.IsCollapsed() &&
               box.Contains(toScreen.Inverse() * screenPoint);
    }
};

/// A component with a place on the screen: it is drawn there, or takes the pointer there.
class View : public Component {
public:
    /// Under a canvas only the canvas's own two count, and the tree's order does the rest.
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Keeps the pointer from whatever lies behind the object's box.
    bool blocksPointer = false;

    /// Draws in the object's own space. It must not change the game: often nobody is looking.
    virtual void Draw(Painter& /*painter*/) const {}

    /// Changes the placement of the object and so of its branch, as a canvas does.
    virtual void Place(Placement& /*placement*/) const {}

    View* AsView() final { return this; }
};

}  // namespace sugarvane
