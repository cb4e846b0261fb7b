/*
 * Finds the control that answers for an object, and gives the world its pointer router.
 */
#include "engine/widgets/control.h"

#include "engine/scene/world.h"
#include "engine/widgets/pointer_router.h"

namespace sugarvane {

// Climbs towards the root; a control that is not running leaves the answer to one above.
Control* Control::Above(const Object& object) {
    for (const auto& component : object.components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->IsRunning()) return control;
    }
    return object.parent() ? Above(*object.parent()) : nullptr;
}

void Control::OnCreate() {
    world().Shared<PointerRouter>();
}

}  // namespace sugarvane
