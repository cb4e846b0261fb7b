/*
 * Makes a uniquely named folder in the system's temporary directory and moves whole files in and
 * out of it as raw bytes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sugarvane {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "sugarvane-XXXXXX";
    // mkdtemp replaces the X's in place, so the path is known only after it succeeds.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path_);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
    // Lets a name contain subfolders.
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace sugarvane
