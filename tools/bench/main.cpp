// Prints each cost of the game beside its floor, measured in the same run.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

#include "bench/board.h"
#include "bench/map.h"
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
        const ScratchFolder folder;
        std::vector<Comparison> comparisons = CompareSaves(folder.path);
        std::ranges::move(CompareBoard(std::filesystem::path(folder.path) / "board"),
                          std::back_inserter(comparisons));
        std::ranges::move(CompareMap(std::filesystem::path(folder.path) / "map"),
                          std::back_inserter(comparisons));
        return MeasureAndPrint(comparisons, argc, argv);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
