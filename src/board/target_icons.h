// The picture of each kind of target, shared by every display of a level's targets and by the
// icons that fly to them from the board.
#pragma once

#include <optional>
#include <string>

#include "board/level_types.h"

namespace sugarvane {

struct TargetIcon {
    /// The art's resource path; empty when the colour names no picture, so the icon stays as it is.
    std::string art;

    /// The scale to draw it at; empty to keep the one that the display gave it.
    std::optional<float> scale;
};

/// A score target, an empty slot or an unknown kind has no icon: its slot is hidden.
bool IsShownTarget(TARGET_TYPE type);

/// `color` is a cookie's colour (1 to 6) or a collectible's number (1 to 20).
TargetIcon TargetIconTable(TARGET_TYPE type, int color);

}  // namespace sugarvane
