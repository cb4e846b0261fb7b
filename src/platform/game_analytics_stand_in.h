// The second analytics service on a computer: design, progression and advert events go into the
// journal.
#pragma once

#include "services/game_analytics.h"

namespace sugarvane {

/// Writes lines of the service "second" in the `AnalyticsJournal`: "initialize", "customId",
/// "design" with the event's id, "progression" with its status, "parts" and "score", and "ad"
/// with its action, "type", "network" and "placement". It takes `instance` for the run.
class GameAnalyticsStandIn final : public GameAnalytics {
public:
    void OnCreate() override;

    void Initialize() override;
    void SetCustomId(std::string id) override;
    void NewDesignEvent(std::string eventId) override;
    void NewProgressionEvent(ProgressionStatus status, std::string first, std::string second,
                             int score) override;
    void NewProgressionEvent(ProgressionStatus status, std::string first, std::string second,
                             std::string third) override;
    void NewAdEvent(AdAction action, AdType type, std::string network,
                    std::string placement) override;
};

}  // namespace sugarvane
