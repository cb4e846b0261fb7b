#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Makes its object's box something that the point query finds.
class Collider : public Component {
public:
    /// The point query: the first running collider of the scene that holds a world point, or null.
    static Collider* At(World& world, Vec2 point);

    bool Contains(Vec2 worldPoint) const;
};

}  // namespace sugarvane
