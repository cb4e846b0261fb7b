#pragma once

#include "engine/ports/picture.h"

namespace sugarvane {

/// The picture's pixels. Bytes that do not decode give one error and one clear pixel.
Bitmap Decode(const Picture& picture);

/// Half as wide and high, rounded up.
Bitmap Halve(const Bitmap& bitmap);

}  // namespace sugarvane
