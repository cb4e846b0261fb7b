#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace sugarvane {

/// The local player's results, which "UserLevelsScore.xml" holds. A level's slot is its number
/// less 1. The four arrays are either all empty, as they are until the player has been loaded, or
/// all `MAX_LEVEL` long.
struct LevelArrays {
    static constexpr int kMostStars = 3;

    std::vector<int> arrLevelScore;          ///< The best score; 0 for a level never won.
    std::vector<std::uint8_t> arrBonusMark;  ///< 1 once the coins for three stars have been paid.
    std::vector<std::uint8_t> arrSynchMark;  ///< 1 while the server has that best score.
    std::vector<std::uint8_t> arrStar;       ///< Of the best score.

    bool HasLevelArrays() const { return !arrLevelScore.empty(); }

    /// Creates the arrays, with every level unplayed, unless they exist.
    void EnsureLevelArrays();

    /// Nothing for a number that is no level's, and for any while there are no arrays.
    std::optional<std::size_t> SlotOf(int level) const;

    /// Both are 0 for a level without a slot.
    int LevelScore(int level) const;
    int LevelStar(int level) const;

    /// The stars of the levels from 1 to `level`.
    int StarsUpTo(int level) const;

    /// The highest level with a score, or 0.
    int HighestLevelWon() const;

    bool operator==(const LevelArrays&) const = default;
};

/// As XML: a `Level` element for each slot.
std::string WriteLevels(const LevelArrays& levels);

/// Makes new arrays in one pass. The first element of each slot holds, a slot without one is
/// unplayed, and slots that the game lacks are passed over. False when a value cannot be read;
/// that one is 0.
bool ReadLevels(pugi::xml_node root, LevelArrays& levels);

}  // namespace sugarvane
