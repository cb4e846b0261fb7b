// Layouts of layers on an outline: waffle cores with rings, bands, stripes, corners, rims,
// checkers, crosses, posts and blocks, walls with doors. Each is mirrored left to right (on an
// outline that is), and each cell carries a depth: the layers of a waffle or of chocolate there.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "generator/outline.h"

namespace sugarvane {

struct Layout {
    std::string name;         ///< e.g. "core 2 graded"
    std::vector<int> depths;  ///< By cell: 0 where the layout leaves the cell alone.

    int Cells() const;
    int Layers() const;
};

/// Every layout on the outline's solid cells with depths from 1 up to `deepest`, leaving out the
/// cells marked in `taken`, and those that would leave no cell free or hold fewer than 2.
std::vector<Layout> Layouts(const Outline& outline, int deepest, const std::vector<bool>& taken);

/// One of `layouts` whose layers come near `wanted`: a draw among those within a quarter of it,
/// or the nearest. `layouts` may not be empty.
const Layout& NearLayers(Random& random, const std::vector<Layout>& layouts, int wanted);

/// The same by cells rather than layers.
const Layout& NearCells(Random& random, const std::vector<Layout>& layouts, int wanted);

}  // namespace sugarvane
