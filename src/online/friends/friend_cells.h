// The cells of the friends popup's three tabs.
#pragma once

#include "online/player_row.h"

namespace sugarvane {

class FriendsListController;

/// A friend, or a player chosen at random as company, with the place in the list.
class UnitFriendsList final : public Component, public PlayerRow {
public:
    Handle<Text> txRank;

    void SetCellInfor(const PlayerBasicInfor& pUnitInfor, int iRank);
};

/// A recommended player, whom the add button queues for a friend request.
class UnitRecommendList final : public Component, public PlayerRow {
public:
    int m_iID = 0;  ///< The player's account id.
    Handle<FriendsListController> popup;

    void SetCellInfor(const PlayerBasicInfor& pUnitInfor);
    void OnClickBtn_Add();
};

/// A player whose friend request waits; the Ok button accepts it.
class UnitAcceptList final : public Component, public PlayerRow {
public:
    int m_iID = 0;
    Handle<FriendsListController> popup;

    void SetCellInfor(const PlayerBasicInfor& pUnitInfor);
    void OnClickBtn_Ok();
};

}  // namespace sugarvane
