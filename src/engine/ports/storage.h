#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sugarvane {

/// What came of reading a file.
struct FileContents {
    enum class Status {
        Read,
        Missing,
        NotAFile,   ///< A folder, a pipe or a device has the name.
        Unreadable  ///< It may well be sound: the permissions or the disk are in the way.
    };

    Status status = Status::Missing;
    std::string bytes;

    explicit operator bool() const { return status == Status::Read; }
};

/// A folder of files. Names are relative, with "/" between folders, and cannot lead out of it.
/// A failure is logged with its file and cause.
class Storage {
public:
    virtual ~Storage() = default;

    /// Something has this name, be it a file or a folder.
    virtual bool Exists(std::string_view name) const = 0;
    virtual bool IsFolder(std::string_view name) const = 0;

    /// Reads the file, or only its first `limit` bytes.
    virtual FileContents Read(std::string_view name, std::size_t limit = SIZE_MAX) const = 0;

    /// Replaces the file, whole and durably, making its folders. Whatever goes wrong (a full
    /// disk, a kill, a power cut), the file holds either all of the old bytes or all of the new.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;

    /// Deletes a file, or a folder with everything in it. True when it is gone, or never was.
    virtual bool Remove(std::string_view name) = 0;

    /// Gives a damaged file a name of its own ("name.damaged", "name.damaged2"...), where nothing
    /// will overwrite it. Where the disk allows, it also keeps its old name until `Write` replaces
    /// it, so a repair that fails can be tried again in the next run.
    virtual bool KeepAside(std::string_view name) = 0;
};

}  // namespace sugarvane
