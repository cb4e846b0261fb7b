// The templates of the profile popup and of the avatar picker, which the world maps open.
#pragma once

namespace sugarvane {

class Object;

/// "MyInfor".
void BuildMyInforPopup(Object& top);

/// "ChangeAvataMenu".
void BuildChangeAvatarPopup(Object& top);

}  // namespace sugarvane
