// The second analytics service: design and progression events from the screens.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

enum class ProgressionStatus { Complete, Fail };

/// What happened to an advert, and what kind it was.
enum class AdAction { RewardReceived };
enum class AdType { Video };

/// Until an analytics service stands behind it, `instance` is null and nothing is reported.
class GameAnalytics : public Component {
public:
    static inline thread_local Handle<GameAnalytics> instance;

    virtual void Initialize() = 0;
    virtual void SetCustomId(std::string id) = 0;

    /// One id, its parts separated by ":".
    virtual void NewDesignEvent(std::string eventId) = 0;

    virtual void NewProgressionEvent(ProgressionStatus status, std::string first,
                                     std::string second, int score) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, std::string first,
                                     std::string second, std::string third) = 0;

    /// `network` names the advert's offer; `placement` says where and what it paid.
    virtual void NewAdEvent(AdAction action, AdType type, std::string network,
                            std::string placement) = 0;

    /// Sends a design event when a service is there.
    static void Design(std::string eventId);
};

}  // namespace sugarvane
