/*
 * Sets up the account client and holds the helpers its requests share. OnCreate claims the single
 * instance and builds the endpoint URLs; OnStart then connects to the signals of the player model
 * and loads the saved player, which decides the first requests. Post puts the keycode ahead of a
 * request's own fields and hands back the exchange for the routine to wait on.
 */
#include "online/server_game_controller.h"

#include <fmt/format.h>

#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/saves/base64.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {

void ServerGameController::OnCreate() {
    if (!BecomeTheOnly(Instance, *this)) return;
    // Each row pairs a member with its path, and the loop below fills the members through these
    // pointers. A new endpoint needs a row here, or its URL stays empty.
    const std::pair<std::string ServerGameController::*, std::string_view> endpoints[]{
        {&ServerGameController::strURL_CreateUser, "/CreateUser.php"},
        {&ServerGameController::strURL_UpdateUserInfor, "/UpdateUserInfor.php"},
        {&ServerGameController::strURL_GetTop10_Week, "/GetTop10Week.php"},
        {&ServerGameController::strURL_GetTop10_AllTime, "/GetTop10AllTime.php"},
        {&ServerGameController::strURL_GetUserInforFromServer, "/GetUserInforFromServer.php"},
        {&ServerGameController::strURL_SendRequestFriendFromListIDAndReload,
         "/SendRequestFriendFromListIDAndReload.php"},
        {&ServerGameController::strURL_SendRequestFriendByID, "/SendRequestFriendByID.php"},
        {&ServerGameController::strURL_SendAcceptFriendFromID, "/SendAcceptFriendFromID.php"},
        {&ServerGameController::strURL_AddFriendNowByQRCode, "/AddFriendNowByQRCode.php"},
        {&ServerGameController::strURL_PushLevelsComplete, "/PushLevelComplete.php"},
        {&ServerGameController::strURL_PushLevelsNotSynch, "/PushLevelToSynch.php"},
        {&ServerGameController::strURL_UpdateFbIdAndSynch, "/UpdateFacebookInfor.php"},
        {&ServerGameController::strURL_UserChooseDataToUpdateFb, "/UserChooseDataToUpdateFb.php"},
    };
    for (const auto& [field, path] : endpoints) this->*field = Url(path);
}

void ServerGameController::OnStart() {
    // A better result goes to the server at once, and so does a change of the Facebook link.
    if (GameData* data = GameData::instance.IfLiving()) {
        data->onBetterResult.Connect(*this, &ServerGameController::SVF_PushLevelsComplete);
    }
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        model->pMe->onFacebookLinkChanged.Connect(
            *this, &ServerGameController::SVF_UpdateUserInfor_FbIdAndSynch);
    }
    // Comes last, so that a signal raised while the player is being loaded already finds its
    // listeners.
    InitAccount();
}

std::string ServerGameController::Url(std::string_view endpoint) const {
    // Every trailing slash is dropped, so the format below supplies exactly one: "host//" with
    // "/CreateUser.php" gives "host/Lanternfold/CreateUser.php". The endpoint brings its own
    // leading slash.
    std::string_view server = world().http().server();
    while (server.ends_with('/')) server.remove_suffix(1);
    return fmt::format("{}/{}{}", server, strGameDirectory, endpoint);
}

std::string ServerGameController::GetKeycode() const {
    const Configure* settings = Configure::instance.IfLiving();
    // A package id "ab" encodes to "YWI=" and is returned as "YWI".
    std::string keycode = Base64Encode(settings ? settings->strPackageID_AND : "");
    while (keycode.ends_with('=')) keycode.pop_back();
    return keycode;
}

std::string ServerGameController::Base64Encode(std::string_view plainText) {
    return Base64::Encode(std::string(plainText));
}

void ServerGameController::addLogDirect(std::string_view strAdd) {
    // Counted up first, so entries are numbered from 1: the first reads "--->1. text ".
    ++iCountAddStr;
    strLogDirect += fmt::format("--->{}. {} ", iCountAddStr, strAdd);
}

bool ServerGameController::IsReachable() const {
    return world().http().IsReachable();
}

HttpExchange ServerGameController::Post(const std::string& url, HttpForm fields) {
    HttpForm form{{Configure::strField_KEYCODE, GetKeycode()}};
    // `fields` is this function's own copy, so its strings can be moved; their order is kept
    // behind the keycode.
    form.insert(form.end(), std::make_move_iterator(fields.begin()),
                std::make_move_iterator(fields.end()));
    return world().http().Post(url, form);
}

bool ServerGameController::OnHomeScene() const {
    // A substring is enough, so a scene name with a folder or an extension around it matches too.
    return world().sceneName().find("1.HomeScene") != std::string::npos;
}

void ServerGameController::InitAccount() {
    // Requires a living player model, as the handle is followed without a check.
    ClientGameController& model = *ClientGameController::Instance;
    PlayerUserInfor& me = *model.pMe;
    // Without saved progress, both branches end at the return below: online the server is asked to
    // create the player, offline the model fills in the player and the result is saved on the
    // device.
    if (!me.HasSavedProgress()) {
        if (IsReachable()) {
            // Every level reads as unplayed until the server has said who this player is.
            me.EnsureLevelArrays();
            model.SET_AvatarFor_Me();
            SVF_CreateUser_SaveToXML();
        } else {
            model.SetPlayerInfor_Me_FromJson();
            me.save_AllData_pMe();
        }
        return;
    }

    Log::Info("--------------------> Call from here 2");
    // Loaded before the network is checked, so a player who is offline still gets the saved
    // progress. The flag tested below has to be read after this.
    me.readUserDataAndLevel();
    if (!IsReachable()) return;
    // A player whose flag says there is no account yet gets a create that also pushes the levels.
    // The fetch and the push below are for an account that already exists.
    if (!me.bIsCreateOnServer) return SVF_CreateUser_PushLevelData();
    SVF_GetUserInforFromServer();
    // Does not wait for the reply to the fetch above; each routine waits for its own exchange.
    if (model.GET_pMeJsonLevelsNotSynch()) SVF_PushLevelsNotSynch();
}

}  // namespace sugarvane
