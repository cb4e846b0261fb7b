#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sugarvane {

/// A moment, and the time zone in which it was seen.
struct LocalTime {
    std::chrono::sys_time<std::chrono::microseconds> utc;
    std::chrono::minutes offset{0};  ///< How far local time is ahead of UTC.
};

/// Reads ISO 8601, such as "2026-03-01T09:30:00.25+01:00". The fraction, the seconds, or the
/// whole time of day may be left out, and a time without a zone is UTC.
std::optional<LocalTime> ParseIsoTime(std::string_view text);

/// Writes "2026-03-01T09:30:00.2500000+01:00".
std::string FormatIsoTime(const LocalTime& time);

}  // namespace sugarvane
