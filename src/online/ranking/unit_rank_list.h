// A row of the ranking popup: the place, with a medal for the first three, and the player.
#pragma once

#include <array>

#include "online/player_row.h"

namespace sugarvane {

class UnitRankList final : public Component, public PlayerRow {
public:
    Handle<Text> txRank;
    Handle<Image> ImgRank;
    std::array<Sprite, 3> pArrSpriteRank;  ///< The medals of places 1, 2 and 3.
    int m_iID = 0;                         ///< The shown player's account id.

    /// A place of 0 is the player's own row without a place yet.
    void SetUnitInfor(const PlayerFacts& player, int iIndexTop);
};

}  // namespace sugarvane
