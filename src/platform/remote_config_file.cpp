/*
 * Answers remote configuration requests from a JSON file in the world's storage. Values pass
 * through three stages: a fetch reads them, activation makes them current, and the getters look
 * there first and then among the defaults. Callbacks go through one small routine that waits a
 * frame, so none runs inside the call that was given it.
 */
#include "platform/remote_config_file.h"

#include <cstdint>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/ports/storage.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// Far more than nine values need; a larger file is no answer of a server.
constexpr std::size_t kMostBytes = 64 * 1024;

// Checked before the value is converted, as the JSON library would otherwise turn 2.5 into the
// integer 2 without complaint.
template <class T>
bool HasType(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        // A whole number too large for 64 bits is no integer of ours.
        return value.is_number_integer() &&
               !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX);
    }
}

}  // namespace

void RemoteConfigFile::CheckDependencies(std::function<void(DependencyStatus)> onResult) {
    StartRoutine(Later([onResult = std::move(onResult)] {
        if (onResult) onResult(DependencyStatus::Available);
    }));
}

void RemoteConfigFile::SetDefaults(const std::map<std::string, ConfigValue>& defaults,
                                   std::function<void()> onDone) {
    defaults_ = defaults;
    StartRoutine(Later(std::move(onDone)));
}

void RemoteConfigFile::Fetch(std::chrono::seconds /*cacheExpiration*/,
                             std::function<void(TaskState)> onDone) {
    status_ = LastFetchStatus::Pending;
    StartRoutine(Later([this, onDone = std::move(onDone)] {
        // One byte beyond the limit is asked for, so that a file of exactly 65536 bytes can be
        // told from a longer one.
        const FileContents file = world().storage().Read(kFileName, kMostBytes + 1);
        // A failed fetch leaves nothing to activate, while the values already active stay in use.
        fetched_.reset();
        if (file.status == FileContents::Status::Missing) {
            fetched_ = nlohmann::json::object();
        } else if (file && file.bytes.size() <= kMostBytes) {
            // With exceptions off, malformed text gives a discarded value, which is no object and
            // so fails below.
            nlohmann::json values = nlohmann::json::parse(file.bytes, nullptr, false);
            if (values.is_object()) fetched_ = std::move(values);
        }
        if (!fetched_) Log::Warning("{} holds no object of values", kFileName);
        // Set before the callback, which may ask for it.
        status_ = fetched_ ? LastFetchStatus::Success : LastFetchStatus::Failure;
        if (onDone) onDone(fetched_ ? TaskState::Completed : TaskState::Faulted);
    }));
}

void RemoteConfigFile::ActivateFetched(std::function<void()> onDone) {
    // The values change at once; only the callback waits. After a fetch without a file this is an
    // empty object, which clears earlier values.
    if (fetched_) active_ = *fetched_;
    StartRoutine(Later(std::move(onDone)));
}

template <class T>
T RemoteConfigFile::Value(const std::string& key) const {
    if (const auto found = active_.find(key); found != active_.end() && HasType<T>(*found)) {
        return found->template get<T>();
    }
    if (const auto given = defaults_.find(key); given != defaults_.end()) {
        // A default of another type is passed over as well.
        if (const T* value = std::get_if<T>(&given->second)) return *value;
    }
    return T{};
}

bool RemoteConfigFile::GetBoolean(const std::string& key) const {
    return Value<bool>(key);
}

std::int64_t RemoteConfigFile::GetLong(const std::string& key) const {
    return Value<std::int64_t>(key);
}

std::string RemoteConfigFile::GetString(const std::string& key) const {
    return Value<std::string>(key);
}

// `work` is taken by value, so that it lives in the routine across the wait.
Routine RemoteConfigFile::Later(std::function<void()> work) {
    co_await NextFrame{};
    if (work) work();
}

}  // namespace sugarvane
