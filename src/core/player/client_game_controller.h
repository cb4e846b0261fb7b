#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/player/player_basic_infor.h"
#include "core/player/player_user_infor.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// The player model of the whole run: the local player, what the account server has told of
/// other players, and the sums that several screens share. It needs `Configure` before it.
class ClientGameController final : public Component {
public:
    using Players = std::vector<PlayerBasicInfor>;

    static inline thread_local Handle<ClientGameController> Instance;

    /// The local player's picture has changed.
    static inline thread_local Signal<> OnChangeAvatar;

    /// The local player. The saved one is loaded into it when the account client starts.
    std::unique_ptr<PlayerUserInfor> pMe;

    /// The server's copy of the local player, while there is a choice between the two.
    std::optional<PlayerBasicInfor> pServerDataUser;

    Players pList_UserFriends;
    Players pList_UserFriends_5RandomActive;  ///< Company for a player who has no friends.
    Players pList_UserRecommend;
    Players pList_UserWaitForAccept;  ///< Their requests wait for the player's answer.
    Players pList_UserTop10Level_Day, pList_UserTop10Star_Day, pList_UserTop10Coin_Day;
    Players pList_UserTop10Level_Week, pList_UserTop10Star_Week, pList_UserTop10Coin_Week;
    Players pList_UserTop10Level_AllTime, pList_UserTop10Star_AllTime, pList_UserTop10Coin_AllTime;
    Players pList_UserAddFriends;  ///< Recommended players who are to be sent a request.

    /// The player's places: today, this week, and of all time.
    int m_iUserLevelRank = 0, m_iUserStarRank = 0, m_iUserCoinRank = 0;
    int m_iUserLevelRank_Week = 0, m_iUserStarRank_Week = 0, m_iUserCoinRank_Week = 0;
    int m_iUserLevelRank_AllTime = 0, m_iUserStarRank_AllTime = 0, m_iUserCoinRank_AllTime = 0;

    /// The built-in avatars. Number n is element n - 1.
    std::vector<Sprite> arrSpriteAvatarOffline;

    /// Asks for the picture of a Facebook id. Whoever has it hands it over, then or later.
    Signal<const std::string&, const std::function<void(Sprite)>&> onFacebookPictureWanted;

    /// A friend request has been taken off the list; the map's badge counts them again.
    Signal<> onWaitAcceptChanged;

    void OnCreate() override;

    /// Starts over with a new player and empty lists, and rewrites the device's settings file.
    void InitValue();

    /// Without an account server's reply: every level unplayed, and the built-in avatar.
    void SetPlayerInfor_Me_FromJson();

    // ---- The account server's replies (account_replies.cpp). Each reads the whole reply
    // before it changes anything, and a reply that is not what it should be changes nothing.
    // Nothing here saves, unless it says so.

    /// The player's own account, from a create reply. False, and nothing changed, when the
    /// reply holds no account (no positive "index_id").
    bool SetPlayerInfor_Me_FromJson(const nlohmann::json& pData);

    /// Friends, requests, recommendations, today's tops and the player's places; then saves.
    void SetPlayerInfor_All_FromJson(const nlohmann::json& pData);

    void ProgressData_Top10Week_FromJson(const nlohmann::json& pData);
    void ProgressData_Top10AllTime_FromJson(const nlohmann::json& pData);
    void SetPlayerInfor_FriendsList_FromJson(const nlohmann::json& pData);
    void AddAFriendToList(const nlohmann::json& pData);

    /// The reply of a sent friend request: the recommendations and the waiting requests anew.
    void SetPlayerInfor_RecommendAndWait_FromJson(const nlohmann::json& pData);

    /// The other account's progress, for the choice. False, and nothing changed, without one.
    bool SetPlayerInfor_ServerDataUser_FromJson(const nlohmann::json& pData);

    /// The record as JSON text under "JsonPlayerInforMe".
    void SavePlayerInfor2Client_DataMe();

    /// The levels whose best score the server has not confirmed, as the server reads them;
    /// nothing when there are none.
    std::optional<std::string> GET_pMeJsonLevelsNotSynch() const;

    /// Marks the levels of a text such as "3,7" as known to the server, and saves.
    void SET_pMeLevelSynchedFromString(std::string_view strValue);

    /// The cloud's progress replaces the device's, which is saved. The name, avatar and ids stay.
    void UserChooseUseCloud();

    // ---- The player's picture.

    /// The built-in avatar of the player's number. A number without one changes nothing.
    void SET_AvatarFor_Me();

    void changeAvataPMe(Sprite picture);
    void LoadAvataSprite_pMe_fb();

    // ---- Stars, ranks and worlds.

    /// The stars that a score earns on level `slot` + 1; none if that level's file does not say.
    std::uint8_t LoadLevelScoreStar(int slot, int score) const;

    /// Of the levels up to the active one.
    int GetTotalStar() const;

    /// The player's place on a level among friends, from 1; 0 without a score. The player wins
    /// a tie.
    int getRankMeOnLevel(int level);

    /// Brings the player's own entries in today's top lists up to date, where they stand.
    void UPDATE_pMeRankIfExist();

    /// Makes the world of the active level the one that the map opens on.
    void CheckLevelAtWorld() const;

    std::string GetMeIndexID() const { return std::to_string(pMe->iIndex_Id); }

    // ---- Friends.

    int GET_NumberWaitForAccept() const { return int(pList_UserWaitForAccept.size()); }

    /// Moves that player to `pList_UserAddFriends`.
    void RemoveUserFromListRecommend(int indexId);
    void RemoveUserFromListWaitAccept(int indexId);

    // ---- Scores as a text: "1200,0,950". A part that is no integer gives nothing.

    static std::string ArrayLevel2String(const std::vector<int>& scores);
    static std::optional<std::vector<int>> StringLevel2Array(std::string_view text);

    /// Leaves out the first.
    static std::optional<std::vector<int>> StringLevel2Array_ForMoreMax(std::string_view text);
    static int CountElementOfStringArr(std::string_view text);

private:
    std::vector<int> listRank;
};

}  // namespace sugarvane
