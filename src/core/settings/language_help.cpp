#include "core/settings/language_help.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/strings.h"
#include "engine/scene/singleton.h"

namespace sugarvane {
namespace {

using namespace std::string_view_literals;

/// The languages whose folders are named by their own codes.
constexpr std::array<std::string_view, 36> kTranslated{
    "af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu",
    "fi", "fr", "hr", "hu", "id", "is", "it", "ja", "ko", "lt", "lv", "nl",
    "no", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "th", "tr", "uk", "vi"};

/// Other codes of those languages: Norwegian's, Serbo-Croatian's and Indonesian's.
constexpr std::pair<std::string_view, std::string_view> kOtherCodes[]{
    {"nb", "no"}, {"nn", "no"}, {"bs", "hr"}, {"sh", "hr"}, {"sr", "hr"}, {"in", "id"}};

/// `script` is the part of the code after "zh": a script, or else the region that implies one.
bool IsTraditionalChinese(std::string_view script) {
    constexpr std::array kTraditional{"hant"sv, "tw"sv, "hk"sv, "mo"sv};
    return std::ranges::count(kTraditional, script) > 0;
}

std::string FolderSuffix(std::string_view code) {
    std::string tag = ToLowerCase(code);
    std::ranges::replace(tag, '_', '-');
    const std::vector<std::string_view> parts = Split(tag, '-');

    std::string_view language = parts.front();
    if (language == "zh") {
        return parts.size() > 1 && IsTraditionalChinese(parts[1]) ? "-zh-rtw" : "-zh-rcn";
    }
    for (const auto& [other, usual] : kOtherCodes) {
        if (language == other) language = usual;
    }
    return std::ranges::count(kTranslated, language) > 0 ? "-" + std::string(language) : "";
}

}  // namespace

std::string LanguageHelp::ConvertToLangugeFileName(std::string_view language) {
    return "values" + FolderSuffix(language) + "/strings";
}

void LanguageHelp::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

}  // namespace sugarvane
