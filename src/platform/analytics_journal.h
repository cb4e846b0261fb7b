// Where the analytics stand-ins write what a real service would send: nothing leaves the machine.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace sugarvane {

/// `analytics.jsonl` in the data folder, one JSON object a line:
///
///     {"service":"first","t":"2026-03-01T09:30:00.0000000+01:00","event":"AND_LevelComplete_WIN",
///      "parameters":{"Version":"1.0.0-1","Complete_Level":"Win_level_3","Devices_Model":"..."}}
///
/// "service" is "first" or "second", "t" the wall time, and the next member names the kind of
/// call. When the file grows past the setting `analyticsFileBytes`, only its newer half is kept.
/// Analytics never fail: a file that cannot be written is left as it is.
///
/// The world's one journal is `world().Shared<AnalyticsJournal>()`.
class AnalyticsJournal final : public Component {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// `call` is an object, whose members follow the service and the time in their order.
    void Append(std::string_view service, const nlohmann::ordered_json& call);

private:
    void Load(std::size_t limit);

    std::string lines_;
    bool loaded_ = false;
};

}  // namespace sugarvane
