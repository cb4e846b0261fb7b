// How the profile popup asks for the avatar picker, which belongs to the screen under it.
#pragma once

namespace sugarvane {

/// A screen that can open the avatar picker. Its controller is found on the object "MapScene".
class AvatarPickerHost {
public:
    virtual ~AvatarPickerHost() = default;

    /// Opens the picker, unless one is open.
    virtual void ShowChangeAvataPopup() = 0;
};

}  // namespace sugarvane
