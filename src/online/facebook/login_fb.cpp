/*
 * Runs a login from a button press to the player's record. The press asks the service for a login,
 * its answer leads to a request for the user's id and first name, and that reply fills the
 * preferences, the record and the server's link. Both replies arrive later through a handle to
 * this component, so they are dropped once it is gone. The service is looked up anew at each step.
 */
#include "online/facebook/login_fb.h"

#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/player/player_user_infor.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "online/facebook/facebook_controller.h"
#include "online/facebook/fb_graph.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

// Null when no controller is living, so callers test it before use. The pointer is fetched for
// each call and not stored.
FacebookService* Service() {
    const FacebookController* session = FacebookController::Instance.IfLiving();
    return session ? &session->service() : nullptr;
}

// The value under the key, only when it is JSON text: an id sent as "42" is returned, while the
// number 42 or a missing key gives nothing.
std::optional<std::string> TextIn(const nlohmann::json& reply, const char* key) {
    if (!reply.contains(key) || !reply[key].is_string()) return {};
    return reply[key].get<std::string>();
}

}  // namespace

void LoginFB::OnCreate() {
    Preferences& preferences = world().preferences();
    // Sets the coins to 0 once. The flag becomes 1 in the same save, so later creations leave the
    // stored coins alone.
    if (preferences.GetInt("firstCoins") == 0) {
        preferences.SetInt("coins", 0);
        preferences.SetInt("firstCoins", 1);
        preferences.Save();
    }
    const FacebookService* service = Service();
    if (service && service->IsLoggedIn()) {
        HideButton();
        Log::Info("fb logined");
        if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
            model->LoadAvataSprite_pMe_fb();
        }
    } else {
        Log::Info("fb not logined");
    }
}

void LoginFB::LoginFacebook() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
    FacebookService* service = Service();
    if (!service) return;
    service->LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                      [self = Handle(*this)](const FacebookLoginResult& result) {
                                          if (LoginFB* living = self.IfLiving())
                                              living->AuthCallback(result);
                                      });
}

// The result is not read: whether the service now has a session decides. A cancelled login, a
// failed one and a missing controller all end in the same early return, with the button still
// showing.
void LoginFB::AuthCallback(const FacebookLoginResult& /*result*/) {
    FacebookService* service = Service();
    const bool loggedIn = service && service->IsLoggedIn();
    Log::Info("Facebook logged in: {}", loggedIn);
    if (!loggedIn) {
        Log::Info("User cancelled login");
        return;
    }
    // Handlers never run inside the call that gave them, so the id and the login flag below are
    // stored before HandleUserInfor can run.
    service->GraphGet("/me?fields=id,first_name,picture.width(128).height(128)",
                      [self = Handle(*this)](const FacebookGraphResult& result) {
                          if (LoginFB* living = self.IfLiving()) living->HandleUserInfor(result);
                      });
    userID = service->AccessTokenUserId().value_or("");
    Preferences& preferences = world().preferences();
    preferences.SetString("userID", userID);
    preferences.SetInt("loginfb", 1);
    preferences.Save();
    HideButton();
}

void LoginFB::HandleUserInfor(const FacebookGraphResult& result) {
    if (!result.error.empty()) {
        Log::Info("error");
        return;
    }
    if (result.rawResult.empty()) {
        Log::Info("null");
        return;
    }
    Log::Info("{}", result.rawResult);
    // Text that does not parse becomes a discarded value rather than an exception; it is no
    // object, so both fields stay empty and the check below stops here.
    const nlohmann::json reply = nlohmann::json::parse(result.rawResult, nullptr, false);
    const std::optional<std::string> firstName =
        reply.is_object() ? TextIn(reply, "first_name") : std::nullopt;
    const std::optional<std::string> id = reply.is_object() ? TextIn(reply, "id") : std::nullopt;
    // A reply without the two is no user, and changes nothing.
    if (!firstName || !id) {
        Log::Warning("The Facebook user could not be read");
        return;
    }
    Log::Info("dict____________ {}", reply.dump());
    userName = *firstName;
    Log::Info("fbname...{}", userName);
    // The name is stored before the model is looked up, so it is kept even when there is no player
    // record to fill.
    Preferences& preferences = world().preferences();
    preferences.SetString("userName", userName);
    preferences.Save();

    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!model) return;
    // Name and id go into the record before the server is told, because the server's request
    // builds its form from these same fields.
    model->pMe->strName = userName;
    model->pMe->set_strId_Fb(*id);
    model->pMe->save_UserDataToXml();
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->SVF_UpdateUserInfor_FbIdAndSynch();
    }
    model->SavePlayerInfor2Client_DataMe();
    model->LoadAvataSprite_pMe_fb();
}

void LoginFB::GetFriends() {
    FBGraph::GetFriends();
}

void LoginFB::HideButton() {
    if (Object* button = loginfbbt.IfLiving()) button->SetActive(false);
}

}  // namespace sugarvane
