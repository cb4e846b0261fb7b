// What each sector of the lucky wheel gives.
#pragma once

#include <array>
#include <string_view>

namespace sugarvane {

/// The awards of the lucky wheel: coins, or boosters of one kind.
enum class LUCKY_SPIN_REWARDS {
    FIVE_COINS_REWARD,
    TEN_COINS_REWARD,
    TWENTY_COINS_REWARD,
    THIRTY_COINS_REWARD,
    SINGLE_BREAKER_REWARD,
    ROW_BREAKER_REWARD,
    COL_BREAKER_REWARD,
    RAINBOW_BREAKER_REWARD,
    OVEN_BREAKER_REWARD,
    BEGIN_FIVE_MOVE_REWARD,
    BEGIN_RAINBOW_REWARD,
    BEGIN_BOMB_BREAKER_REWARD,
};

struct LuckySpinAward {
    int coins;  ///< 0 for a booster award.

    /// The booster's place in `kBoosterCountFields`, and in the wheel's award pictures after the
    /// coin at 0; -1 for coins.
    int booster;

    std::string_view art;  ///< The picture, under "art/".
};

/// In the order of `LUCKY_SPIN_REWARDS`.
inline constexpr std::array<LuckySpinAward, 12> kLuckySpinAwards{{
    {5, -1, "icons/coin"},
    {10, -1, "icons/coin"},
    {20, -1, "icons/coin"},
    {30, -1, "icons/coin"},
    {0, 0, "icons/hammer"},
    {0, 1, "icons/row_booster"},
    {0, 2, "icons/column_booster"},
    {0, 3, "icons/rainbow_booster"},
    {0, 4, "icons/oven_booster"},
    {0, 5, "wheel/five_moves"},
    {0, 6, "board/rainbow"},
    {0, 7, "board/cookie_5_bomb"},
}};

inline const LuckySpinAward& AwardOf(LUCKY_SPIN_REWARDS reward) {
    return kLuckySpinAwards[static_cast<std::size_t>(reward)];
}

/// The award's picture among the wheel's `awardImage`: the coin at 0, then the eight boosters.
inline int AwardImageIndex(LUCKY_SPIN_REWARDS reward) {
    return AwardOf(reward).booster + 1;
}

}  // namespace sugarvane
