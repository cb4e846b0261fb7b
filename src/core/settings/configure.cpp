/*
 * Registers the settings record as the one shared instance, and saves the preferences on pause and
 * on quit.
 */
#include "core/settings/configure.h"

#include "engine/data/preferences.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {

// Six worlds of 500 levels make 3000.
static_assert(Configure::kWorlds.size() * Configure::LEVELS_PER_WORLD == Configure::MAX_LEVEL);

void Configure::OnCreate() {
    BecomeTheOnly(instance, *this);
    bIsEncryp = true;
}

void Configure::OnPause(bool paused) {
    if (paused) world().preferences().Save();
}

void Configure::OnQuit() {
    world().preferences().Save();
}

}  // namespace sugarvane
