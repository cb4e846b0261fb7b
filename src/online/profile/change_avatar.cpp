/*
 * Runs the avatar picker, from ticking the current avatar to handing a new choice to the record
 * and the profile popup. OnCreate collects the slots on which the ticks depend, and OnEnable notes
 * the avatar that the picker opened with. OnClick_Selected may then run several times, and
 * CloseAndCheckUpdate compares the outcome with that note. The record counts avatars from 1 and
 * the slots count from 0, hence the steps of one between them.
 */
#include "online/profile/change_avatar.h"

#include "core/player/client_game_controller.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "online/profile/my_infor.h"
#include "online/server_game_controller.h"

namespace sugarvane {

void ChangeAvatarController::OnCreate() {
    Object* content = objContent.IfLiving();
    if (!content) return;
    for (std::size_t slot = 0; slot < arrTick.size() && slot < content->children().size(); ++slot) {
        Object& child = *content->children()[slot];
        if (Object* tick = child.Find("Tick")) tick->SetActive(false);
        arrTick[slot] = child;
    }
}

void ChangeAvatarController::OnEnable() {
    if (const ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        iLastCurrentID = model->pMe->iIndex_Icon;
    }
    setCurrentAvatar();
}

void ChangeAvatarController::setCurrentAvatar() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!model) return;
    const int number = model->pMe->iIndex_Icon;
    Log::Info("ClientGameController.Instance.pMe.iIndex_Icon: {}", number);
    ShowOnlyTick(number - 1);
}

// Goes through all slots, so the former tick is cleared along with setting the new one. A slot
// outside the range, such as -1 for avatar number 0, clears them all.
void ChangeAvatarController::ShowOnlyTick(int slot) {
    for (int index = 0; index < kAvatarCount; ++index) {
        Object* object = arrTick[std::size_t(index)].IfLiving();
        if (Object* tick = object ? object->Find("Tick") : nullptr) tick->SetActive(index == slot);
    }
}

void ChangeAvatarController::OnClick_Selected(int iIndex) {
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    // Checked against the loaded pictures, because the index is used to read one of them below.
    if (!model || iIndex < 0 || iIndex >= std::ssize(model->arrSpriteAvatarOffline)) return;
    Log::Info("Click Avatar index: {}", iIndex);
    ShowOnlyTick(iIndex);
    model->pMe->iIndex_Icon = iIndex + 1;
    model->changeAvataPMe(model->arrSpriteAvatarOffline[std::size_t(iIndex)]);
    // Saved at once, so that the new avatar outlives the run even when nothing else is saved.
    model->pMe->save_UserDataToXml();
    // Comes after the record has changed, since the popup reads its picture from there.
    Object* profile = world().Find("CanvasUIPopup/MyInfor(Clone)");
    if (MyInforController* popup = profile ? profile->Get<MyInforController>() : nullptr) {
        popup->UpdateShowAvatar();
    }
}

void ChangeAvatarController::CloseAndCheckUpdate() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    ServerGameController* server = ServerGameController::Instance.IfLiving();
    // Compares just the two ends: going from avatar 3 to 7 and back to 3 asks for no update.
    if (model && server && model->pMe->iIndex_Icon != iLastCurrentID) {
        server->isUpdateUserInfor = true;
    }
}

}  // namespace sugarvane
