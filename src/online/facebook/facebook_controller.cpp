/*
 * Carries a Facebook session into the player's record: start the service, log in, then fetch the
 * picture and the name. Those two arrive by separate callbacks, and each raises its own signal
 * once its data is stored. The service may answer after this object is gone, so its callbacks hold
 * a Handle and test it before use. The Facebook id on the player is what marks the account as
 * linked, and it outlives a mere Logout.
 */
#include "online/facebook/facebook_controller.h"

#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/player/player_user_infor.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "online/facebook/fb_graph.h"

namespace sugarvane {
namespace {

PlayerUserInfor* Me() {
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    return model ? model->pMe.get() : nullptr;
}

// False also when there is no player at all, which OnInitComplete treats like an unlinked one.
bool IsMeLinked() {
    const PlayerUserInfor* me = Me();
    return me && me->bIsLoginFacebook;
}

/// The "name" of a reply such as {"id": "42", "name": "Ann"}; nothing from anything else.
std::optional<std::string> NameIn(const FacebookGraphResult& result) {
    if (!result.error.empty()) return {};
    // Parsing runs without exceptions: broken text gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json reply = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!reply.is_object() || !reply.contains("name") || !reply["name"].is_string()) return {};
    std::string name = reply["name"];
    if (name.empty()) return {};
    return name;
}

}  // namespace

void FacebookController::set_bIsLoginSucess(bool value) {
    // Listeners hear real changes only; setting the same value again is silent.
    if (value == m_bIsLoginSucess) return;
    m_bIsLoginSucess = value;
    ActChangeFbStatusLogin.Emit();
}

void FacebookController::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

void FacebookController::InitFacebook(std::function<void()> callback) {
    if (service_.IsInitialized()) {
        set_bIsLoginSucess(true);
        LoginWithReadPermission();
        if (callback) callback();
        service_.ActivateApp();
        return;
    }
    const Handle<FacebookController> self(*this);
    service_.Init(
        [self, callback = std::move(callback)] {
            if (FacebookController* living = self.IfLiving()) living->OnInitComplete(callback);
        },
        [self](bool hidden) {
            if (FacebookController* living = self.IfLiving()) living->OnHideQuova(hidden);
        });
}

void FacebookController::OnInitComplete(std::function<void()> callback) {
    // If the service did not start, the callback is not run. LoginWithReadPermission relies on
    // this: its retry happens only once the service is ready, so the two cannot call each other
    // for ever.
    if (!service_.IsInitialized()) return;
    const bool linked = IsMeLinked();
    if (service_.IsLoggedIn() && linked) {
        SuccessLogin_GetFbInfor();
    } else if (!linked) {
        // Quietly: nothing had said otherwise yet.
        m_bIsLoginSucess = false;
    }
    if (callback) callback();
    service_.ActivateApp();
}

void FacebookController::LoginWithReadPermission(std::function<void(bool)> callback) {
    const Handle<FacebookController> self(*this);
    if (!service_.IsInitialized()) {
        // The login is put off until the service has started, and then this method runs again with
        // the same callback.
        InitFacebook([self, callback = std::move(callback)] {
            if (FacebookController* living = self.IfLiving()) {
                living->LoginWithReadPermission(callback);
            }
        });
        return;
    }
    service_.LogInWithReadPermissions(
        {}, [self, callback = std::move(callback)](const FacebookLoginResult& result) {
            if (FacebookController* living = self.IfLiving()) {
                living->FacebookLoginCallback(result, callback);
            }
        });
}

void FacebookController::FacebookLoginCallback(const FacebookLoginResult& result,
                                               std::function<void(bool)> successAction) {
    // Read once, before any branch. The session, not the text of the answer, decides whether the
    // player counts as logged in.
    const bool hasSession = service_.AccessTokenUserId().has_value();
    if (!result.cancelled && !result.rawResult.empty()) {
        // An answer without a session behind it is no login at all.
        if (hasSession) SuccessLogin_GetFbInfor();
        if (successAction) successAction(hasSession);
        return;
    }
    // The service still holds another user's session. It is ended and the login starts afresh,
    // with the caller's callback handed on, so the caller hears only about the new attempt.
    if (result.error.find(kDifferentUserError) != std::string::npos) {
        Logout();
        LoginWithReadPermission(std::move(successAction));
        return;
    }
    if (!hasSession) return;
    SuccessLogin_GetFbInfor();
    // The answer was cancelled or empty although a session exists. The profile is refreshed, but
    // the caller is told false because this attempt brought no login.
    if (successAction) successAction(false);
}

void FacebookController::SuccessLogin_GetFbInfor() {
    // Without a user id there is no one to ask about, so neither request is sent and the login
    // flag stays as it is.
    const std::optional<std::string> userID = service_.AccessTokenUserId();
    if (!userID) return;
    const Handle<FacebookController> self(*this);
    LoadImgFromID(*userID, [self](Sprite picture) {
        if (FacebookController* living = self.IfLiving()) living->ProfilePhotoCallback(picture);
    });
    fbGet_UserInfor();
    // Set without waiting for the replies, so listeners of the login signal may find the name and
    // picture still missing.
    set_bIsLoginSucess(true);
}

void FacebookController::fbGet_UserInfor() {
    service_.GraphGet("/me?fields=id,name",
                      [self = Handle(*this)](const FacebookGraphResult& result) {
                          if (FacebookController* living = self.IfLiving())
                              living->HandleResult_Login(result);
                      });
}

void FacebookController::HandleResult_Login(const FacebookGraphResult& result) {
    Log::Info("======================> Login fb success <======================");
    PlayerUserInfor* me = Me();
    // A failed request keeps the name that the player had.
    if (const std::optional<std::string> name = NameIn(result)) {
        strFbUserName = *name;
        // The record is written only when the name differs, which spares a save at each login.
        if (me && me->strName != *name) {
            me->strName = *name;
            me->save_UserDataToXml();
        }
    } else {
        Log::Warning("The Facebook name could not be read: {}", result.error);
    }
    // The session may have ended while the name was on its way; that unlinks nothing.
    if (const std::optional<std::string> userID = service_.AccessTokenUserId()) {
        strFbUserID = *userID;
        if (me) me->set_strId_Fb(strFbUserID);
    }
    // Raised after a failed request too, so listeners should read the current name and not assume
    // a new one.
    ActUpdateUserName.Emit();
}

void FacebookController::LoadImgFromID(const std::string& userID,
                                       std::function<void(Sprite)> callback) {
    FBGraph::RequestPicture(service_, userID, std::move(callback), false);
}

void FacebookController::ProfilePhotoCallback(Sprite sprite) {
    // The copy must come before the move below, which may leave the parameter empty.
    spriteFbAvatar = sprite;
    if (PlayerUserInfor* me = Me()) me->spriteAvata = std::move(sprite);
    ActUpdateUserAvatar.Emit();
}

void FacebookController::SuccessLogout_ClearData() {
    // The session ends first, then the player's link and the local copies are cleared. The signals
    // come after that, so listeners read the cleared values.
    Logout();
    if (PlayerUserInfor* me = Me()) me->set_strId_Fb("");
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        model->SET_AvatarFor_Me();
    }
    strFbUserID.clear();
    spriteFbAvatar = nullptr;
    strFbUserName.clear();
    set_bIsLoginSucess(false);
    ActUpdateUserAvatar.Emit();
    ActUpdateUserName.Emit();
}

void FacebookController::Logout() {
    // Ends the session only. The player's Facebook id stays, which the retry in
    // FacebookLoginCallback needs; SuccessLogout_ClearData is the one that unlinks.
    service_.LogOut();
}

}  // namespace sugarvane
