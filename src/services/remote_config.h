// The remote configuration service, as the advert manager uses it. Every answer that takes time
// comes back on the main loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace sugarvane {

/// Whether the configuration and analytics services can be used on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableOther
};

enum class TaskState { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// A default value, as it is registered.
using ConfigValue = std::variant<bool, std::int64_t, std::string>;

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onResult) = 0;
    virtual void SetDefaults(const std::map<std::string, ConfigValue>& defaults,
                             std::function<void()> onDone) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiration,
                       std::function<void(TaskState)> onDone) = 0;

    virtual LastFetchStatus lastFetchStatus() const = 0;
    virtual FetchFailureReason lastFetchFailureReason() const = 0;
    /// The end of a throttling period, as it is logged.
    virtual std::string throttledEndTime() const = 0;

    virtual void ActivateFetched(std::function<void()> onDone) = 0;

    /// A key's fetched value, or its default when the fetch gave none or gave the wrong type.
    virtual bool GetBoolean(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace sugarvane
