// Friends, the rankings of the week and of all time, and the player's name and avatar.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "online/reply_text.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

// Needs a living player model, so the routines call it while they build the form, before their
// first wait.
std::string MyIndexId() {
    return std::to_string(ClientGameController::Instance->pMe->iIndex_Id);
}

/// What the friends popup says of a request by id, by the server's answer.
std::optional<std::string> RequestByIdMessage(std::string_view result,
                                              const nlohmann::json& reply) {
    // The name is taken from the reply: {"result":"OK","name":"Player7"} gives "A request sent to
    // Player7". The comparison is exact, so the caller trims the answer first.
    if (result == "OK") return "A request sent to " + MemberText(reply, "name").value_or("");
    if (result == "EXIST") return "The user was in list Request or Friend";
    if (result == "NO_EXIST") return "The user not exit, Please check ID again!";
    if (result == "ERROR") return "Have error when add, Please try again later";
    // An answer outside the four above gives no message, and the caller then raises no signal.
    return {};
}

}  // namespace

// ---- Friends.

void ServerGameController::SVF_SendRequestFriendFromListAndReload() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    // The empty choice has to be stopped here, because the routine does not check for it and would
    // post a list without ids.
    if (!IsReachable() || !model || model->pList_UserAddFriends.empty()) return;
    StartRoutine(IE_SVF_SendRequestFriendFromListAndReload());
}

Routine ServerGameController::IE_SVF_SendRequestFriendFromListAndReload() {
    std::string ids;
    for (const PlayerBasicInfor& chosen : ClientGameController::Instance->pList_UserAddFriends) {
        // A comma follows each id, so 12 and 34 make "12,34,"; the Trim below takes off the last
        // one and "12,34" is sent.
        ids += fmt::format("{},", chosen.iIndex_Id);
    }
    // The routine waits on its own copy of the handle. `wwwServerGame` is overwritten by the next
    // request that starts, so polling the member could end the wait on another request's reply.
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_SendRequestFriendFromListIDAndReload,
             {{Configure::strField_INDEX_ID, MyIndexId()},
              {Configure::strField_LIST_FRIEND_INDEX_ID, std::string(Trim(ids, ","))}});
    while (!exchange->done) co_await NextFrame{};
    // Looked up afresh, because the model may have gone during the frames of the wait; a pointer
    // taken before it could dangle.
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || !model) co_return;
    // The open popup shows the new lists the next time it opens.
    model->SetPlayerInfor_RecommendAndWait_FromJson(ParseReply(exchange->body));
}

void ServerGameController::SVF_SendAcceptFriendFromID(int iFriendIndexId) {
    if (IsReachable()) StartRoutine(IE_SVF_SendAcceptFriendFromID(iFriendIndexId));
}

Routine ServerGameController::IE_SVF_SendAcceptFriendFromID(int iFriendIndexId) {
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_SendAcceptFriendFromID,
             {{Configure::strField_INDEX_ID, MyIndexId()},
              {Configure::strField_FRIEND_INDEX_ID, std::to_string(iFriendIndexId)}});
    while (!exchange->done) co_await NextFrame{};
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || !model) co_return;
    model->SetPlayerInfor_FriendsList_FromJson(ParseReply(exchange->body));
    // Raised after the model has taken the reply, so a listener that reads the friends finds the
    // new state. It follows each exchange that went through, whatever the body held.
    onFriendsChanged.Emit();
}

void ServerGameController::SVF_SendRequestFriendByID(int iFriend_index_id) {
    if (!IsReachable()) {
        Log::Info("Dont have internet");
        return;
    }
    StartRoutine(IE_SVF_SendRequestFriendByID(iFriend_index_id));
}

