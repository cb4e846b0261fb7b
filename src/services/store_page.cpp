// Not written yet: the store page comes with its own change. Until then a link goes to the
// game's server, with the id as it is.
#include "services/store_page.h"

#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/world.h"

namespace sugarvane {

void OpenStorePage(World& world, const std::string& packageId) {
    world.device().OpenUrl(world.http().server() + "/store/apps/details?id=" + packageId);
}

const std::string& OwnPackageId(World& world) {
    return world.device().facts().applicationId;
}

}  // namespace sugarvane
