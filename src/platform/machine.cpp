/*
 * Gathers what a world needs from the computer: files, settings, HTTP, the data folder and facts
 * about the device. The constructor builds these from the options, each step using earlier ones,
 * and `SetUp` joins them with the caller's audio, device and clock. `SystemTime` reads the real
 * clock.
 */
#include "platform/machine.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/base/startup_error.h"
#include "platform/device_facts.h"

namespace sugarvane {
namespace {

namespace fs = std::filesystem;

/// A build folder is laid out like an installation: "bin" lies beside "share".
fs::path ShippedFolder() {
    std::error_code ignored;
    // "/opt/game/bin/x" gives "/opt/game/share/sugarvane". If the link cannot be read the path is
    // empty, and the result is relative to the working folder.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() /
           "share/sugarvane";
}

std::optional<DiskStorage> ExtraFolder(const fs::path& path) {
    if (path.empty()) return {};
    return DiskStorage(path);
}

Settings LoadSettings(const Storage& shipped, const std::optional<DiskStorage>& extra,
                      const Options& options) {
    const FileContents file = shipped.Read(Settings::kFileName);
    if (!file) {
        throw StartupError(
            fmt::format("the game's files are missing from {}", ShippedFolder().string()));
    }
    Settings settings(file.bytes);
    if (extra && extra->Exists(Settings::kFileName)) {
        settings.OverrideFromFile(extra->Read(Settings::kFileName).bytes);
    }
    // Applied last, so an option wins over the extra folder's file, which wins over the shipped
    // one.
    for (const std::string& assignment : options.settings) settings.Override(assignment);
    return settings;
}

HttpLimits ReadHttpLimits(const Settings& settings) {
    return {std::size_t(settings.GetBetween("httpMaxReplyBytes", 1, 1 << 30)),
            settings.GetBetween("httpTimeoutSeconds", 1, 3600)};
}

}  // namespace

Machine::Machine(const Options& options)
    : seed_(options.seed),
      shipped_(ShippedFolder()),
      extra_(ExtraFolder(options.resources)),
      resources_(extra_ ? std::vector<const Storage*>{&*extra_, &shipped_}
                        : std::vector<const Storage*>{&shipped_}),
      settings_(LoadSettings(shipped_, extra_, options)),
      http_(options.server, ReadHttpLimits(settings_)),
      data_(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
      deviceFacts_(GatherDeviceFacts(data_, options.language)) {}

WorldSetup Machine::SetUp(const Catalog& catalog, Audio& audio, Device& device, Clock& clock,
                          Vec2 screenSize) {
    return {{data_, audio, http_, device, clock, typesetter_},
            resources_,
            settings_,
            catalog,
            screenSize,
            seed_};
}

LocalTime SystemTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // `tm_gmtoff` is in seconds east of UTC: 19800 becomes 330 minutes.
    return {floor<microseconds>(now), duration_cast<minutes>(seconds(local.tm_gmtoff))};
}

}  // namespace sugarvane
