// The first analytics service: events with named text parameters, and user properties.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sugarvane {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace sugarvane
