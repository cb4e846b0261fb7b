// The account itself: creating it, fetching the player's friends and places, and keeping every
// level's best score on the server.
#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "online/reply_text.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

using Json = nlohmann::json;

// Null when the controller is gone or holds no player. The routines below that dereference the
// result directly need both to exist when they start.
PlayerUserInfor* Me() {
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    return model ? model->pMe.get() : nullptr;
}

/// The fields that describe the whole player, from the device id to the boosters.
HttpForm ProgressFields(PlayerUserInfor& me) {
    return {
        {Configure::strField_IMEI_ID, me.strImei_Id},
        {Configure::strField_ID_FB, me.strId_Fb()},
        {Configure::strField_NAME, me.strName},
        {Configure::strField_LEVEL_ACTIVE, std::to_string(me.iLevelActive)},
        {Configure::strField_STAR, std::to_string(me.iStar)},
        {Configure::strField_COIN, std::to_string(me.iCoin)},
        {Configure::strField_INDEX_ICON, std::to_string(me.iIndex_Icon)},
        {Configure::strField_BOOSTER_VALUE, me.get_stringBoosterCurrentValue()},
    };
}

std::string IndexId(const PlayerUserInfor& me) {
    return std::to_string(me.iIndex_Id);
}

/// The best scores that a backlog carries, by slot.
using SentScores = std::vector<std::pair<std::size_t, int>>;

// Takes the slots with a score above 0 whose mark is still 0. The two arrays run in parallel, so a
// slot must mean the same level in both.
SentScores UnsynchedScores(const PlayerUserInfor& me) {
    SentScores sent;
    for (std::size_t slot = 0; slot < me.arrLevelScore.size(); ++slot) {
        if (me.arrLevelScore[slot] > 0 && me.arrSynchMark[slot] == 0) {
            sent.emplace_back(slot, me.arrLevelScore[slot]);
        }
    }
    return sent;
}

/// Marks the levels that the server took, but a level whose best rose while the backlog was on
/// its way still waits: the server has only the older score.
void MarkSynched(ClientGameController& model, const std::string& synched, const SentScores& sent) {
    // Three states meet here: the scores that were sent, the marks before the reply, and the
    // scores and marks as they are now. If 900 was sent and the best is 1200 by the time the
    // server confirms the level, the mark goes back to 0 and the 1200 is picked up by the next
    // backlog.
    PlayerUserInfor& me = *model.pMe;
    // A level that its own push confirmed meanwhile stays confirmed.
    const std::vector<std::uint8_t> before = me.arrSynchMark;
    model.SET_pMeLevelSynchedFromString(synched);
    bool overtaken = false;
    for (const auto& [slot, score] : sent) {
        // The slot is checked first because the player's data may have been replaced since the
        // scores were collected. A mark that was already set before this reply is left alone.
        if (slot < me.arrLevelScore.size() && me.arrLevelScore[slot] > score && before[slot] == 0 &&
            me.arrSynchMark[slot] != 0) {
            me.arrSynchMark[slot] = 0;
            overtaken = true;
        }
    }
    // Saved again only when a mark was taken back, since the marks have then changed after
    // SET_pMeLevelSynchedFromString.
    if (overtaken) me.save_UserLevelToXml();
}

}  // namespace

// ---- Creating the account.

void ServerGameController::SVF_CreateUser_SaveToXML() {
    if (IsReachable()) StartRoutine(IE_SVF_CreateUser_SaveToXML());
}

Routine ServerGameController::IE_SVF_CreateUser_SaveToXML() {
    // The shared member shows the latest request, and a later one may replace it during the wait.
    // The loop therefore watches its own local handle.
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_CreateUser, {{Configure::strField_IMEI_ID, Me()->strImei_Id}});
    addLogDirect("CreateUser");
    while (!exchange->done) co_await NextFrame{};
    // Frames pass during the wait, and the controller may be destroyed in them, so it is looked up
    // again instead of being kept from before.
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || exchange->body == ServerResultCode::kNoAccount || !model) {
        co_return;
    }
    // A reply that holds no account leaves the player as a new one, who asks again next time.
    const Json reply = ParseReply(exchange->body);
    if (!model->SetPlayerInfor_Me_FromJson(reply)) co_return;
    model->pMe->save_AllData_pMe();
    // The reply has been taken over and saved by now, so the link check and the fetch that follow
    // work with the id the server has just given.
    LinkFacebookIfServerLacksIt(reply);
    SVF_GetUserInforFromServer();
    // One past iLevelActive: with 7 there, 8 is stored.
    world().preferences().SetInt(Configure::kLastClickLevelKey, model->pMe->iLevelActive + 1);
    model->CheckLevelAtWorld();
}

