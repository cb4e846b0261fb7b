// When the lucky wheel's next free turn is due, by the wall clock.
//
// The time of the last free turn is kept in the preferences as a count of ticks, 100 ns each,
// of the local calendar since the first day of year 1. A free turn is due 24 hours after it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/local_time.h"

namespace sugarvane {

class Preferences;
class World;

namespace FreeTurnClock {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The time of the last free turn, as a decimal count of ticks.
inline constexpr const char* LAST_FREE_TURN_TIME_NAME = "LastFreeTurnTimeTicks";

/// 0 until the map's lucky-spin button has shown its badge for the first time.
inline constexpr const char* FIRST_CHECK_LUCKY = "FIRST_CHECK_LUCKY";

/// Between two free turns.
inline constexpr Ticks kPeriod = std::chrono::hours(24);

/// A video brings the next free turn this much closer.
inline constexpr Ticks kVideoGain = std::chrono::hours(6);

/// The moment on the local calendar.
Ticks LocalTicks(const LocalTime& time);

/// The world's wall clock, on the local calendar.
Ticks Now(const World& world);

/// The stored time of the last free turn. Empty when it is missing, or cannot be read: not a
/// whole number of ticks within the calendar.
std::optional<Ticks> ReadStamp(const Preferences& preferences);
void WriteStamp(Preferences& preferences, Ticks stamp);

/// A free turn is due once nothing remains, however much time that is: after the clock has
/// been set back, more than a day may remain.
inline bool IsDue(Ticks remaining) {
    return remaining <= Ticks::zero();
}

/// "  Ready!" when due, otherwise two spaces and the hours, minutes and seconds parts of what
/// remains, "  05:04:03"; whole days are not shown.
std::string CountdownText(Ticks remaining);

}  // namespace FreeTurnClock
}  // namespace sugarvane
