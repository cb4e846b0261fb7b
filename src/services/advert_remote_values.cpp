/*
 * Feeds server-tuned values into the settings record and the advert limits, using one table both
 * for the defaults handed to the service and for reading the results. The steps form a chain of
 * callbacks: dependency check, defaults, fetch, activation, then the copy into the fields. A step
 * that fails ends the chain, and the fields keep what they held. The steps share the optional
 * remote-values service and return early when it is null.
 */
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "services/advert_manager.h"

namespace sugarvane {
namespace {

/// Where a remote value goes: a field of the settings record, or an advert limit of ours.
using Target = std::variant<bool Configure::*, int Configure::*, std::string Configure::*,
                            int AdmobManager::*>;

// The member pointer in `target` decides which getter reads the value, so `serviceDefault` must
// hold the matching kind: a boolean, a 64-bit integer or a text. The key is a view and needs text
// that outlives the table, as the literals below do.
struct RemoteConfigKey {
    std::string_view key;
    ConfigValue serviceDefault;
    Target target;
};

/// In the order in which they are read. A key that the server leaves out takes the default
/// here, which is not always the value the game starts the run with.
const std::array<RemoteConfigKey, 9>& RemoteConfigKeys() {
    static const std::array<RemoteConfigKey, 9> keys{{
        {"mapscene_show_menurate", true, &Configure::bMapScene_Show_MenuRate},
        {"mapscene_show_model", std::int64_t{1}, &Configure::iMapScene_Show_Model},
        {"mapscene_showrate_timenumber", std::int64_t{9},
         &Configure::iMapScene_ShowRate_TimeNumber},
        {"min_level_show_rate", std::int64_t{15}, &Configure::iMinLevel_ShowRate},
        {"max_rate_count", std::int64_t{5}, &Configure::iMax_RateCount},
        {"min_level_show_ads", std::int64_t{5}, &Configure::iMinLevel_ShowAds},
        {"rate_review_pos", std::string("EndGame"), &Configure::strRateReviewPos},
        {"MaxCountMenuWin", std::int64_t{1}, &AdmobManager::m_nMaxCountMenuWin},
        {"MaxCountMenuLose", std::int64_t{1}, &AdmobManager::m_nMaxCountMenuLose},
    }};
    return keys;
}

// The enumerator's numeric value is the index, so the texts must stay in the order of
// `DependencyStatus`, and a new status needs its text at the same position.
std::string_view NameOf(DependencyStatus status) {
    constexpr std::array<std::string_view, 7> kNames{"available",
                                                     "unavailable: disabled",
                                                     "unavailable: invalid",
                                                     "unavailable: missing",
                                                     "unavailable: no permission",
                                                     "unavailable: updating",
                                                     "unavailable: other"};
    return kNames[static_cast<std::size_t>(status)];
}

}  // namespace

void AdmobManager::StartRemoteValues() {
    if (!services_.remoteConfig) return;
    services_.remoteConfig->CheckDependencies([self = Handle<AdmobManager>(*this)](
                                                  DependencyStatus status) {
        // The answer may arrive after the manager is destroyed; the handle then gives null and the
        // answer is dropped.
        AdmobManager* manager = self.IfLiving();
        if (!manager) return;
        if (status == DependencyStatus::Available) {
            manager->InitializeFirebase();
        } else {
            Log::Error("The remote values and the analytics cannot be used: {}", NameOf(status));
        }
    });
}

void AdmobManager::InitializeFirebase() {
    std::map<std::string, ConfigValue> defaults;
    for (const RemoteConfigKey& entry : RemoteConfigKeys()) {
        // `emplace` keeps the first entry of a repeated key, whereas `DisplayData` would still
        // write to both targets, so keys should stay unique.
        defaults.emplace(entry.key, entry.serviceDefault);
    }
    if (!services_.remoteConfig) return;
    // The fetch is passed on as the follow-up rather than called here, so that it comes after the
    // defaults are set.
    services_.remoteConfig->SetDefaults(defaults, Call(*this, &AdmobManager::FetchDataAsync));
}

void AdmobManager::FetchDataAsync() {
    if (!services_.remoteConfig) return;
    Log::Info("Fetching data...");
    // A cache age of zero: every start asks the server again.
    services_.remoteConfig->Fetch(std::chrono::seconds{0},
                                  [self = Handle<AdmobManager>(*this)](TaskState state) {
                                      if (AdmobManager* manager = self.IfLiving()) {
                                          manager->FetchComplete(state);
                                      }
                                  });
}

// The task's state is merely logged: a canceled task still leads to activation if the service's
// last status is `Success`.
void AdmobManager::FetchComplete(TaskState state) {
    if (state == TaskState::Canceled) {
        Log::Info("Fetch canceled.");
    } else if (state == TaskState::Faulted) {
        Log::Info("Fetch encountered an error.");
    } else if (state == TaskState::Completed) {
        Log::Info("Fetch completed successfully!");
    }

    // The service's own status decides, not the task's; nothing is tried again in this run.
    if (!services_.remoteConfig) return;
    RemoteConfig& config = *services_.remoteConfig;
    switch (config.lastFetchStatus()) {
        case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        case LastFetchStatus::Failure:
            if (config.lastFetchFailureReason() == FetchFailureReason::Throttled) {
                Log::Info("Fetch throttled until {}", config.throttledEndTime());
            } else if (config.lastFetchFailureReason() == FetchFailureReason::Error) {
                Log::Info("Fetch failed for unknown reason");
            }
            break;
        case LastFetchStatus::Success:
            // The fields are filled from the activation's callback, since the fetched values have
            // to be activated before the getters return them.
            config.ActivateFetched(Call(*this, &AdmobManager::DisplayData));
            break;
    }
}

void AdmobManager::DisplayData() {
    if (!services_.remoteConfig) return;
    // Without a living settings record its entries are skipped, but the two advert limits are
    // still read.
    Configure* configure = Configure::instance.IfLiving();
    const RemoteConfig& config = *services_.remoteConfig;
    for (const RemoteConfigKey& entry : RemoteConfigKeys()) {
        const std::string key(entry.key);
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                // The pointer's type is known at compile time, so each instantiation keeps just
                // the branch that fits its field; an ordinary `if` would not compile, as a pointer
                // to a member of one class cannot be applied to the other.
                if constexpr (std::is_same_v<Field, int AdmobManager::*>) {
                    // Read as 64 bits, kept in 32: a value beyond that range wraps.
                    this->*field = static_cast<int>(config.GetLong(key));
                } else if (configure) {
                    auto& value = configure->*field;
                    using Value = std::remove_reference_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, bool>) {
                        value = config.GetBoolean(key);
                    } else if constexpr (std::is_same_v<Value, int>) {
                        // Narrowed like the advert limits: 4294967301, which is 2^32 + 5, would be
                        // stored as 5.
                        value = static_cast<int>(config.GetLong(key));
                    } else {
                        value = config.GetString(key);
                    }
                }
            },
            entry.target);
    }
}

}  // namespace sugarvane
