#include "services/advert_manager.h"

namespace sugarvane {

AdmobManager* AdmobManager::Reachable() {
    AdmobManager* manager = Instance();
    return manager && manager->IsNetworkReachable() ? manager : nullptr;
}

}  // namespace sugarvane
