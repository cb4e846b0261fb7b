// The map's small decisions, each on plain values: when to ask for a rating, when the daily
// reward is due, what the version label says.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/local_time.h"

namespace sugarvane {

/// What decides whether the map asks for a rating as it opens.
struct RatingPrompt {
    bool enabled = true;  ///< `bMapScene_Show_MenuRate`
    int model = 1;        ///< `iMapScene_Show_Model`: 1 asks once a run at most.
    bool shownThisRun = false;
    int levelsPlayed = 0;  ///< In this run.
    int everyLevels = 12;  ///< -1 after every level, 0 never, else after each so many.
    int pendingLevel = 0;  ///< The level whose start popup the map is about to open.
    int leastLevel = 20;   ///< No rating is asked for before this level.
};

bool RatingIsDue(const RatingPrompt& prompt);

/// The map's own rate button: from level 6, until the player has rated often enough.
bool RateButtonIsShown(int activeLevel, int rateCount, int mostRateCount);

/// A day or more lies between the last claim and now, either way: a clock put back counts as
/// well as one that moved on. A time that is missing, empty or cannot be read counts as never.
bool DailyRewardIsDue(std::string_view lastRewardTime, const LocalTime& now);

/// "1.0.5-15" reads "Version 1.0.5 - 15"; a version without a build reads "Version 1.0.5".
std::string VersionText(std::string_view version);

}  // namespace sugarvane
