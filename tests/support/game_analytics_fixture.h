// The second analytics service, as a test sees it.
#pragma once

#include <string>
#include <vector>

#include "services/game_analytics.h"

namespace sugarvane {

/// Keeps the design events, and the placements of the advert events, in the order in which
/// they were sent.
class FakeGameAnalytics final : public GameAnalytics {
public:
    std::vector<std::string> designs;
    std::vector<std::string> placements;

    void Initialize() override {}
    void SetCustomId(std::string) override {}
    void NewDesignEvent(std::string eventId) override { designs.push_back(std::move(eventId)); }
    void NewProgressionEvent(ProgressionStatus, std::string, std::string, int) override {}
    void NewProgressionEvent(ProgressionStatus, std::string, std::string, std::string) override {}
    void NewAdEvent(AdAction, AdType, std::string, std::string placement) override {
        placements.push_back(std::move(placement));
    }
};

}  // namespace sugarvane
