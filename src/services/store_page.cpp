#include "services/store_page.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/settings.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/world.h"

namespace sugarvane {

void OpenStorePage(World& world, const std::string& packageId) {
    std::string_view address = world.settings().Get<std::string>("storeAddress");
    if (address.empty()) address = world.http().server();
    while (address.ends_with('/')) address.remove_suffix(1);
    if (address.empty()) {
        Log::Warning("No store to open the page of {} in", packageId);
        return;
    }
    // An id comes from a server as well as from the platform: encoded, no id can add to the
    // address or cut it short.
    world.device().OpenUrl(std::string(address) +
                           "/store/apps/details?id=" + PercentEncoded(packageId));
}

const std::string& OwnPackageId(World& world) {
    return world.device().facts().applicationId;
}

}  // namespace sugarvane
