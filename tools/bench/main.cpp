// Prints each cost of the game beside its floor, measured in the same run.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/board.h"
#include "bench/launch.h"
#include "bench/map.h"
#include "bench/popups.h"
#include "bench/saves.h"
#include "engine/base/log.h"

namespace {

/// On a real disk, like a player's saves: "/tmp" is often only memory.
struct ScratchFolder {
    std::string path = "/var/tmp/sugarvane-bench-XXXXXX";

    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    }

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace sugarvane;
    try {
        // The bench's own child, which measures the memory of a game in a process of its own.
        if (argc == 4 && std::string_view(argv[1]) == "--visit-maps")
            return VisitMaps(argv[2], argv[3]);

        const ScratchFolder folder;
        std::vector<Comparison> comparisons = CompareSaves(folder.path);
        std::ranges::move(CompareBoard(std::filesystem::path(folder.path) / "board"),
                          std::back_inserter(comparisons));
        std::ranges::move(CompareMap(std::filesystem::path(folder.path) / "map"),
                          std::back_inserter(comparisons));
        std::ranges::move(ComparePopups(std::filesystem::path(folder.path) / "popups"),
                          std::back_inserter(comparisons));
        std::ranges::move(CompareLaunch(std::filesystem::path(folder.path) / "launch"),
                          std::back_inserter(comparisons));
        return MeasureAndPrint(comparisons, argc, argv);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
