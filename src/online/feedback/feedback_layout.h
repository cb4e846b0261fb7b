// The feedback button and its notice, for a screen's layout.
#pragma once

#include "engine/base/geometry.h"

namespace sugarvane {

class Object;
class TheEmailController;

/// Adds the group "Feedback" at `position`: the button that opens the mail, and the notice that
/// pops up over it a few seconds after it is shown.
TheEmailController& AddFeedback(Object& parent, Vec2 position);

}  // namespace sugarvane
