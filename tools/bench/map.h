#pragma once

#include <filesystem>
#include <vector>

#include "bench/comparison.h"

namespace sugarvane {

/// World 1's map of 500 buttons, in a game of the real contents, with the player on level 127:
/// a frame at rest and a frame while the map scrolls, each beside the same quads drawn straight
/// through SDL. The game plays on a thread of its own and keeps its data in a folder under
/// `folder`.
///
/// It also goes from the map to a level and back 200 times, windowless, and prints how much
/// more memory the game holds afterwards than after the first few trips.
///
/// Without a video device the frames are left out, and a line on standard output says so.
std::vector<Comparison> CompareMap(const std::filesystem::path& folder);

}  // namespace sugarvane
