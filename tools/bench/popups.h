#pragma once

#include <filesystem>
#include <vector>

#include "bench/comparison.h"

namespace sugarvane {

/// The first opening of each popup that a player meets, on world 1's map (the level-start
/// popup, the shop, the lucky wheel, the daily rewards) and on the board (the win and the lose
/// popups): the worst whole frame while it springs open, its building included, beside a quiet
/// frame of the same scene. There is only one first opening in a game, so each is measured once,
/// in games of their own whose data lie under `folder`; without a window the game is silent, so
/// sounds are not loaded.
///
/// Without a video device they are left out, and a line on standard output says so.
std::vector<Comparison> ComparePopups(const std::filesystem::path& folder);

}  // namespace sugarvane
