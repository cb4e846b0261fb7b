// A player's picture in a round gold frame, wherever players are shown.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace sugarvane {

class Image;
class Object;

/// Adds a child `name` of `diameter` at `position`: the frame, with the picture behind it. The
/// picture is the returned image; it lets the pointer through.
Image& AddFramedAvatar(Object& parent, std::string name, Vec2 position, float diameter);

}  // namespace sugarvane
