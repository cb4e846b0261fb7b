#pragma once

#include <filesystem>
#include <vector>

#include "bench/comparison.h"

namespace sugarvane {

/// The board in play, in games of the real contents on the test level: a second of play by the
/// bot without a window, a frame of the full board at rest on SDL's renderer, and the worst
/// frame of the heaviest combination. Each game plays on a thread of its own, keeps its data in
/// a folder under `folder`, and lives as long as the comparisons do.
///
/// Without a video device the frames are left out, and a line on standard output says so.
std::vector<Comparison> CompareBoard(const std::filesystem::path& folder);

}  // namespace sugarvane
