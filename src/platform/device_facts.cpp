#include "platform/device_facts.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <random>

#include "engine/base/log.h"
#include "engine/ports/storage.h"

namespace sugarvane {
namespace {

constexpr std::string_view kIdFile = "device-id";

/// The desktop build's id, which is also its id in the store.
constexpr std::string_view kApplicationId = "com.example.sugarvane";
constexpr std::size_t kIdLength = 32;

std::string LoadOrMakeId(Storage& storage) {
    const FileContents file = storage.Read(kIdFile);
    std::string id = file.bytes.substr(0, file.bytes.find('\n'));
    if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return id;
    }

    // Never from the game's seed: two players with one seed are still two accounts.
    std::random_device entropy;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());

    // The old id is the key to the player's backup, so what is left of it is never overwritten.
    if (file.status == FileContents::Status::Missing || storage.KeepAside(kIdFile)) {
        storage.Write(kIdFile, id + '\n');
    }
    return id;
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of(".@"));
        return std::string(language == "C" || language == "POSIX" ? "" : language);
    }
    return {};
}

}  // namespace

DeviceFacts GatherDeviceFacts(Storage& storage, std::string language) {
    utsname system{};
    uname(&system);
    return {.id = LoadOrMakeId(storage),
            .language = language.empty() ? SystemLanguage() : std::move(language),
            .model = fmt::format("Desktop {}", +system.machine),
            .operatingSystem = fmt::format("{} {}", +system.sysname, +system.release),
            .applicationId = std::string(kApplicationId)};
}

}  // namespace sugarvane
