/*
 * One constant table ties each booster to its two prices, its popup template, its stock field and
 * its wording, and two small functions answer questions about a booster's number. Prices and stock
 * are pointers to members, so the table holds no amounts: a caller applies them to `Configure` or
 * hands them to `GameData`. A row is found by its position, so the rows must keep the numbering of
 * `BOOSTER_TYPE`, or one booster would be sold under another's name.
 */
#include "screens/level_start/booster_kinds.h"

#include <array>

#include "screens/map/map_popups.h"
#include "screens/play/play_scene.h"

namespace sugarvane {
namespace {

using enum BOOSTER_TYPE;

/// In the order of `BOOSTER_TYPE`, from 1.
constexpr std::array<BoosterKind, 8> kKinds{{
    {SINGLE_BREAKER, &Tuning::singleBreakerCost1, &Tuning::singleBreakerCost2,
     PlayPopups::kSingleBooster, "SingleBreaker", &BoosterCounts::singleBreaker, "Hammer",
     "Smashes any one piece.", "icons/hammer"},
    {COLUMN_BREAKER, &Tuning::columnBreakerCost1, &Tuning::columnBreakerCost2,
     PlayPopups::kColumnBooster, "ColumnBreaker", &BoosterCounts::columnBreaker, "Column Breaker",
     "Clears a whole column.", "icons/column_booster"},
    {ROW_BREAKER, &Tuning::rowBreakerCost1, &Tuning::rowBreakerCost2, PlayPopups::kRowBooster,
     "RowBreaker", &BoosterCounts::rowBreaker, "Row Breaker", "Clears a whole row.",
     "icons/row_booster"},
    {RAINBOW_BREAKER, &Tuning::rainbowBreakerCost1, &Tuning::rainbowBreakerCost2,
     PlayPopups::kRainbowBooster, "RainbowBreaker", &BoosterCounts::rainbowBreaker, "Rainbow",
     "Clears every cookie of one colour.", "icons/rainbow_booster"},
    {OVEN_BREAKER, &Tuning::ovenBreakerCost1, &Tuning::ovenBreakerCost2, PlayPopups::kOvenBooster,
     "OvenBreaker", &BoosterCounts::ovenBreaker, "Oven Mitt", "Swaps any two pieces.",
     "icons/oven_booster"},
    {BEGIN_FIVE_MOVES, &Tuning::beginFiveMovesCost1, &Tuning::beginFiveMovesCost2,
     MapPopups::kBeginBooster1, "BeginFiveMoves", &BoosterCounts::beginFiveMoves, "Extra Moves",
     "More moves from the very start.", "play/moves_badge"},
    {BEGIN_RAINBOW_BREAKER, &Tuning::beginRainbowCost1, &Tuning::beginRainbowCost2,
     MapPopups::kBeginBooster2, "BeginRainbowBreaker", &BoosterCounts::beginRainbow,
     "Rainbow Start", "A rainbow waits on the board as the level begins.", "board/rainbow"},
    {BEGIN_BOMB_BREAKER, &Tuning::beginBombBreakerCost1, &Tuning::beginBombBreakerCost2,
     MapPopups::kBeginBooster3, "BeginBombBreaker", &BoosterCounts::beginBombBreaker, "Bomb Start",
     "A bomb waits on the board as the level begins.", "board/generic_bomb_breaker"},
}};

}  // namespace

// Row N lies at index N - 1, so number 5 gives `kKinds[4]`, the oven mitt, while 0 and 9 give
// null.
const BoosterKind* KindOf(BOOSTER_TYPE type) {
    const int number = static_cast<int>(type);
    return number >= 1 && number <= static_cast<int>(kKinds.size()) ? &kKinds[number - 1] : nullptr;
}

// Compares the numbers as a range, so the five must stay next to each other: 5 is true, 6
// (`BEGIN_FIVE_MOVES`) is false.
bool IsInLevelBooster(BOOSTER_TYPE type) {
    return type >= SINGLE_BREAKER && type <= OVEN_BREAKER;
}

}  // namespace sugarvane
