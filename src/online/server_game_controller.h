// The account server's client: the player's account, the backup of the progress, friends,
// rankings and the Facebook link.
//
// Every request is a form posted to "<server>/Lanternfold/<Endpoint>.php" whose first field is
// the game's keycode. `SVF_X` starts request X when the network can be reached and does nothing
// otherwise: no queue, no retry. Its routine `IE_SVF_X` builds the form, waits for its own
// exchange, and reads the reply into the player model only after it has checked the whole of it.
// A failed exchange changes nothing.
//
// The requests live in three files: the account and its levels (account_sync.cpp), the Facebook
// link and the cloud choice (facebook_link.cpp), and friends, rankings and the profile
// (social_requests.cpp).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/signal.h"
#include "engine/ports/http.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sugarvane {

/// The whole texts by which the account server answers some requests.
namespace ServerResultCode {
inline constexpr std::string_view kNoAccount = "404";  ///< A create request made no account.
inline constexpr std::string_view kStored = "5011";    ///< An update or a level was stored.
inline constexpr std::string_view kFacebookRemoved = "5011.0";
inline constexpr std::string_view kFacebookAdded = "5011.1";
inline constexpr std::string_view kFacebookTaken = "5011.2";  ///< Another account has progress.
}  // namespace ServerResultCode

/// The client of the account server, for the whole run, so that a request outlives the screen
/// that started it. It needs the player model and `GameData` before it.
class ServerGameController final : public Component {
public:
    static inline thread_local Handle<ServerGameController> Instance;

    /// The path segment that selects this game's data on the server.
    static constexpr std::string_view strGameDirectory = "Lanternfold";

    std::string strURL_CreateUser, strURL_UpdateUserInfor, strURL_GetTop10_Week,
        strURL_GetTop10_AllTime, strURL_GetUserInforFromServer,
        strURL_SendRequestFriendFromListIDAndReload, strURL_SendRequestFriendByID,
        strURL_SendAcceptFriendFromID, strURL_AddFriendNowByQRCode, strURL_PushLevelsComplete,
        strURL_PushLevelsNotSynch, strURL_UpdateFbIdAndSynch, strURL_UserChooseDataToUpdateFb;

    /// The exchange of the request started last (the level push keeps its own).
    HttpExchange wwwServerGame;

    /// A name or an avatar has changed since the profile was last sent.
    bool isUpdateUserInfor = false;

    /// What was asked of the server in this run, for the feedback mail. Never saved.
    std::string strLogDirect;
    int iCountAddStr = 0;

    /// The server has linked the Facebook account, or stored the player's choice, and the home
    /// screen may say so. Raised only while the home screen is the scene.
    Signal<> onShowNotification;

    /// Another account has progress for this Facebook id; the player chooses between the two.
    /// Raised only while the home screen is the scene.
    Signal<> onShowConflict;

    /// Friends have been added to the player model; an open friends list shows them.
    Signal<> onFriendsChanged;

    /// The server's answer to a friend request by id, in words, for an open friends list.
    Signal<std::string> onFriendRequestAnswered;

    void OnCreate() override;
    void OnStart() override;

    /// Base64 of the package id, without its padding.
    std::string GetKeycode() const;
    /// Base64 of the text, padding and all.
    static std::string Base64Encode(std::string_view plainText);
    void addLogDirect(std::string_view strAdd);

    // ---- The account and its levels.

    void SVF_CreateUser_SaveToXML();
    void SVF_CreateUser_PushLevelData();
    void SVF_GetUserInforFromServer();
    void SVF_PushLevelsComplete(int ilevels, int iScore);
    void SVF_PushLevelsNotSynch();
    void SVF_UpdateUserInfor_AllInforUser();
    void SVF_UpdateUserInfor_LevelStar();

    /// Takes a save of the game's first, unciphered version from the preference store, once.
    bool CheckAndConvertOldJsonDataToXmlData();
    Routine IERequestServerConvert();

    // ---- The Facebook link and the choice between two progresses.

    void SVF_UpdateUserInfor_FbIdAndSynch();
    void SVF_UserChooseDataToUpdateFb_KeepLocal();
    void SVF_UserChooseDataToUpdateFb_UseCloud();

    // ---- Friends, rankings and the profile.

    /// Sends the requests to the recommended players that were chosen, if any.
    void SVF_SendRequestFriendFromListAndReload();
    void SVF_SendAcceptFriendFromID(int iFriendIndexId);
    void SVF_SendRequestFriendByID(int iFriend_index_id);

    /// Either action may be empty. Neither runs while the network cannot be reached.
    void SVF_GetTop10WeekFromServer(std::function<void()> actSuccessLoad,
                                    std::function<void()> actFaileLoad);
    void SVF_GetTopAllTimeFromServer(std::function<void()> actSuccessLoad,
                                     std::function<void()> actFaileLoad);

    /// Sends the name and avatar when `isUpdateUserInfor` is set.
    void SVF_UpdateUserInfor_NameAndIcon();

private:
    /// The one place where the saved player is loaded.
    void InitAccount();

    bool IsReachable() const;

    /// After a create: a Facebook login made while it was under way reaches the new account.
    void LinkFacebookIfServerLacksIt(const nlohmann::json& createReply);
    std::string Url(std::string_view endpoint) const;

    /// Starts a post whose form begins with the keycode; `fields` follow it.
    HttpExchange Post(const std::string& url, HttpForm fields);

    Routine IE_SVF_CreateUser_SaveToXML();
    Routine IE_SVF_CreateUser_PushLevelData();
    Routine IE_SVF_GetUserInforFromServer();
    Routine IE_SVF_PushLevelsComplete(int ilevels, int iScore);
    Routine IE_SVF_PushLevelsNotSynch();
    Routine IE_SVF_UpdateUserInfor_AllInforUser();
    Routine IE_SVF_UpdateUserInfor_LevelStar();
    Routine IE_SVF_UpdateUserInfor_FbIdAndSynch();
    Routine IE_SVF_UserChooseDataToUpdateFb(bool useCloud);
    Routine IE_SVF_SendRequestFriendFromListAndReload();
    Routine IE_SVF_SendAcceptFriendFromID(int iFriendIndexId);
    Routine IE_SVF_SendRequestFriendByID(int iFriend_index_id);
    Routine IE_SVF_GetTop(bool allTime, std::function<void()> actSuccessLoad,
                          std::function<void()> actFaileLoad);
    Routine IE_SVF_UpdateUserInfor_NameAndIcon();

    /// True while the home screen is the scene.
    bool OnHomeScene() const;
};

}  // namespace sugarvane
