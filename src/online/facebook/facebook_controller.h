// The player's Facebook session: logging in and out, and the name and picture that come with it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// One for the whole run. What must last is written into the local player's record.
class FacebookController final : public Component {
public:
    static inline thread_local Handle<FacebookController> Instance;

    /// The login state, the user's name, and the user's picture have changed.
    static inline thread_local Signal<> ActChangeFbStatusLogin;
    static inline thread_local Signal<> ActUpdateUserName;
    static inline thread_local Signal<> ActUpdateUserAvatar;

    std::string strFbUserName;
    std::string strFbUserID;
    Sprite spriteFbAvatar;

    bool bIsLoginSucess() const { return m_bIsLoginSucess; }

    /// The callback, if any, hears whether the login went through.
    void LoginWithReadPermission(std::function<void(bool)> callback = {});
    void SuccessLogout_ClearData();

private:
    bool m_bIsLoginSucess = false;
};

}  // namespace sugarvane
