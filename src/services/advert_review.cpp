// Not written yet: the in-app review comes with its own change.
#include "services/advert_manager.h"

namespace sugarvane {

void AdmobManager::ShowRateInApp() {}
Routine AdmobManager::IERequestReviews() {
    co_return;
}

}  // namespace sugarvane
