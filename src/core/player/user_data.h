#pragma once

#include <string>

#include <pugixml.hpp>

#include "core/player/boosters.h"

namespace sugarvane {

/// The Facebook id of a player who has not linked an account.
inline constexpr const char* FB_ID_NONE = "1111111111";

inline constexpr const char* kDefaultPlayerName = "Player_00000";
inline constexpr int kDefaultAvatar = 12;

/// The part of the local player's record that "UserData.xml" holds.
struct UserData : BoosterCounts {
    int iIndex_Id = 0;       ///< The player's number on the account server; 0 without an account.
    std::string strImei_Id;  ///< The device's id.
    std::string m_StrId_Fb = FB_ID_NONE;  ///< Changed through `PlayerUserInfor::set_strId_Fb`.
    std::string strName = kDefaultPlayerName;
    int iLevelActive = 0;  ///< The newest unlocked level, counted from 0.
    int iStar = 0;
    int iCoin = 0;
    int iIndex_Icon = kDefaultAvatar;  ///< A built-in avatar, counted from 1.
    bool bIsCreateOnServer = false;
    bool bIsLoginFacebook = false;

    /// Saved and read back, and nothing more: the live ranks are the player model's.
    int m_iUserLevelRank = 0;
    int m_iUserStarRank = 0;
    int m_iUserCoinRank = 0;

    bool operator==(const UserData&) const = default;
};

/// Stores an id with the flag that goes with it. An empty id is `FB_ID_NONE`.
void StoreFacebookId(UserData& data, std::string id);

void WriteUserData(const UserData& data, pugi::xml_node root);

/// Takes every value that can be read. False when one cannot; that field is left as it was.
bool ReadUserData(pugi::xml_node root, UserData& data);

}  // namespace sugarvane
