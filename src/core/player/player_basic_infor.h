#pragma once

#include <string>
#include <vector>

#include "core/player/user_data.h"
#include "engine/ports/picture.h"

namespace sugarvane {

/// A player as the account server describes one: a friend, an entry of a list, or the server's
/// copy of the local player. It is never saved. ("Infor" is information; "Avata", avatar.)
struct PlayerBasicInfor {
    int iIndex_Id = 0;
    std::string strId_Fb = FB_ID_NONE;  ///< In some lists it is empty instead.
    std::string strName = kDefaultPlayerName;
    int iLevelActive = 0;
    int iStar = 0;
    int iCoin = 50;
    int iIndex_Icon = kDefaultAvatar;
    std::string strBoosterValue{};
    Sprite spriteAvata{};

    /// Best scores by level number, so the first holds nothing. A level without one has 0 for a
    /// friend, and `kNoScore` for a player who was chosen at random.
    std::vector<int> arrLevelScore{};

    static constexpr int kNoScore = -1;
};

}  // namespace sugarvane
