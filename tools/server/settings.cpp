/*
 * Turns the settings JSON into a ServerSettings and finds the files laid out beside the program.
 * ReadSettings takes each value through one checking lambda, splits the version text into name and
 * code, and passes the package id through Keycode. No state is kept between calls.
 */
#include "settings.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sugarvane::serving {

namespace fs = std::filesystem;

namespace {

fs::path Shipped(const fs::path& file) {
    std::error_code ignored;
    // The link gives the program's own path, so /opt/game/bin/server leads to /opt/game/share. If
    // it can't be read, the path is empty and the result is relative to the working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / file;
}

/// "1.0.7-15" is the name 1.0.7 and the code 15.
std::pair<std::string, std::string> SplitVersion(std::string_view text) {
    const auto trimmed = [](std::string_view part) {
        const std::size_t start = part.find_first_not_of(" \t");
        if (start == std::string_view::npos) return std::string();
        return std::string(part.substr(start, part.find_last_not_of(" \t") + 1 - start));
    };
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {trimmed(text), ""};
    const std::string_view code = text.substr(dash + 1);
    // A second dash ends the code: "1.0.7-15-beta" still gives 15.
    return {trimmed(text.substr(0, dash)), trimmed(code.substr(0, code.find('-')))};
}

}  // namespace

fs::path ShippedSettings() {
    return Shipped("sugarvane/settings.json");
}

fs::path ShippedPictures() {
    return Shipped("sugarvane-server/promo");
}

ServerSettings ReadSettings(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read the settings file " + file.string());
    // With exceptions off, malformed JSON gives a discarded value that is not an object, so it is
    // the first `text` call below that throws.
    const nlohmann::json settings = nlohmann::json::parse(stream, nullptr, false);
    const auto text = [&](const char* name) {
        const auto found = settings.is_object() ? settings.find(name) : settings.end();
        if (found == settings.end() || !found->is_string() || found->empty()) {
            throw std::runtime_error(std::string("the settings file ") + file.string() +
                                     " has no text \"" + name + "\"");
        }
        return found->get<std::string>();
    };
    // Presence alone decides: a "storeVersion" that is not a string throws instead of falling
    // back.
    const bool offered = settings.is_object() && settings.contains("storeVersion");
    auto [version, code] = SplitVersion(text(offered ? "storeVersion" : "strAppVersion_AND"));
    return {Keycode(text("strPackageID_AND")), text("scoreServerKey"), std::move(version),
            std::move(code)};
}

std::string Keycode(std::string_view packageId) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string code;
    for (std::size_t at = 0; at < packageId.size(); at += 3) {
        // Without the unsigned cast, a byte above 127 could be negative and its sign bits would
        // spoil the group.
        unsigned int bits = static_cast<unsigned char>(packageId[at]) << 16;
        if (at + 1 < packageId.size()) bits |= static_cast<unsigned char>(packageId[at + 1]) << 8;
        if (at + 2 < packageId.size()) bits |= static_cast<unsigned char>(packageId[at + 2]);
        // One, two or three remaining bytes give two, three or four characters, so "a" becomes
        // "YQ" and "abc" becomes "YWJj".
        const std::size_t characters = std::min<std::size_t>(packageId.size() - at, 3) + 1;
        for (std::size_t i = 0; i < characters; ++i) code += kAlphabet[(bits >> (18 - 6 * i)) & 63];
    }
    return code;
}

}  // namespace sugarvane::serving
