#pragma once

#include <filesystem>
#include <vector>

#include "bench/comparison.h"

namespace sugarvane {

/// The game as a program of its own, started beside a bare SDL window (`bare_window`, built
/// beside the bench): the time from its start to its first frame on the screen, the memory that
/// it holds once it has shown all six worlds' maps, and the share of a core that it takes while
/// its window is hidden. Each is measured in processes of their own, whose data lie under
/// `folder`.
///
/// Without a video device they are left out, and a line on standard output says so.
std::vector<Comparison> CompareLaunch(const std::filesystem::path& folder);

/// In a process of its own: shows the six worlds' maps in a window, with the game's sound, and
/// writes the process's peak of resident memory, in kilobytes, to `report`. Gives the exit code.
int VisitMaps(const std::filesystem::path& dataDir, const std::filesystem::path& report);

}  // namespace sugarvane
