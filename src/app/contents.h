#pragma once

#include "engine/scene/catalog.h"

namespace sugarvane {

/// Every scene and template of the game.
Catalog GameContents();

}  // namespace sugarvane
