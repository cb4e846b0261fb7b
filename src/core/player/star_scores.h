#pragma once

#include <cstdint>
#include <optional>

namespace sugarvane {

class Resources;

/// The scores that earn a level's stars.
struct StarScores {
    int one;
    int two;
    int three;

    std::uint8_t StarsFor(int score) const {
        return score < one ? 0 : score < two ? 1 : score < three ? 2 : 3;
    }
};

/// From the file of level `slot` + 1. Nothing, with a warning, when that does not have all three.
std::optional<StarScores> LoadStarScores(const Resources& resources, int slot);

}  // namespace sugarvane
