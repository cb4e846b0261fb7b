#pragma once

#include <filesystem>

#include "platform/disk_storage.h"
#include "platform/file_descriptor.h"

namespace sugarvane {

/// The player's private storage, which one running game at a time may have: two would overwrite
/// each other's progress. The system lets go of the claim however the game ends.
class DataFolder : public DiskStorage {
public:
    /// "sugarvane" under `$XDG_DATA_HOME`, or under "~/.local/share".
    static std::filesystem::path DefaultPath();

    /// Makes the folder and claims it, or throws a `StartupError`.
    explicit DataFolder(const std::filesystem::path& path);

private:
    FileDescriptor claim_;
};

}  // namespace sugarvane
