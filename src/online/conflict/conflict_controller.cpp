/*
 * Fills two columns of texts from the player on the device and the progress kept from the server,
 * then passes the player's choice on. OnEnable copies the numbers once per showing, so later
 * changes do not appear while the popup is open. Both choices end by closing it.
 */
#include "online/conflict/conflict_controller.h"

#include "core/player/client_game_controller.h"
#include "core/popups/popup.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

// A text that is gone is skipped, so the script also works with a template that lacks some of
// them.
void SetText(const Handle<Text>& text, std::string value) {
    if (Text* living = text.IfLiving()) living->text = std::move(value);
}

}  // namespace

std::array<std::string, 8> ConflictController::CloudBoosterTexts(
    std::optional<std::string_view> text) {
    std::array<std::string, 8> counts;
    // Starting from eight "0" lets both early returns give a complete answer. "3v0v12" has three
    // parts and so reads as all zeros, never as a half-filled list.
    counts.fill("0");
    if (!text) return counts;
    const std::vector<std::string_view> parts = Split(Trim(*text, "v"), 'v');
    if (parts.size() != counts.size()) return counts;
    for (std::size_t index = 0; index < counts.size(); ++index) counts[index] = parts[index];
    return counts;
}

void ConflictController::OnEnable() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!model) return;
    const PlayerUserInfor& me = *model->pMe;
    SetText(txLocal_LevelActive, std::to_string(me.iLevelActive));
    SetText(txLocal_TotalStar, std::to_string(me.iStar));
    SetText(txLocal_Coin, std::to_string(me.iCoin));
    ShowBoosterCounts(arrTxLocalBooster, me);

    const std::optional<PlayerBasicInfor>& cloud = model->pServerDataUser;
    // Without saved progress the cloud column shows zeros, which also clears what an earlier
    // showing left there.
    SetText(txCloud_LevelActive, std::to_string(cloud ? cloud->iLevelActive : 0));
    SetText(txCloud_TotalStar, std::to_string(cloud ? cloud->iStar : 0));
    SetText(txCloud_Coin, std::to_string(cloud ? cloud->iCoin : 0));
    const auto boosters = CloudBoosterTexts(
        cloud ? std::optional<std::string_view>(cloud->strBoosterValue) : std::nullopt);
    for (std::size_t index = 0; index < boosters.size(); ++index) {
        SetText(arrTxCloudBooster[index], boosters[index]);
    }
}

void ConflictController::OnClickBtn_KeepLocal() {
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->SVF_UserChooseDataToUpdateFb_KeepLocal();
    }
    Close();
}

void ConflictController::OnClickBtn_UseCloud() {
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    // Without the saved progress there is nothing to take.
    if (model && model->pServerDataUser) {
        // The device takes the saved progress over before the server is told, so the report
        // follows the change.
        model->UserChooseUseCloud();
        if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
            server->SVF_UserChooseDataToUpdateFb_UseCloud();
        }
    }
    Close();
}

void ConflictController::Close() {
    if (Popup* popup = object().Get<Popup>()) popup->Close();
}

}  // namespace sugarvane
