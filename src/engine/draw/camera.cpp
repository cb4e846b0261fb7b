/*
 * Maintains one list of cameras per world, which a camera joins when it is created. `All` filters
 * and sorts that list afresh on each call, and `Main` takes the first of the result.
 */
#include "engine/draw/camera.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace sugarvane {
namespace {

struct CameraList : Component {
    std::vector<Handle<Camera>> cameras;
};

}  // namespace

void Camera::OnCreate() {
    auto& cameras = world().Shared<CameraList>().cameras;
    // Dead handles are dropped only when another camera is created, so `All` has to test each one.
    std::erase_if(cameras, [](const auto& camera) { return !camera; });
    cameras.emplace_back(this);
}

std::vector<Camera*> Camera::All(World& world) {
    std::vector<Camera*> enabled;
    for (const auto& camera : world.Shared<CameraList>().cameras) {
        if (camera.IfLiving() && camera->enabled() && camera->object().IsActive()) {
            enabled.push_back(camera.get());
        }
    }
    // Stable, so cameras of equal order stay in order of creation.
    std::ranges::stable_sort(enabled, {}, &Camera::order);
    return enabled;
}

Camera* Camera::Main(World& world) {
    const std::vector<Camera*> cameras = All(world);
    return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::Viewport() const {
    const Rect area = world().gameArea();
    return pixelRect ? pixelRect->Overlap(area) : area;
}

Affine Camera::WorldToScreen() const {
    const Rect viewport = Viewport();
    const float pixelsPerUnit = viewport.Size().y / (2 * orthographicSize);
    // The rightmost step comes first and moves the camera's position to the origin. With a
    // viewport 1000 pixels high and a size of 5, a unit then covers 100 pixels; y is negated
    // because it grows downwards on the screen.
    return Affine::Placing(viewport.Center(), 0, {pixelsPerUnit, -pixelsPerUnit}) *
           Affine{.origin = -object().WorldPosition()};
}

}  // namespace sugarvane
