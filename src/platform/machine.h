#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/local_time.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "platform/curl_http.h"
#include "platform/data_folder.h"
#include "platform/pango_typesetter.h"

namespace sugarvane {

/// How one run differs from another: the command line, once it has been read.
struct Options {
    std::filesystem::path dataDir{};    ///< Empty for the default.
    std::filesystem::path resources{};  ///< Searched before the shipped ones.
    std::string server{};               ///< Without one the network is unreachable.
    std::vector<std::string> settings{};
    std::optional<Vec2> size{};
    std::string language{};
    std::uint64_t seed = 0;
    std::optional<LocalTime> now{};  ///< Where a windowless run's wall clock starts.
};

/// What both back ends have in common: the files, the settings, the network and the fonts.
/// Making one throws a `StartupError` for a bad setting or a data folder that cannot be had.
class Machine {
public:
    explicit Machine(const Options& options);

    /// Completes the platform with a back end's own parts.
    WorldSetup SetUp(const Catalog& catalog, Audio& audio, Device& device, Clock& clock,
                     Vec2 screenSize);

    Resources& resources() { return resources_; }
    const Settings& settings() const { return settings_; }
    CurlHttp& http() { return http_; }
    const DeviceFacts& deviceFacts() const { return deviceFacts_; }

private:
    std::uint64_t seed_;
    DiskStorage shipped_;
    std::optional<DiskStorage> extra_;
    Resources resources_;
    Settings settings_;
    CurlHttp http_;
    DataFolder data_;
    DeviceFacts deviceFacts_;
    PangoTypesetter typesetter_;
};

/// The computer's own time of day.
LocalTime SystemTime();

}  // namespace sugarvane
