/*
 * Shows the feedback notice after a delay and, on a click, opens a mail with a report already
 * filled in. The report gathers facts from the settings, the player's record, the preferences, the
 * scene and the device into plain text. Subject and body are then escaped into a mailto address
 * that the device opens. Settings and the client controller must exist by the time of the click,
 * while the game data and the server may be absent.
 */
#include "online/feedback/the_email.h"

#include <fmt/core.h>

#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/motion/animator.h"
#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

/// How many times the game has been opened; the result popups count it.
constexpr const char* kOpenGameCountKey = "OPEN_GAME_COUNT";

/// Room above the report for the player's own words.
constexpr int kBlankLines = 10;

void ClickSound() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

/// The record and the lists, for a player whom the account server does not know yet.
void AppendDebugBlock(std::string& body, const ClientGameController& model) {
    const PlayerUserInfor& me = *model.pMe;
    body += "--------------------- Log bug ---------------------- \n";
    body += fmt::format(
        "iIndex_Id = {}; Coins = {}; iLevel = {}; iStar = {}; iIndex_Icon = {}; strName = {}\n",
        me.iIndex_Id, me.iCoin, me.iLevelActive, me.iStar, me.iIndex_Icon, me.strName);
    // Pairs each printed label with a pointer to its list, so the lists are not copied. The three
    // top-ten labels stand for the daily lists.
    const std::pair<const char*, const ClientGameController::Players*> lists[]{
        {"pList_UserFriends", &model.pList_UserFriends},
        {"pList_UserRecommend", &model.pList_UserRecommend},
        {"pList_UserWaitForAccept", &model.pList_UserWaitForAccept},
        {"pList_UserTop10Level", &model.pList_UserTop10Level_Day},
        {"pList_UserTop10Star", &model.pList_UserTop10Star_Day},
        {"pList_UserTop10Coin", &model.pList_UserTop10Coin_Day},
    };
    for (const auto& [label, list] : lists)
        body += fmt::format("{}.Count = {}\n", label, list->size());
    const ServerGameController* server = ServerGameController::Instance.IfLiving();
    body += fmt::format("strLogDirect: {}\n", server ? server->strLogDirect : "");
    body += "----------------------------------------------------- \n";
}

}  // namespace

// Waits, records the notice as shown, then plays it. The preference is set before the animator is
// checked, so it becomes 1 even when there is no living notice.
Routine TheEmailController::IEWaitToShow_NotifReport() {
    co_await Seconds{kNoticeDelay};
    world().preferences().SetInt(kNoticeShownKey, 1);
    if (Animator* notice = animReport.IfLiving()) {
        // The layout leaves the notice inactive, so it is switched on before its state is played.
        notice->object().SetActive(true);
        notice->Play(kNoticeState);
    }
}

void TheEmailController::OnClickBtn_SendFeedback() {
    ClickSound();
    const Configure& configure = *Configure::instance;
    SendEmail(world(), configure.supportEmail,
              fmt::format("[Lanternfold Feedback] {} - Report Error", configure.strAppName),
              ReportBody());
}

void TheEmailController::OnClickBtn_Close() {
    ClickSound();
    object().SetActive(false);
}

// Puts the report together in the order in which it is read, one fact to a line. Without game data
// the level is given as 1, and a missing open count is also given as 1.
std::string TheEmailController::ReportBody() const {
    const Configure& configure = *Configure::instance;
    const ClientGameController& model = *ClientGameController::Instance;
    const GameData* data = GameData::instance.IfLiving();
    const DeviceFacts& device = world().device().facts();

    // The parentheses matter: they make ten newlines, whereas braces would make a string of just
    // two characters, one with the code 10 and one newline.
    std::string body(kBlankLines, '\n');
    body += fmt::format("Current Level: {}\n", data ? data->GetLevelActive() : 1);
    body += fmt::format("Current IndexID: {}\n", model.GetMeIndexID());
    body +=
        fmt::format("Open Game Count: {}\n", world().preferences().GetInt(kOpenGameCountKey, 1));
    body += fmt::format("Current Scene: {}\n", world().sceneName());
    body += fmt::format("Game Name: {}\n", configure.strAppName);
    body += fmt::format("Game package: {}\n", configure.strPackageID_AND);
    body += fmt::format("Version: {}\n", configure.strAppVersion_AND);
    body += fmt::format("Model: {}\n", device.model);
    body += fmt::format("System Version: {}\n", device.operatingSystem);
    // An index of 0 marks a player without a server account. Such a report cannot be matched by
    // its index, so the record and the list sizes are added at the end.
    if (model.pMe->iIndex_Id == 0) AppendDebugBlock(body, model);
    return body;
}

void TheEmailController::SendEmail(World& world, const std::string& email,
                                   const std::string& subject, const std::string& body) {
    // Subject and body must be escaped, since a raw "&" would end the field early and line breaks
    // do not belong in an address; a newline becomes %0A. The mail address itself goes in
    // unchanged.
    world.device().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject),
                                       MyEscapeURL(body)));
}

std::string TheEmailController::MyEscapeURL(std::string_view url) {
    return PercentEncoded(url);
}

}  // namespace sugarvane
