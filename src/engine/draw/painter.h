#pragma once

#include "engine/draw/view.h"
#include "engine/ports/renderer.h"

namespace sugarvane {

class Region;

/// One piece of a picture, as a view sees it: in its own space, with y growing upwards.
struct Stamp {
    const Picture* picture = nullptr;
    Rect box;
    Color tint = kWhite;
    Rect source = kUnitRect;  ///< In fractions of the picture, from its top left.
    float rotation = 0;       ///< About the middle of the box.
    bool additive = false;
    bool masked = false;  ///< Shows only inside the sprite masks.
};

/// Turns one view's stamps into quads on the screen, leaving out those that nobody would see.
class Painter {
public:
    Painter(DrawList& list, const Placement& placement, const Region& masks)
        : list_(list), placement_(placement), masks_(masks) {}

    const Placement& placement() const { return placement_; }

    void Draw(const Stamp& stamp);

private:
    void Add(Quad quad, const Rect& bounds, const Rect& clip);

    DrawList& list_;
    const Placement& placement_;
    const Region& masks_;
};

/// Fills `list` with the picture of the world as it stands.
void Paint(World& world, DrawList& list);

}  // namespace sugarvane
