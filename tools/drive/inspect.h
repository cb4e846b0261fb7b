// What `drive` can see on the screen.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/geometry.h"

namespace sugarvane {

class World;

/// The visible widgets, back to front: each one's `path`, its `rect` as [left, top, width,
/// height] in pixels, its `text` (empty for none), and whether it is a `button`.
nlohmann::ordered_json DescribeWidgets(World& world);

/// Where to tap the object whose path ends with `name`; of several, the frontmost that a finger
/// could reach. Throws `CommandFailed` when none is on the screen, or all are covered.
Vec2 FindTapPoint(World& world, std::string_view name);

}  // namespace sugarvane
