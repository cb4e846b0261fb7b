#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Shows the world around its object's position.
class Camera : public Component {
public:
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All(World& world);

    /// The camera that is drawn first, or null.
    static Camera* Main(World& world);

    /// Half the height of the view, in world units.
    float orthographicSize = 5;

    /// A camera of a higher order draws over one of a lower.
    int order = 0;

    /// One bit for each render layer that it shows. A layer goes to the first camera that has it.
    std::uint32_t renderLayers = ~0u;

    /// The part of the screen that it draws on; all of it when empty. Either way it stays within
    /// the world's game area.
    std::optional<Rect> pixelRect;

    /// The main camera clears the screen to this.
    Color background = kBlack;

    Rect Viewport() const;
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }

    void OnCreate() override;
};

}  // namespace sugarvane
