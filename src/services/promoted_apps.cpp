// Not written yet: the promoted-apps service comes with its own change.
#include "services/promoted_apps.h"

#include "engine/scene/singleton.h"

namespace sugarvane {

void ControllerServer::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

void ControllerServer::OnStart() {}
void ControllerServer::PrepareLoadInfoListApp() {}

}  // namespace sugarvane
