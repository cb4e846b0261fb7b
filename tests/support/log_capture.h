#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace sugarvane {

/// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::Redirect([this](Log::Level level, std::string_view message) {
            if (level != Log::Level::Info) complaints.emplace_back(message);
        });
    }

    ~LogCapture() { Log::Redirect({}); }

    std::vector<std::string> complaints;
};

}  // namespace sugarvane
