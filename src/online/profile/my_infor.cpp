/*
 * Shows the local player's record in the profile popup and writes name changes back to it.
 * InitMyInfor fills the whole popup, while ShowLink redoes the part that depends on the Facebook
 * link: name, picture, locks and button caption. While the popup is enabled, Facebook's signals
 * lead back to ShowLink. Edits go to the record first and are saved locally; the server controller
 * is merely flagged, and UpdateUserInforServer does the sending.
 */
#include "online/profile/my_infor.h"

#include "core/player/client_game_controller.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "online/facebook/facebook_controller.h"
#include "online/player_row.h"
#include "online/profile/avatar_picker_host.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

constexpr float kLockedOpacity = 0.55f;

// Looked up anew at each use, and null once the controller is gone; callers check it before they
// read the record.
PlayerUserInfor* Me() {
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    return model ? model->pMe.get() : nullptr;
}

void SetText(const Handle<Text>& text, std::string value) {
    if (Text* living = text.IfLiving()) living->text = std::move(value);
}

}  // namespace

void MyInforController::OnEnable() {
    // Fills the popup before it listens, which catches up with whatever changed while it was
    // hidden and no signal reached it.
    InitMyInfor();
    FacebookController::ActChangeFbStatusLogin.Connect(*this, &MyInforController::OnChangeFBStatus);
    // The record is linked only when the name comes, which may be after the login and the picture.
    FacebookController::ActUpdateUserName.Connect(*this, &MyInforController::OnChangeFBStatus);
    FacebookController::ActUpdateUserAvatar.Connect(*this, &MyInforController::OnChangeFBAvatar);
}

// Mirrors OnEnable: a signal connected there needs its line here, or the hidden popup would go on
// being called.
void MyInforController::OnDisable() {
    FacebookController::ActChangeFbStatusLogin.Disconnect(*this);
    FacebookController::ActUpdateUserName.Disconnect(*this);
    FacebookController::ActUpdateUserAvatar.Disconnect(*this);
}

void MyInforController::InitMyInfor() {
    const PlayerUserInfor* me = Me();
    if (!me) return;
    SetText(txID, "ID : " + std::to_string(me->iIndex_Id));
    // The record keeps the level as an index from 0, so index 0 is shown as 1.
    SetText(txLevelActive, std::to_string(me->iLevelActive + 1));
    SetText(txStar, std::to_string(me->iStar));
    SetText(txCoin, std::to_string(me->iCoin));
    ShowBoosterCounts(arrTxNumItems, *me);
    ShowLink();
}

// Can be called again at any time, as it sets both states in full: a logout unlocks the field and
// the avatar button and brings back their full opacity.
void MyInforController::ShowLink() {
    const PlayerUserInfor* me = Me();
    if (!me) return;
    SetText(txPlaceholder, me->strName);
    const bool linked = me->bIsLoginFacebook;
    // What Facebook gives cannot be changed here, and looks it.
    const float lockedLook = linked ? kLockedOpacity : 1;
    if (InputField* field = inputFName.IfLiving()) {
        field->SetText(me->strName);
        field->SetEnabled(!linked);
        field->object().opacity = lockedLook;
    }
    UpdateShowAvatar();
    if (Button* button = btnChangeAvatar.IfLiving()) {
        button->interactable = !linked;
        button->object().opacity = lockedLook;
    }
    SetText(txFB, linked ? "Logout" : "Login");
    if (Object* button = objBtnFacebook.IfLiving()) {
        // Without a Facebook controller there is nothing to log in with, so the button is hidden
        // rather than left without effect.
        button->SetActive(FacebookController::Instance.IfLiving() != nullptr);
    }
}

void MyInforController::UpdateShowAvatar() {
    const PlayerUserInfor* me = Me();
    Image* picture = ImgAvata.IfLiving();
    // FactsOf applies the same choice of picture as the player rows, so the popup and the lists
    // agree on the avatar.
    if (me && picture) picture->sprite = FactsOf(*me).avatar;
}

void MyInforController::Save_Name() {
    InputField* field = inputFName.IfLiving();
    PlayerUserInfor* me = Me();
    if (!field || !me || field->text().empty()) return;
    std::string name(Trim(field->text()));
    field->SetText(name);
    SetText(txPlaceholder, name);
    // Moved from last, because the field and the placeholder above still need the name.
    me->strName = std::move(name);
    // Saved at once, so that a new name outlives the run even when nothing else is saved.
    me->save_UserDataToXml();
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        // Only notes that there is something to send; no request starts here.
        server->isUpdateUserInfor = true;
    }
}

void MyInforController::UpdateUserInforServer() {
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->SVF_UpdateUserInfor_NameAndIcon();
    }
}

void MyInforController::showMenuChangeAvatar() {
    Object* map = world().Find("MapScene");
    // The picker is reached through an interface on the map's object, so the popup need not know
    // the screen's class. With no such object or host, the press has no effect.
    if (AvatarPickerHost* host = map ? map->Get<AvatarPickerHost>() : nullptr) {
        host->ShowChangeAvataPopup();
    }
}

void MyInforController::OnChangeFBStatus() {
    ShowLink();
}

void MyInforController::OnChangeFBAvatar() {
    ShowLink();
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        // The record already holds this picture; passing it on again is what brings it to the
        // map's marker.
        model->changeAvataPMe(model->pMe->spriteAvata);
    }
}

void MyInforController::OnClickBtn_Facebook() {
    FacebookController* facebook = FacebookController::Instance.IfLiving();
    const PlayerUserInfor* me = Me();
    if (!facebook || !me) return;
    // The same flag chooses the button's caption in ShowLink, so what a press does matches what
    // the button says.
    if (me->bIsLoginFacebook) {
        facebook->SuccessLogout_ClearData();
    } else {
        facebook->LoginWithReadPermission();
    }
}

}  // namespace sugarvane
