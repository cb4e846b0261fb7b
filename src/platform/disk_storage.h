#pragma once

#include <filesystem>
#include <optional>

#include "engine/ports/storage.h"

namespace sugarvane {

/// A folder on the disk. Only one process at a time may write to it.
class DiskStorage : public Storage {
public:
    explicit DiskStorage(std::filesystem::path root) : root_(std::move(root)) {}

    bool Exists(std::string_view name) const override;
    bool IsFolder(std::string_view name) const override;
    FileContents Read(std::string_view name, std::size_t limit = SIZE_MAX) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Remove(std::string_view name) override;
    bool KeepAside(std::string_view name) override;

private:
    /// Nothing for a name that would lead out of the folder.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    std::filesystem::path root_;
};

}  // namespace sugarvane