void ServerGameController::SVF_CreateUser_PushLevelData() {
    if (IsReachable()) StartRoutine(IE_SVF_CreateUser_PushLevelData());
}

Routine ServerGameController::IE_SVF_CreateUser_PushLevelData() {
    ClientGameController& model = *ClientGameController::Instance;
    HttpForm fields = ProgressFields(*model.pMe);
    // Collected without a wait between this and the level text below, so both describe the same
    // moment. MarkSynched depends on that to tell which scores have risen since.
    const SentScores sent = UnsynchedScores(*model.pMe);
    // With nothing waiting, the field is left out and the rest of the progress still goes.
    if (std::optional<std::string> levels = model.GET_pMeJsonLevelsNotSynch()) {
        fields.emplace_back(Configure::strField_JSON_LEVELS, std::move(*levels));
    }
    const HttpExchange exchange = wwwServerGame = Post(strURL_CreateUser, std::move(fields));
    while (!exchange->done) co_await NextFrame{};
    ClientGameController* current = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || exchange->body == ServerResultCode::kNoAccount || !current) {
        co_return;
    }
    const Json reply = ParseReply(exchange->body);
    if (!current->SetPlayerInfor_Me_FromJson(reply)) co_return;
    // The marks are set after the reply has been applied to the player and before the save, so the
    // save follows both changes. A reply without this member changes no mark.
    if (const std::optional<std::string> synched = MemberText(reply, "level_synch_result")) {
        MarkSynched(*current, *synched, sent);
    }
    current->pMe->save_AllData_pMe();
    LinkFacebookIfServerLacksIt(reply);
    SVF_GetUserInforFromServer();
}

void ServerGameController::LinkFacebookIfServerLacksIt(const nlohmann::json& createReply) {
    const PlayerUserInfor* me = Me();
    // A missing "id_fb" compares as different from any id, so both an absent and a differing one
    // lead to the update. A player who is not logged in to Facebook asks for nothing.
    if (me && me->bIsLoginFacebook && MemberText(createReply, "id_fb") != me->strId_Fb()) {
        SVF_UpdateUserInfor_FbIdAndSynch();
    }
}

// ---- The player's friends, requests and places.

void ServerGameController::SVF_GetUserInforFromServer() {
    if (IsReachable()) StartRoutine(IE_SVF_GetUserInforFromServer());
}

Routine ServerGameController::IE_SVF_GetUserInforFromServer() {
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_GetUserInforFromServer, {{Configure::strField_INDEX_ID, IndexId(*Me())}});
    addLogDirect("GetUserInforFromServer");
    while (!exchange->done) co_await NextFrame{};
    // An answer that comes after the controller has gone is dropped, as is a failed request; the
    // friends and places then stay as they were.
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!exchange->error.empty() || !model) co_return;
    addLogDirect("GetUserInforFromServer-OK");
    model->SetPlayerInfor_All_FromJson(ParseReply(exchange->body));
}

// ---- Levels.

void ServerGameController::SVF_PushLevelsComplete(int ilevels, int iScore) {
    if (IsReachable()) StartRoutine(IE_SVF_PushLevelsComplete(ilevels, iScore));
}

