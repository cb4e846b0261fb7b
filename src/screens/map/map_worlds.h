// What makes each of the six worlds its own: its name, its colours and the character of its road.
#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "screens/map/map_layout.h"

namespace sugarvane {

struct WorldLook {
    const char* name;  ///< On the plaque where the world's road starts.
    std::uint64_t seed;
    RoadCharacter road;
    Color roadRim, roadMiddle, roadDash;
    Color titleOutline;  ///< Of the name on the plaque.
    Color ground;        ///< Behind the ground's art.

    /// The landmark where the road ends, on the last world, which has no way on.
    int finale = 0;
};

/// World 1 to 6.
const WorldLook& LookOfWorld(int world);

/// The map's height, from its bottom edge to its top: the camera's table gives it.
float MapHeightOfWorld(int world);

}  // namespace sugarvane
