/*
 * Builds Facebook graph requests for pictures and for the friends' list, and reads the replies. A
 * picture request turns the user id into a path, sends it through a service and hands the sprite
 * on when the reply arrives; the friends' reply is parsed as JSON and counted. Where no service is
 * passed in, it comes from the living controller.
 */
#include "online/facebook/fb_graph.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "online/facebook/facebook_controller.h"

namespace sugarvane {

constexpr int kPictureSide = 128;

std::string GraphUtil::GetPictureQuery(std::string_view facebookID, std::optional<int> width,
                                       std::optional<int> height, std::optional<std::string> type,
                                       bool onlyURL) {
    std::string query = fmt::format("/{}/picture", facebookID);
    std::string options;
    if (width) options += fmt::format("&width={}", *width);
    if (height) options += fmt::format("&height={}", *height);
    if (type) options += "&type=" + *type;
    if (onlyURL) options += "&redirect=false";
    // Each option brings its own "&", so the bare "g" lets whichever comes first follow in the
    // same form: a width of 128 alone gives "/42/picture?g&width=128".
    if (!options.empty()) query += "?g" + options;
    return query;
}

void FBGraph::LoadImgFromID(const std::string& userID, std::function<void(Sprite)> callback) {
    if (const FacebookController* session = FacebookController::Instance.IfLiving()) {
        RequestPicture(session->service(), userID, std::move(callback), true);
    }
}

void FBGraph::RequestPicture(FacebookService& service, const std::string& userID,
                             std::function<void(Sprite)> callback, bool complainWithoutPicture) {
    // The reply arrives after this call has returned, so the handler owns a copy of the id and the
    // moved callback; capturing either by reference would leave it dangling.
    service.GraphGet(GraphUtil::GetPictureQuery(userID, kPictureSide, kPictureSide),
                     [userID, callback = std::move(callback),
                      complainWithoutPicture](const FacebookGraphResult& result) {
                         if (!result.error.empty()) {
                             Log::Error("{}: for friend {}", result.error, userID);
                         } else if (!result.texture) {
                             if (complainWithoutPicture)
                                 Log::Error("LoadFriendImg: No Texture returned");
                         } else if (callback) {
                             callback(result.texture);
                         }
                     });
}

void FBGraph::GetFriends() {
    if (const FacebookController* session = FacebookController::Instance.IfLiving()) {
        session->service().GraphGet(
            "/me/friends?fields=id,first_name,picture.width(128).height(128)&limit=100",
            GetFriendsCallback);
    }
}

void FBGraph::GetFriendsCallback(const FacebookGraphResult& result) {
    Log::Info("GetFriendsCallback");
    if (!result.error.empty()) {
        Log::Error("{}", result.error);
        return;
    }
    Log::Info("{}", result.rawResult);
    // With false as its last argument the parser marks bad text as discarded instead of throwing,
    // and CacheFriends then turns it away because it is not an object.
    CacheFriends(nlohmann::json::parse(result.rawResult, nullptr, false));
}

std::optional<int> FBGraph::CacheFriends(const nlohmann::json& reply) {
    // The order matters: reading a missing key of a const JSON object is undefined, so contains
    // must come before the lookup.
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array()) return {};
    const int count = int(reply["data"].size());
    Log::Info("newFriends count: {}", count);
    return count;
}

}  // namespace sugarvane
