/*
 * Forwards a design event to the living instance, or drops it.
 */
#include "services/game_analytics.h"

namespace sugarvane {

void GameAnalytics::Design(std::string eventId) {
    if (GameAnalytics* analytics = instance.IfLiving())
        analytics->NewDesignEvent(std::move(eventId));
}

}  // namespace sugarvane
