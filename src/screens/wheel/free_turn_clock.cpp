/*
 * Turns the wall clock into tick counts, keeps the last free turn's tick in the preferences as
 * decimal text, and words the time that is left. `Now` goes through `LocalTicks`, so stamps and
 * the present share one local scale and can be subtracted. A stamp from `ReadStamp` lies within
 * the calendar, so adding `kPeriod` to it cannot overflow 64 bits.
 */
#include "screens/wheel/free_turn_clock.h"

#include <fmt/core.h>

#include "engine/base/parse_number.h"
#include "engine/data/preferences.h"
#include "engine/ports/clock.h"
#include "engine/scene/world.h"

namespace sugarvane::FreeTurnClock {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / January / 1;

/// The last tick of the last day of year 9999, which the calendar ends with.
constexpr Ticks kLastTick = sys_days(year(10000) / January / 1) - kFirstDay - Ticks(1);

}  // namespace

Ticks LocalTicks(const LocalTime& time) {
    return duration_cast<Ticks>(time.utc + time.offset - kFirstDay);
}

Ticks Now(const World& world) {
    return LocalTicks(world.clock().Now());
}

std::optional<Ticks> ReadStamp(const Preferences& preferences) {
    const std::string text = preferences.GetString(LAST_FREE_TURN_TIME_NAME);
    const std::optional<std::int64_t> count = ParseNumber<std::int64_t>(text);
    if (!count || *count < 0 || *count > kLastTick.count()) return {};
    return Ticks(*count);
}

void WriteStamp(Preferences& preferences, Ticks stamp) {
    preferences.SetString(LAST_FREE_TURN_TIME_NAME, std::to_string(stamp.count()));
}

std::string CountdownText(Ticks remaining) {
    if (IsDue(remaining)) return "  Ready!";
    // Whole days drop out: 29 hours left read as 05:00:00. Half a second reads as 00:00:00 and is
    // not due yet.
    const auto hoursPart = duration_cast<hours>(remaining).count() % 24;
    const auto minutesPart = duration_cast<minutes>(remaining).count() % 60;
    const auto secondsPart = duration_cast<seconds>(remaining).count() % 60;
    return fmt::format("  {:02}:{:02}:{:02}", hoursPart, minutesPart, secondsPart);
}

}  // namespace sugarvane::FreeTurnClock
