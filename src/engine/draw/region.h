#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace sugarvane {

/// The pixels whose centres lie in `rect`.
Rect WholePixels(const Rect& rect);

/// A set of screen pixels, as rectangles that do not overlap.
class Region {
public:
    /// Rectangles that touch leave no seam between them, wherever their edge falls.
    void Add(const Rect& rect);

    /// Joins parts that lie one above the other with the same sides, so that a board of cells
    /// becomes a few rectangles and what it masks is cut into few pieces.
    void JoinColumns();

    bool Covers(const Rect& rect) const;

    const std::vector<Rect>& parts() const { return parts_; }

private:
    void AddUncovered(const Rect& rect, std::size_t firstPart, std::size_t partCount);

    std::vector<Rect> parts_;
};

}  // namespace sugarvane
