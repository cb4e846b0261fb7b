/*
 * Finds the default place for the player's data and claims a folder for one process. Construction
 * sets up the storage on the path and then runs Claim, whose descriptor holds the lock as long as
 * the DataFolder lives. A folder that cannot be used ends in a StartupError.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>

#include "engine/base/startup_error.h"

namespace sugarvane {
namespace {

namespace fs = std::filesystem;

FileDescriptor Claim(const fs::path& folder) {
    const auto unusable = [&folder](std::string_view cause) {
        return StartupError(
            fmt::format("cannot use the data folder {} (--data-dir): {}", folder.string(), cause));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw unusable(error.message());

    // The folder itself is locked: there is no lock file to go stale, or to need a full disk's
    // room.
    FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Opening read-only proves nothing about writing, so access asks for that separately; errno
    // belongs to whichever of the two failed.
    if (!handle || access(folder.c_str(), W_OK) != 0) throw unusable(std::strerror(errno));
    if (flock(handle.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(fmt::format(
            "another copy of the game is already running on the data folder {}", folder.string()));
    }
    return handle;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME such as `data` is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return fs::path(data) / "sugarvane";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local/share/sugarvane";
    }
    throw StartupError(
        "--data-dir: expected a folder, since neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(const fs::path& path) : DiskStorage(path), claim_(Claim(path)) {}

}  // namespace sugarvane
