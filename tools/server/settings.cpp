#include "settings.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sugarvane::serving {

namespace fs = std::filesystem;

fs::path ShippedSettings() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() /
           "share/sugarvane/settings.json";
}

ServerSettings ReadSettings(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read the settings file " + file.string());
    const nlohmann::json settings = nlohmann::json::parse(stream, nullptr, false);
    const auto text = [&](const char* name) {
        const auto found = settings.is_object() ? settings.find(name) : settings.end();
        if (found == settings.end() || !found->is_string() || found->empty()) {
            throw std::runtime_error(std::string("the settings file ") + file.string() +
                                     " has no text \"" + name + "\"");
        }
        return found->get<std::string>();
    };
    return {Keycode(text("strPackageID_AND")), text("scoreServerKey")};
}

std::string Keycode(std::string_view packageId) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string code;
    for (std::size_t at = 0; at < packageId.size(); at += 3) {
        unsigned int bits = static_cast<unsigned char>(packageId[at]) << 16;
        if (at + 1 < packageId.size()) bits |= static_cast<unsigned char>(packageId[at + 1]) << 8;
        if (at + 2 < packageId.size()) bits |= static_cast<unsigned char>(packageId[at + 2]);
        const std::size_t characters = std::min<std::size_t>(packageId.size() - at, 3) + 1;
        for (std::size_t i = 0; i < characters; ++i) code += kAlphabet[(bits >> (18 - 6 * i)) & 63];
    }
    return code;
}

}  // namespace sugarvane::serving
