/*
 * Builds a round button that shows the local player's avatar and keeps it up to date by listening
 * for avatar changes while it is enabled.
 */
#include "online/profile/profile_button.h"

#include "core/player/client_game_controller.h"
#include "core/popups/animated_button.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "online/player_row.h"
#include "online/profile/framed_avatar.h"

namespace sugarvane {

void ProfileAvatar::OnEnable() {
    // Shown before connecting, to catch up with a change made while the button was disabled.
    Show();
    ClientGameController::OnChangeAvatar.Connect(*this, &ProfileAvatar::Show);
}

void ProfileAvatar::OnDisable() {
    ClientGameController::OnChangeAvatar.Disconnect(*this);
}

void ProfileAvatar::Show() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    Image* image = picture.IfLiving();
    if (model && image) image->sprite = FactsOf(*model->pMe).avatar;
}

Button& AddProfileButton(Object& parent, std::string name, Vec2 position, float diameter) {
    Object& object = parent.AddChild(std::move(name)).At(position).Sized(Vec2{diameter});
    AnimatedButton& button = object.Add<AnimatedButton>();
    button.face = object.AddChild("Face").Stretched();
    Image& picture = AddFramedAvatar(*button.face, "Avatar", {}, diameter);
    ProfileAvatar& follower = object.Add<ProfileAvatar>();
    follower.picture = picture;
    // The picture handle is set only after the component is added. A Show run by OnEnable before
    // that finds no image and does nothing, so it is repeated here.
    follower.Show();
    return button;
}

}  // namespace sugarvane
