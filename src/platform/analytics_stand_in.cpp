/*
 * Turns each analytics call into a JSON object and hands it to the shared journal, which adds the
 * service and the time and writes the file.
 */
#include "platform/analytics_stand_in.h"

#include "engine/scene/world.h"
#include "platform/analytics_journal.h"

namespace sugarvane {
namespace {

constexpr const char* kService = "first";

}  // namespace

void AnalyticsStandIn::LogEvent(const std::string& name) {
    world().Shared<AnalyticsJournal>().Append(kService, {{"event", name}});
}

void AnalyticsStandIn::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Made an object explicitly, so that an event with no parameters is written with {} and not
    // null.
    nlohmann::ordered_json named = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) named[key] = value;
    world().Shared<AnalyticsJournal>().Append(kService, {{"event", name}, {"parameters", named}});
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    world().Shared<AnalyticsJournal>().Append(kService, {{"property", name}, {"value", value}});
}

}  // namespace sugarvane
