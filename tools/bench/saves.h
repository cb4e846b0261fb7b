#pragma once

#include <filesystem>
#include <vector>

#include "bench/comparison.h"

namespace sugarvane {

/// Saving and loading a player who has won every level, in a game whose data lies in `folder`.
/// The game lives as long as the comparisons do.
std::vector<Comparison> CompareSaves(const std::filesystem::path& folder);

}  // namespace sugarvane
