#include "online/profile/framed_avatar.h"

#include "core/kit.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace sugarvane {
namespace {

/// Of the frame's size: the picture behind it, whose corners the ring covers.
constexpr float kPictureShare = 100.f / 128.f;

}  // namespace

Image& AddFramedAvatar(Object& parent, std::string name, Vec2 position, float diameter) {
    Object& frame = parent.AddChild(std::move(name)).At(position).Sized(Vec2{diameter});
    Image& picture = frame.AddChild("Picture").Sized(Vec2{diameter * kPictureShare}).Add<Image>();
    picture.blocksPointer = false;
    Kit::AddFittedPicture(frame, "Ring", {}, Vec2{diameter}, "kit/avatar_frame");
    return picture;
}

}  // namespace sugarvane
