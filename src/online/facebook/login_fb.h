// A plain Facebook login button, for a scene that wants one beside the session's own.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/facebook/facebook_service.h"

namespace sugarvane {

/// Logs in through the session of `FacebookController::Instance`, links the record to the
/// account and takes the user's first name. Its button hides once the service has a session.
class LoginFB final : public Component {
public:
    Handle<Object> loginfbbt;

    /// The last first name and user id that a login read.
    static inline thread_local std::string userName;
    static inline thread_local std::string userID;

    void OnCreate() override;

    /// For its button.
    void LoginFacebook();
    void AuthCallback(const FacebookLoginResult& result);
    void HandleUserInfor(const FacebookGraphResult& result);
    void GetFriends();

private:
    void HideButton();
};

}  // namespace sugarvane
