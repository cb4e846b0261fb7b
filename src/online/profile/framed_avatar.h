// A player's picture in a round gold frame, wherever players are shown.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/ports/picture.h"

namespace sugarvane {

class ClientGameController;
class Image;
class Object;

/// Adds a child `name` of `diameter` at `position`: the frame, with the picture behind it. The
/// picture is the returned image; it lets the pointer through.
Image& AddFramedAvatar(Object& parent, std::string name, Vec2 position, float diameter);

/// A player's own picture; while there is none yet, the built-in avatar of the player's number,
/// or else the default one.
Sprite AvatarOf(const ClientGameController& model, const Sprite& picture, int number);

}  // namespace sugarvane
