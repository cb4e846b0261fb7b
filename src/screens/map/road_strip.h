// A stretch of road: many copies of one picture drawn by one view.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/draw/view.h"
#include "engine/ports/picture.h"

namespace sugarvane {

/// Draws its picture at each of its places, in its object's space: the road's rim, middle or
/// dashes. Thousands of discs cost one object, and those off the screen cost nothing more.
class RoadStrip final : public View {
public:
    struct Copy {
        Vec2 center;
        Vec2 size;
        float rotation = 0;
    };

    Sprite sprite;
    Color color;
    std::vector<Copy> copies;

    void Draw(Painter& painter) const override;
};

}  // namespace sugarvane
