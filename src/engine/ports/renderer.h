#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace sugarvane {

class Picture;

/// A piece of a picture, put on the screen.
struct Quad {
    const Picture* picture = nullptr;  ///< Null for plain colour.
    Rect source = kUnitRect;           ///< The piece, in fractions of the picture.
    Affine place;                      ///< Maps the unit square, as that piece, to screen pixels.
    Color tint;
    bool additive = false;     ///< Adds light instead of covering.
    std::optional<Rect> clip;  ///< Whole pixels outside of which nothing is drawn.
};

/// One frame's picture, back to front. Its pictures last until the world's next step.
struct DrawList {
    Vec2 size{0};
    Color background = kBlack;
    std::vector<Quad> quads;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace sugarvane
