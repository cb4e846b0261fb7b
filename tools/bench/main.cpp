// Prints each cost of the game beside its floor, measured in the same run.

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
        return MeasureAndPrint(CompareSaves(folder.path), argc, argv);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
