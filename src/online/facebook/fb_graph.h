// Small helpers for the Facebook graph: the picture path, pictures and the friends' list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/ports/picture.h"
#include "online/facebook/facebook_service.h"

namespace sugarvane {

struct GraphUtil {
    /// "/42/picture", and when any option is given "?g" and each of them:
    /// "/42/picture?g&width=128&height=128". With `onlyURL` the reply is the picture's address.
    static std::string GetPictureQuery(std::string_view facebookID, std::optional<int> width = {},
                                       std::optional<int> height = {},
                                       std::optional<std::string> type = {}, bool onlyURL = false);
};

/// Requests through the session of `FacebookController::Instance`; without one they do nothing.
struct FBGraph {
    /// The 128 x 128 picture of a user. The callback hears nothing when none comes.
    static void LoadImgFromID(const std::string& userID, std::function<void(Sprite)> callback);

    /// The same request on a given service. A reply with an error, or without a picture, is
    /// logged, the first as an error and the second as one only with `complainWithoutPicture`.
    static void RequestPicture(FacebookService& service, const std::string& userID,
                               std::function<void(Sprite)> callback, bool complainWithoutPicture);

    /// Up to 100 of the user's friends, with their first names and pictures. They are only
    /// logged: nothing in the game shows them.
    static void GetFriends();
    static void GetFriendsCallback(const FacebookGraphResult& result);

    /// How many friends a reply's "data" list holds; nothing when the reply has no such list.
    static std::optional<int> CacheFriends(const nlohmann::json& reply);
};

}  // namespace sugarvane
