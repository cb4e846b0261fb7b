/*
 * Keeps a count on a button in step with the player model: AddTo binds the component to the
 * button's child objects, OnStart subscribes to the model's change signal, and UpdateStatus
 * redraws from the model at the start and after each signal.
 */
#include "online/friends/friend_button_notif.h"

#include "core/player/client_game_controller.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"

namespace sugarvane {

FriendButtonNotif& FriendButtonNotif::AddTo(Object& button) {
    FriendButtonNotif& notif = button.Add<FriendButtonNotif>();
    if (Object* badge = button.Find("Badge")) {
        notif.pObjNotif = badge;
        if (Object* label = badge->Find("Label")) notif.txWaitAcceptNotif = label->Get<Text>();
    }
    return notif;
}

void FriendButtonNotif::OnStart() {
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        model->onWaitAcceptChanged.Connect(*this, &FriendButtonNotif::UpdateStatus);
    }
    // The signal only tells of later changes, so the count that already stands is drawn here.
    UpdateStatus();
}

void FriendButtonNotif::UpdateStatus() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    const int waiting = model ? model->GET_NumberWaitForAccept() : 0;
    if (Text* number = txWaitAcceptNotif.IfLiving()) number->text = std::to_string(waiting);
    if (Object* badge = pObjNotif.IfLiving()) badge->SetActive(waiting > 0);
}

}  // namespace sugarvane
