// The one way in which the game opens a page of the platform's store.
#pragma once

#include <string>

namespace sugarvane {

class World;

/// The store's page of the app `packageId`: "<store address>/store/apps/details?id=<id>", with
/// the id percent-encoded. The store address is the setting `storeAddress`.
void OpenStorePage(World& world, const std::string& packageId);

/// This game's own id, as the platform reports it.
const std::string& OwnPackageId(World& world);

}  // namespace sugarvane
