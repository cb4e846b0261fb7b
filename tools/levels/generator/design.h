// One generated level, designed: its outline, the mechanics that are its point, their layers
// and pieces laid out in patterns, its targets and what the popup says of them. The tuner then
// plays it to give it its moves and star scores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/level_loader.h"
#include "generator/outline.h"
#include "generator/worlds.h"

namespace sugarvane {

struct Design {
    int level = 0;
    std::string family;  ///< of the outline
    Outline outline;
    std::vector<Mechanic> mechanics;  ///< the first is the level's point
    LevelData data;                   ///< moves and stars are left to the tuner
};

struct DesignRequest {
    std::uint64_t seed = 0;
    int level = 0;
    int attempt = 0;     ///< another attempt draws other layers and targets
    double effort = 20;  ///< about the moves that the bot should need for the targets
    bool alone = false;  ///< the first level of rock candy: that and nothing else
    bool plain = false;  ///< cookies of a colour or two, and nothing else
    std::string family;
    Outline outline;
};

/// The level, or nothing when this attempt came out unfit (a board that could not refill, a
/// fixed line of three); another attempt then draws anew.
std::optional<Design> DesignLevel(const DesignRequest& request);

/// The mechanics that a level may use: those that have arrived by then.
bool Allowed(Mechanic mechanic, int level);

/// The outline that a level's tile layer draws.
Outline OutlineOf(const LevelData& level);

}  // namespace sugarvane
