// The remote configuration on a computer: the values that a server would send, from a file.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "services/remote_config.h"

namespace sugarvane {

/// A fetch reads `remote-config.json` in the data folder, an object of key to value. Without the
/// file the fetch succeeds with no values, so every key keeps its default; a file that is not a
/// JSON object fails the fetch. A value of the wrong type for its key also gives the default.
///
/// It is always available, and every answer comes in the next frame.
class RemoteConfigFile final : public Component, public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote-config.json";

    void CheckDependencies(std::function<void(DependencyStatus)> onResult) override;
    void SetDefaults(const std::map<std::string, ConfigValue>& defaults,
                     std::function<void()> onDone) override;
    void Fetch(std::chrono::seconds cacheExpiration,
               std::function<void(TaskState)> onDone) override;

    LastFetchStatus lastFetchStatus() const override { return status_; }
    FetchFailureReason lastFetchFailureReason() const override { return FetchFailureReason::Error; }
    std::string throttledEndTime() const override { return {}; }

    void ActivateFetched(std::function<void()> onDone) override;

    bool GetBoolean(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    /// Runs `work` in the next frame.
    Routine Later(std::function<void()> work);

    /// The active value of `key` when it has the type `T`, else its default, else `T`'s zero.
    template <class T>
    T Value(const std::string& key) const;

    std::map<std::string, ConfigValue> defaults_;
    std::optional<nlohmann::json> fetched_;
    nlohmann::json active_ = nlohmann::json::object();
    LastFetchStatus status_ = LastFetchStatus::Pending;
};

}  // namespace sugarvane
