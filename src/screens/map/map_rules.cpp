/*
 * Keeps no state: each function works from its arguments, and the map's controller gathers the
 * settings, counts and clock for them.
 */
#include "screens/map/map_rules.h"

#include <chrono>
#include <cmath>

namespace sugarvane {

bool RatingIsDue(const RatingPrompt& prompt) {
    if (!prompt.enabled || (prompt.model == 1 && prompt.shownThisRun)) return false;
    // The zero test has to come before the remainder below, which would divide by zero.
    if (prompt.levelsPlayed <= 0 || prompt.everyLevels == 0) return false;
    const bool fits = prompt.everyLevels == -1 || prompt.levelsPlayed % prompt.everyLevels == 0;
    return fits && prompt.pendingLevel >= prompt.leastLevel;
}

bool RateButtonIsShown(int activeLevel, int rateCount, int mostRateCount) {
    return activeLevel >= 6 && rateCount < 2 * mostRateCount;
}

bool DailyRewardIsDue(std::string_view lastRewardTime, const LocalTime& now) {
    const std::optional<LocalTime> last = ParseIsoTime(lastRewardTime);
    if (!last) return true;
    const double hours =
        std::chrono::duration<double, std::ratio<3600>>(now.utc - last->utc).count();
    // Whole days, cut and not rounded: 47 hours count as 1 and 23.9 as 0.
    return std::trunc(std::abs(hours) / 24) >= 1;
}

std::string VersionText(std::string_view version) {
    const std::size_t first = version.find('-');
    std::string text = "Version " + std::string(version.substr(0, first));
    if (first == std::string_view::npos) return text;
    // Only the second part is kept: "1.0.5-15-b" also reads "Version 1.0.5 - 15".
    const std::string_view rest = version.substr(first + 1);
    return text + " - " + std::string(rest.substr(0, rest.find('-')));
}

}  // namespace sugarvane