Routine ServerGameController::IE_SVF_PushLevelsComplete(int ilevels, int iScore) {
    // This reference serves only to fill the form. After the wait the player is reached through
    // the controller again, because the object behind the reference may be gone.
    PlayerUserInfor& me = *Me();
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_PushLevelsComplete,
             {
                 {Configure::strField_INDEX_ID, IndexId(me)},
                 {Configure::strField_LEVEL, std::to_string(ilevels)},
                 {Configure::strField_SCORE, std::to_string(iScore)},
                 {Configure::strField_STAR, std::to_string(me.iStar)},
                 {Configure::strField_COIN, std::to_string(me.iCoin)},
                 {Configure::strField_LEVEL_ACTIVE, std::to_string(me.iLevelActive)},
                 {Configure::strField_BOOSTER_VALUE, me.get_stringBoosterCurrentValue()},
             });
    while (!exchange->done) co_await NextFrame{};
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    // Anything but the stored code leaves the level's mark untouched, so an unconfirmed score is
    // not taken for a synched one.
    if (!exchange->error.empty() || exchange->body != ServerResultCode::kStored || !model) {
        co_return;
    }
    // A better score made while this one was on its way still waits for its own push.
    const PlayerUserInfor& now = *model->pMe;
    const std::optional<std::size_t> slot = now.SlotOf(ilevels);
    // With 1200 sent and a best of 1500 now, the level stays unmarked, for the server has
    // confirmed only the 1200.
    if (slot && now.arrLevelScore[*slot] > iScore) co_return;
    // A single level number goes through the same reader as the server's own list of synched
    // levels.
    model->SET_pMeLevelSynchedFromString(std::to_string(ilevels));
}

void ServerGameController::SVF_PushLevelsNotSynch() {
    if (IsReachable()) StartRoutine(IE_SVF_PushLevelsNotSynch());
}

Routine ServerGameController::IE_SVF_PushLevelsNotSynch() {
    ClientGameController& model = *ClientGameController::Instance;
    // The scores are remembered as they were sent, so that MarkSynched can compare them with the
    // bests at the time of the reply.
    const SentScores sent = UnsynchedScores(*model.pMe);
    // This one keeps its own exchange, so that the fetch beside it keeps the shared one.
    const HttpExchange exchange =
        Post(strURL_PushLevelsNotSynch,
             {{Configure::strField_INDEX_ID, IndexId(*model.pMe)},
              {Configure::strField_JSON_LEVELS, model.GET_pMeJsonLevelsNotSynch().value_or("")}});
    while (!exchange->done) co_await NextFrame{};
    ClientGameController* current = ClientGameController::Instance.IfLiving();
    // A failed request changes no marks, and the same levels are collected again by the next push.
    if (!exchange->error.empty() || !current) co_return;
    const Json reply = ParseReply(exchange->body);
    if (const std::optional<std::string> synched = MemberText(reply, "level_synch_result")) {
        MarkSynched(*current, *synched, sent);
    }
}

// ---- The player's record.

void ServerGameController::SVF_UpdateUserInfor_AllInforUser() {
    if (IsReachable()) StartRoutine(IE_SVF_UpdateUserInfor_AllInforUser());
}

Routine ServerGameController::IE_SVF_UpdateUserInfor_AllInforUser() {
    PlayerUserInfor& me = *Me();
    HttpForm fields{{Configure::strField_INDEX_ID, IndexId(me)}};
    // The fields are moved out of a temporary form that lives until the loop ends. The index id
    // stands first, in front of the whole progress.
    for (auto& field : ProgressFields(me)) fields.push_back(std::move(field));
    Log::Info("ClientGameController.Instance.pMe.get_stringBoosterCurrentValue(): {}",
              me.get_stringBoosterCurrentValue());
    const HttpExchange exchange = wwwServerGame = Post(strURL_UpdateUserInfor, std::move(fields));
    while (!exchange->done) co_await NextFrame{};
    // The reply is only logged. Nothing on the device depends on whether the server took the
    // record.
    if (exchange->error.empty()) Log::Info("Server Return:  {}", exchange->body);
}

void ServerGameController::SVF_UpdateUserInfor_LevelStar() {
    if (IsReachable()) StartRoutine(IE_SVF_UpdateUserInfor_LevelStar());
}

Routine ServerGameController::IE_SVF_UpdateUserInfor_LevelStar() {
    PlayerUserInfor& me = *Me();
    // Here the level field carries iLevelActive, while in IE_SVF_PushLevelsComplete the same field
    // names the level that was played.
    const HttpExchange exchange = wwwServerGame =
        Post(strURL_UpdateUserInfor, {{Configure::strField_INDEX_ID, IndexId(me)},
                                      {Configure::strField_LEVEL, std::to_string(me.iLevelActive)},
                                      {Configure::strField_STAR, std::to_string(me.iStar)}});
    while (!exchange->done) co_await NextFrame{};
    if (exchange->error.empty() && exchange->body == ServerResultCode::kStored) Log::Info("___OK");
}

}  // namespace sugarvane
