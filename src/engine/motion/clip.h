#pragma once

#include <string>
#include <vector>

#include "engine/motion/curve.h"

namespace sugarvane {

/// One property of one object over a clip's time.
struct Track {
    enum class Property {
        X,
        Y,
        Scale,
        ScaleX,
        ScaleY,
        Rotation,
        Opacity,
        Active  ///< On while the value is above one half.
    };

    std::string path;  ///< From the animator's object; empty for that object itself.
    Property property;
    Curve curve;
};

/// Key-framed motion of a tree of objects: a popup springing open, a character's skeleton, a
/// scene's opening sequence. It lasts until the last key of its longest track.
struct Clip {
    std::vector<Track> tracks;
    bool loops = false;
};

}  // namespace sugarvane
