// What the server takes from the game's settings file: the keycode that the game sends with
// every account request, and the score server's secret key.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sugarvane::serving {

struct ServerSettings {
    std::string keycode;   ///< Base64 of "strPackageID_AND", without its "=".
    std::string scoreKey;  ///< "scoreServerKey": never sent, printed or logged.
};

/// The game's own settings file, which a build lays out as share/sugarvane/settings.json beside
/// the bin folder of this program.
std::filesystem::path ShippedSettings();

/// Throws a `std::runtime_error` that names the file or the setting, never a value.
ServerSettings ReadSettings(const std::filesystem::path& file);

/// Base64 (standard alphabet) without its padding.
std::string Keycode(std::string_view packageId);

}  // namespace sugarvane::serving
