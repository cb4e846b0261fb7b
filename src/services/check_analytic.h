// A component that a scene may carry to show that it reports to the analytics; it does nothing.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class CheckAnalytic final : public Component {};

}  // namespace sugarvane
