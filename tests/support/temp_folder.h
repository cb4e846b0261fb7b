#pragma once

#include <filesystem>
#include <string>

namespace sugarvane {

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const;

    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace sugarvane
