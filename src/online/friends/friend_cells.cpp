#include "online/friends/friend_cells.h"

#include "core/player/client_game_controller.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "online/friends/friends_list.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

/// The popup's tab labels count the change; the cell itself goes.
void Leave(Component& cell, const Handle<FriendsListController>& popup) {
    if (FriendsListController* living = popup.IfLiving()) living->UpdateNotifNum();
    cell.object().SetActive(false);
}

}  // namespace

void UnitFriendsList::SetCellInfor(const PlayerBasicInfor& pUnitInfor, int iRank) {
    ShowPlayer(FactsOf(pUnitInfor));
    if (Text* rank = txRank.IfLiving()) rank->text = std::to_string(iRank);
}

void UnitRecommendList::SetCellInfor(const PlayerBasicInfor& pUnitInfor) {
    ShowPlayer(FactsOf(pUnitInfor));
    m_iID = pUnitInfor.iIndex_Id;
}

void UnitRecommendList::OnClickBtn_Add() {
    Click();
    // Only queued: the popup's send button sends all the queued requests together.
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        model->RemoveUserFromListRecommend(m_iID);
    }
    Leave(*this, popup);
}

void UnitAcceptList::SetCellInfor(const PlayerBasicInfor& pUnitInfor) {
    ShowPlayer(FactsOf(pUnitInfor));
    m_iID = pUnitInfor.iIndex_Id;
    Log::Info("pUnitInfor.iIndex_Id: {}", m_iID);
}

void UnitAcceptList::OnClickBtn_Ok() {
    Click();
    Log::Info("On Click btn Ok Friends from {}", object().SiblingIndex());
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->SVF_SendAcceptFriendFromID(m_iID);
    }
    // The request leaves the list at once, whether or not the answer reaches the server.
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        model->RemoveUserFromListWaitAccept(m_iID);
    }
    Leave(*this, popup);
}

}  // namespace sugarvane
