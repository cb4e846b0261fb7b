// The eight boosters as the shop sees them: what each costs, where its purchase popup lies, how
// many a player owns, and how it is named and drawn.
#pragma once

#include "board/level_types.h"
#include "core/player/boosters.h"
#include "core/settings/tuning.h"

namespace sugarvane {

struct BoosterKind {
    BOOSTER_TYPE type;
    int Tuning::*cost1;  ///< The price of the first package, in coins.
    int Tuning::*cost2;
    const char* popup;  ///< The purchase popup's template.
    const char* word;   ///< The kind in the analytics events of a purchase.
    int BoosterCounts::*count;
    const char* name;
    const char* line;  ///< What it does, in a few words.
    const char* art;   ///< Its picture, under "art/".
};

/// Null for `NONE` and for a number that names no booster.
const BoosterKind* KindOf(BOOSTER_TYPE type);

/// The five that are armed during a level, 1 to 5; the other three start one.
bool IsInLevelBooster(BOOSTER_TYPE type);

}  // namespace sugarvane
