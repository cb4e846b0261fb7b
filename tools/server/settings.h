// What the server takes from the game's settings file: the keycode that the game sends with
// every account request, the score server's secret key, and the version of the game that the
// store offers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sugarvane::serving {

struct ServerSettings {
    std::string keycode;   ///< Base64 of "strPackageID_AND", without its "=".
    std::string scoreKey;  ///< "scoreServerKey": never sent, printed or logged.
    /// The newest version in the store, and its build code: "storeVersion" in the form
    /// NAME-CODE, or else the game's own "strAppVersion_AND", so that no update is offered.
    /// Empty for none.
    std::string storeVersion;
    std::string storeVersionCode;
};

/// The game's own settings file, which a build lays out as share/sugarvane/settings.json beside
/// the bin folder of this program.
std::filesystem::path ShippedSettings();

/// The promoted apps' pictures, which a build lays out as share/sugarvane-server/promo.
std::filesystem::path ShippedPictures();

/// Throws a `std::runtime_error` that names the file or the setting, never a value.
ServerSettings ReadSettings(const std::filesystem::path& file);

/// Base64 (standard alphabet) without its padding.
std::string Keycode(std::string_view packageId);

}  // namespace sugarvane::serving
