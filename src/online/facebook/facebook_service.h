// What the game asks of the platform's Facebook service. Every handler runs on the main loop,
// later than the call that gave it, never inside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/picture.h"

namespace sugarvane {

struct FacebookLoginResult {
    bool cancelled = false;
    std::string rawResult;  ///< The service's whole answer; empty when there was none.
    std::string error;
};

struct FacebookGraphResult {
    std::string error;      ///< Empty when the request went through.
    std::string rawResult;  ///< The reply's JSON text.
    Sprite texture;         ///< For a picture request: the picture, if one came.
};

class FacebookService {
public:
    using LoginHandler = std::function<void(const FacebookLoginResult&)>;
    using GraphHandler = std::function<void(const FacebookGraphResult&)>;

    virtual ~FacebookService() = default;

    /// `onInitComplete` runs once the service is ready; `onHide` when the service covers the
    /// game (true) and uncovers it again (false).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;

    /// Records that the game has been started.
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          LoginHandler onResult) = 0;
    virtual void LogOut() = 0;

    /// The user id of the session's access token; nothing without a session.
    virtual std::optional<std::string> AccessTokenUserId() const = 0;

    /// A graph request such as "/me?fields=id,name".
    virtual void GraphGet(std::string query, GraphHandler onResult) = 0;
};

}  // namespace sugarvane
