// The families of board outlines: diamonds, hearts, crosses, rings, frames, islands joined by
// bridges, funnels, chambers, stairs, arches, glyphs of no language and more. Each draws a shape
// from a few parameters; the generator combines them, so that many outlines come out of a few
// ideas, and makes each fit to play.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "generator/outline.h"

namespace sugarvane {

/// The sizes that a world allows its boards, in cells.
struct Bounds {
    int fewestColumns = 7, mostColumns = 9;
    int fewestRows = 7, mostRows = 9;
};

struct OutlineFamily {
    std::string_view name;
    /// The family's outlines mirror left to right, whatever the draw.
    bool mirrored = true;
    Outline (*draw)(Random& random, Bounds bounds);
};

/// Every family, by name.
const std::vector<OutlineFamily>& OutlineFamilies();

const OutlineFamily& FamilyNamed(std::string_view name);

/// An outline of the family fit to play: every cell refillable (through cells that pieces pass
/// through where needed), no scraps, no empty rim, enough cells and lines; nothing when this draw
/// is not.
std::optional<Outline> DrawOutline(const OutlineFamily& family, Random& random, Bounds bounds);

}  // namespace sugarvane
