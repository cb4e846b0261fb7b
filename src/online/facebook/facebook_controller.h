// The player's Facebook session: logging in and out, and the name and picture that come with it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"
#include "online/facebook/facebook_service.h"

namespace sugarvane {

/// One for the whole run. What must last is written into the local player's record: a name and
/// id that the login brings are stored there, and storing the id links the account.
///
/// It starts the service when it starts. A login is accepted only with a session behind it, and
/// then asks for the user's picture and name; the login flag turns at once, the two replies come
/// in either order and each raises only its own signal.
class FacebookController final : public Component {
public:
    static inline thread_local Handle<FacebookController> Instance;

    /// The login state, the user's name, and the user's picture have changed.
    static inline thread_local Signal<> ActChangeFbStatusLogin;
    static inline thread_local Signal<> ActUpdateUserName;
    static inline thread_local Signal<> ActUpdateUserAvatar;

    /// The service must outlive the controller.
    explicit FacebookController(FacebookService& service) : service_(service) {}

    std::string strFbUserName;
    std::string strFbUserID;
    Sprite spriteFbAvatar;

    bool bIsLoginSucess() const { return m_bIsLoginSucess; }

    /// Raises `ActChangeFbStatusLogin` when the value changes.
    void set_bIsLoginSucess(bool value);

    FacebookService& service() const { return service_; }

    void OnCreate() override;
    void OnStart() override { InitFacebook(); }

    /// Starts the service, or, when it already runs, takes up its session again.
    void InitFacebook(std::function<void()> callback = {});
    void OnInitComplete(std::function<void()> callback = {});

    /// The callback, if any, hears whether the login went through.
    void LoginWithReadPermission(std::function<void(bool)> callback = {});
    void FacebookLoginCallback(const FacebookLoginResult& result,
                               std::function<void(bool)> successAction = {});

    /// Asks for the session's picture and name, and counts the player as logged in.
    void SuccessLogin_GetFbInfor();
    void fbGet_UserInfor();
    void HandleResult_Login(const FacebookGraphResult& result);

    /// The user's 128 x 128 picture. The callback hears nothing when none comes.
    void LoadImgFromID(const std::string& userID, std::function<void(Sprite)> callback);
    void ProfilePhotoCallback(Sprite sprite);

    /// Ends the session and unlinks the record. The record keeps the name that it had.
    void SuccessLogout_ClearData();

    /// The service's logout alone.
    void Logout();
    bool IsLoggedIn() const { return service_.IsLoggedIn(); }
    bool OnLoginOK() const { return false; }
    void OnHideQuova(bool /*hidden*/) {}

    /// Text that starts a second login, after the service has forgotten the first user.
    static constexpr const char* kDifferentUserError = "logged in as different Facebook user";

private:
    FacebookService& service_;
    bool m_bIsLoginSucess = false;
};

}  // namespace sugarvane
