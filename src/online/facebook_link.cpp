// Telling the server which Facebook account belongs to this player, and the player's choice
// when another account already holds progress for it.
#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "online/reply_text.h"
#include "online/server_game_controller.h"

namespace sugarvane {

// When the server is not reachable, the call ends here without starting a request.
void ServerGameController::SVF_UpdateUserInfor_FbIdAndSynch() {
    if (IsReachable()) StartRoutine(IE_SVF_UpdateUserInfor_FbIdAndSynch());
}

// Sends the record's Facebook id and name under the player's index, then acts on the code in the
// reply. The client controller must be living when the routine starts; after the wait it is looked
// up again, since it may have gone in the frames between.
Routine ServerGameController::IE_SVF_UpdateUserInfor_FbIdAndSynch() {
    Log::Info("===============> Call IE_SVF_UpdateUserInfor_FbIdAndSynch");
    const PlayerUserInfor& me = *ClientGameController::Instance->pMe;
    // The loop polls the local exchange, not the member: the routine for the player's choice
    // stores its own request in wwwServerGame too, and could replace this one during the wait.
    const HttpExchange exchange = wwwServerGame = Post(
        strURL_UpdateFbIdAndSynch, {{Configure::strField_INDEX_ID, std::to_string(me.iIndex_Id)},
                                    {Configure::strField_IMEI_ID, me.strImei_Id},
                                    {Configure::strField_ID_FB, me.strId_Fb()},
                                    {Configure::strField_NAME, me.strName}});
    while (!exchange->done) co_await NextFrame{};
    Log::Info("===============> Result IE_SVF_UpdateUserInfor_FbIdAndSynch: {}", exchange->body);
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    // A failed request or a vanished controller ends the routine before the body is parsed, so
    // neither signal is raised.
    if (!exchange->error.empty() || !model) co_return;

    const nlohmann::json reply = ParseReply(exchange->body);
    Log::Info("======> code: {}", CodeText(reply));
    // The codes are tested in this order and the first match wins. A removed link is only logged,
    // an added one raises the notification on the home scene, and a taken one loads the other
    // account's data for the player to choose from.
    if (CodeContains(reply, ServerResultCode::kFacebookRemoved)) {
        Log::Info("SVF_UpdateUserInfor_FbIdAndSynch => Logout OK, remove fb id on server");
    } else if (CodeContains(reply, ServerResultCode::kFacebookAdded)) {
        Log::Info("SVF_UpdateUserInfor_FbIdAndSynch => Login OK, add fb id to account on server");
        if (OnHomeScene()) onShowNotification.Emit();
    } else if (CodeContains(reply, ServerResultCode::kFacebookTaken)) {
        Log::Info("SVF_UpdateUserInfor_FbIdAndSynch => Add user data to ServerDataUser");
        // Without the other account's progress there is no choice to offer.
        if (model->SetPlayerInfor_ServerDataUser_FromJson(reply) && OnHomeScene()) {
            onShowConflict.Emit();
        }
    } else {
        Log::Info("============> Go Here <=============");
    }
}

void ServerGameController::SVF_UserChooseDataToUpdateFb_KeepLocal() {
    if (IsReachable()) StartRoutine(IE_SVF_UserChooseDataToUpdateFb(/*useCloud=*/false));
}

void ServerGameController::SVF_UserChooseDataToUpdateFb_UseCloud() {
    if (IsReachable()) StartRoutine(IE_SVF_UserChooseDataToUpdateFb(/*useCloud=*/true));
}

// Tells the server which progress the player keeps after a conflict. Both choices send the two
// index ids, the Facebook id and the name; they differ in the extra fields, in the code that
// counts as success and in what follows it. The name of the routine points at a literal, so it
// stays valid across the waits.
Routine ServerGameController::IE_SVF_UserChooseDataToUpdateFb(bool useCloud) {
    const std::string_view routine = useCloud ? "IE_SVF_UserChooseDataToUpdateFb_UseCloud"
                                              : "IE_SVF_UserChooseDataToUpdateFb_KeepLocal";
    ClientGameController& model = *ClientGameController::Instance;
    // The other account's record supplies cloud_index_id, so without it there is no conflict to
    // settle and nothing is sent.
    if (!model.pServerDataUser) co_return;
    PlayerUserInfor& me = *model.pMe;
    HttpForm fields{{"local_index_id", std::to_string(me.iIndex_Id)},
                    {"cloud_index_id", std::to_string(model.pServerDataUser->iIndex_Id)},
                    {Configure::strField_ID_FB, me.strId_Fb()},
                    {Configure::strField_NAME, me.strName}};
    // Only this choice adds the level, stars, coins and boosters, and they are read from the local
    // player's record, not from pServerDataUser.
    if (useCloud) {
        fields.insert(fields.end(),
                      {{Configure::strField_LEVEL_ACTIVE, std::to_string(me.iLevelActive)},
                       {Configure::strField_STAR, std::to_string(me.iStar)},
                       {Configure::strField_COIN, std::to_string(me.iCoin)},
                       {Configure::strField_BOOSTER_VALUE, me.get_stringBoosterCurrentValue()}});
    }
    fields.emplace_back("user_choose", useCloud ? "use_cloud" : "keep_local");
    Log::Info("===============> Call {}", routine);
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_UserChooseDataToUpdateFb, std::move(fields));
    while (!exchange->done) co_await NextFrame{};
    Log::Info("===============> Result {}: {}", routine, exchange->body);
    ClientGameController* current = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || !current) co_return;

    const nlohmann::json reply = ParseReply(exchange->body);
    Log::Info("======>{} code: {}", routine, CodeText(reply));
    // Success has a different code for each choice: keeping the local progress expects the id to
    // be removed from the other index, while using the cloud expects it to be added. With another
    // code the routine ends without a notification.
    if (!useCloud) {
        if (!CodeContains(reply, ServerResultCode::kFacebookRemoved)) co_return;
        Log::Info("{} => OK, Keep local & add fb to local_index_id, remove fb_id on cloud index_id",
                  routine);
    } else {
        if (!CodeContains(reply, ServerResultCode::kFacebookAdded)) co_return;
        Log::Info("{} => OK, Use Cloud", routine);
        // An empty optional means that there is nothing to push. The text itself is only logged;
        // the push below takes no argument.
        const std::optional<std::string> levels = current->GET_pMeJsonLevelsNotSynch();
        Log::Info(
            "===========>Call from:SVF_UserChooseDataToUpdateFb_UseCloud: Json Levels still "
            "not Synch: {}",
            levels.value_or(""));
        if (levels) SVF_PushLevelsNotSynch();
    }
    // Reached only after the expected code, and shown only if the player is on the home scene by
    // the time the reply is in.
    if (OnHomeScene()) onShowNotification.Emit();
}

}  // namespace sugarvane