Routine ServerGameController::IE_SVF_SendRequestFriendByID(int iFriend_index_id) {
    Log::Info("Send form Request Friends BY ID");
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_SendRequestFriendByID,
             {{Configure::strField_INDEX_ID, MyIndexId()},
              {Configure::strField_FRIEND_INDEX_ID, std::to_string(iFriend_index_id)}});
    while (!exchange->done) co_await NextFrame{};
    // The model is not looked up here, since nothing after the wait touches it: the answer leaves
    // through the signal.
    if (!exchange->error.empty()) co_return;
    const nlohmann::json reply = ParseReply(exchange->body);
    // The text is copied into a string within this expression. What `value_or` yields is a
    // temporary, and a view of it would dangle from the next line on.
    const std::string result(Trim(MemberText(reply, "result").value_or("")));
    Log::Info("strResult = {}", result);
    if (std::optional<std::string> message = RequestByIdMessage(result, reply)) {
        onFriendRequestAnswered.Emit(*message);
    }
    Log::Info("Calllllllllllllllllllllllllllllll");
}

// ---- Rankings.

void ServerGameController::SVF_GetTop10WeekFromServer(std::function<void()> actSuccessLoad,
                                                      std::function<void()> actFaileLoad) {
    if (IsReachable()) {
        // The actions move into the routine, which keeps them until the reply is in. Whatever they
        // capture by reference has to live that long, even if the screen that asked is closed.
        StartRoutine(
            IE_SVF_GetTop(/*allTime=*/false, std::move(actSuccessLoad), std::move(actFaileLoad)));
    }
}

void ServerGameController::SVF_GetTopAllTimeFromServer(std::function<void()> actSuccessLoad,
                                                       std::function<void()> actFaileLoad) {
    if (IsReachable()) {
        StartRoutine(
            IE_SVF_GetTop(/*allTime=*/true, std::move(actSuccessLoad), std::move(actFaileLoad)));
    }
}

// Serves both rankings: `allTime` picks the URL here and the matching reader of the reply below,
// and the two choices have to agree.
Routine ServerGameController::IE_SVF_GetTop(bool allTime, std::function<void()> actSuccessLoad,
                                            std::function<void()> actFaileLoad) {
    const HttpExchange exchange = wwwServerGame =
        Post(allTime ? strURL_GetTop10_AllTime : strURL_GetTop10_Week,
             {{Configure::strField_INDEX_ID, MyIndexId()}});
    while (!exchange->done) co_await NextFrame{};
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || !model) {
        // A failed exchange and a vanished model both end here, so at most one of the two actions
        // runs. Either is tested first, because calling an empty std::function throws
        // std::bad_function_call.
        if (actFaileLoad) actFaileLoad();
        co_return;
    }
    // A body that is no JSON object fills nothing, but the exchange itself went through.
    const nlohmann::json reply = ParseReply(exchange->body);
    if (allTime) {
        model->ProgressData_Top10AllTime_FromJson(reply);
    } else {
        model->ProgressData_Top10Week_FromJson(reply);
    }
    // Runs after the model has read the reply, so the action can show the ranking straight from
    // the model.
    if (actSuccessLoad) actSuccessLoad();
}

// ---- The player's name and avatar.

void ServerGameController::SVF_UpdateUserInfor_NameAndIcon() {
    if (IsReachable() && isUpdateUserInfor) StartRoutine(IE_SVF_UpdateUserInfor_NameAndIcon());
}

Routine ServerGameController::IE_SVF_UpdateUserInfor_NameAndIcon() {
    // Cleared before the post and not after the wait: a name changed while the request is under
    // way sets the flag again, and clearing it later would lose that change.
    isUpdateUserInfor = false;
    // Used only to build the form, before the first wait; after a wait the model behind this
    // reference might no longer exist.
    const PlayerUserInfor& me = *ClientGameController::Instance->pMe;
    const HttpExchange exchange = wwwServerGame = Post(
        strURL_UpdateUserInfor, {{Configure::strField_INDEX_ID, std::to_string(me.iIndex_Id)},
                                 {Configure::strField_NAME, me.strName},
                                 {Configure::strField_INDEX_ICON, std::to_string(me.iIndex_Icon)}});
    // The server answers "5011"; there is nothing to do with it.
    while (!exchange->done) co_await NextFrame{};
}

}  // namespace sugarvane
