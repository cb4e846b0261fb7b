// The first analytics service on a computer: events and user properties go into the journal.
#pragma once

#include "engine/scene/component.h"
#include "services/analytics.h"

namespace sugarvane {

/// Writes "event" with its "parameters" in their order, or "property" with its "value", as lines
/// of the service "first" in the `AnalyticsJournal`.
class AnalyticsStandIn final : public Component, public Analytics {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace sugarvane
