// The avatar picker: the twenty built-in avatars, the player's own ticked.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace sugarvane {

/// The script of "ChangeAvataMenu". A choice shows at once, on the map and in the profile popup,
/// and is saved at once; the account server hears of it once the picker closes on another avatar
/// than it opened with.
class ChangeAvatarController final : public Component {
public:
    static constexpr int kAvatarCount = 20;

    /// Slot k shows avatar k + 1; its child "Tick" marks the player's.
    Handle<Object> objContent;
    std::array<Handle<Object>, kAvatarCount> arrTick;

    /// The player's avatar when the picker was shown.
    int iLastCurrentID = 0;

    void OnCreate() override;
    void OnEnable() override;

    /// Ticks the player's avatar; none when the record's number has no avatar.
    void setCurrentAvatar();

    void OnClick_Selected(int iIndex);

    /// For the close button: a changed avatar is to be sent.
    void CloseAndCheckUpdate();

private:
    void ShowOnlyTick(int slot);
};

}  // namespace sugarvane
