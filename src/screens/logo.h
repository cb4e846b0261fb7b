#pragma once

#include "engine/base/geometry.h"

namespace sugarvane {

class Object;

/// The game's logo: a biscuit rooster on a candy weather vane, over the name in icing. It
/// springs up piece by piece, and then turns in the wind. `position` is the middle of the name;
/// the vane stands 530 units above it.
Object& AddLogo(Object& parent, Vec2 position);

}  // namespace sugarvane
