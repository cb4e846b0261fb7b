/*
 * Finds the collider under a world point by testing the point in each object's own space, so
 * rotated and scaled boxes need no special case.
 */
#include "engine/scene/collider.h"

#include "engine/scene/world.h"

namespace sugarvane {

Collider* Collider::At(World& world, Vec2 point) {
    for (Collider* collider : world.sceneRoot().GetAllInBranch<Collider>()) {
        if (collider->IsRunning() && collider->Contains(point)) return collider;
    }
    return nullptr;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Affine toWorld = object().ToWorld();
    // A collapsed transform has no inverse, so this is checked first.
    return !toWorld.IsCollapsed() && object().Box().Contains(toWorld.Inverse() * worldPoint);
}

}  // namespace sugarvane
