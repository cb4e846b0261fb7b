// The promoted-apps list as text: what the server's replies say, and how the device keeps them.
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/parse_number.h"
#include "engine/data/preferences.h"
#include "services/promoted_apps.h"

namespace sugarvane {
namespace {

using Json = nlohmann::json;

/// A list reply larger than this is refused: the device keeps the list in its preferences, which
/// are written whole at every change. It leaves 4 kB for each app that is read.
constexpr std::size_t kMostListBytes = kMostListedApps << 12;

/// The package of an entry that belongs to no list.
constexpr std::string_view kNoPackage = "null";

Json Parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::optional<std::string> Text(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

/// A whole number in decimal text; anything else is 0.
int Whole(const Json& entry, const char* key) {
    return ParseNumber<int>(Text(entry, key).value_or("")).value_or(0);
}

/// A value that the list gives for this game's own entry: neither missing, empty nor "null".
std::optional<std::string> Given(const Json& entry, const char* key) {
    std::optional<std::string> text = Text(entry, key);
    if (text && (text->empty() || *text == kNoPackage)) return {};
    return text;
}

std::string VersionText(float version) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), version);
    return std::string(digits.data(), error == std::errc{} ? end : digits.data());
}

/// The kept list's version, when one is kept.
std::optional<float> KeptVersion(const Preferences& preferences) {
    return ParseNumber<float>(preferences.GetString(DataManager::kVersionKey));
}

}  // namespace

AppList ReadParsedAppList(const Json& list, std::string_view ownPackage) {
    AppList read;
    const auto data = list.is_object() ? list.find("data") : list.end();
    if (data == list.end() || !data->is_array()) return read;
    for (const Json& entry : *data) {
        if (read.apps.size() == kMostListedApps) break;
        if (!entry.is_object()) continue;
        std::string package = Text(entry, "package").value_or("");
        const bool own = package == ownPackage;
        if (own) {
            if (std::optional<std::string> version = Given(entry, "version")) {
                read.ownVersion = std::move(version);
            }
            if (Given(entry, "version_code")) read.ownVersionCode = Whole(entry, "version_code");
        }
        if (package == kNoPackage) continue;
        read.apps.push_back({
            .package = std::move(package),
            .name = Text(entry, "name").value_or(""),
            .description = Text(entry, "description").value_or(""),
            .iconUrl = Text(entry, "icon_url").value_or(""),
            .screenshotUrl = Text(entry, "ss_url").value_or(""),
            .power = !own && Whole(entry, "ads_power") > 0,
            .native = !own && Whole(entry, "ads_native") > 0,
        });
    }
    return read;
}

AppList ReadAppList(std::string_view text, std::string_view ownPackage) {
    return ReadParsedAppList(Parse(text), ownPackage);
}

bool IsAppListReply(std::string_view text) {
    if (text.size() > kMostListBytes) return false;
    const Json reply = Parse(text);
    const auto data = reply.is_object() ? reply.find("data") : reply.end();
    return data != reply.end() && data->is_array();
}

float ReadListVersion(std::string_view text) {
    const Json reply = Parse(text);
    const Json* version =
        reply.is_object() && reply.contains("version") ? &reply["version"] : nullptr;
    if (!version || !version->is_object() || !version->contains("ver")) return 0;
    const Json& ver = (*version)["ver"];
    if (ver.is_string()) return ParseNumber<float>(ver.get<std::string>()).value_or(0);
    const double number = ver.is_number() ? ver.get<double>() : 0;
    return std::abs(number) <= std::numeric_limits<float>::max() ? float(number) : 0;
}

// ---- What the device keeps. The version is kept as its shortest decimal text, since the
// preference store holds only whole numbers and texts.

void DataManager::SaveDefaultDataListApp(Preferences& preferences) {
    SaveServerData2Client(preferences, fDefaultVersion, std::string(strDefaultData));
}

bool DataManager::CompareVersionApp(const Preferences& preferences, float fServerVer) {
    return KeptVersion(preferences).value_or(1.0f) < fServerVer;
}

void DataManager::SaveServerData2Client(Preferences& preferences, float fServerVer,
                                        std::string strData) {
    preferences.SetString(kVersionKey, VersionText(fServerVer));
    preferences.SetString(kListKey, std::move(strData));
}

std::string DataManager::GetClientDataListApp(const Preferences& preferences) {
    return preferences.GetString(kListKey);
}

float DataManager::GetClientVersion(const Preferences& preferences) {
    return KeptVersion(preferences).value_or(0.0f);
}

}  // namespace sugarvane
