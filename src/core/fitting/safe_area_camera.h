#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// Keeps its object's camera clear of a notch, and in the play scene the two cameras of the
/// interface too. It leaves the size of what remains in `Configure`, so add it to a scene before
/// the `CameraResolution` that reads it there.
class SafeAreaCamera final : public Component {
public:
    void OnCreate() override;
};

}  // namespace sugarvane
