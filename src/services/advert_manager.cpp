#include "services/advert_manager.h"

#include "engine/ports/http.h"
#include "engine/scene/world.h"

namespace sugarvane {

AdmobManager* AdmobManager::Reachable() {
    AdmobManager* manager = Instance();
    return manager && manager->world().http().IsReachable() ? manager : nullptr;
}

}  // namespace sugarvane
