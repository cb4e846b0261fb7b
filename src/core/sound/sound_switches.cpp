/*
 * Reads the switches and fills in missing ones, with the same default of 1 in both places.
 */
#include "core/sound/sound_switches.h"

#include "engine/data/preferences.h"
#include "engine/scene/world.h"

namespace sugarvane {

bool IsSwitchOn(const World& world, const char* key) {
    return world.preferences().GetInt(key, 1) == 1;
}

void InitialPlayerPrefs::OnCreate() {
    Preferences& preferences = world().preferences();
    for (const char* key : {kMusicSwitch, kSoundSwitch}) {
        // A stored 0 is the player's choice and must survive.
        if (!preferences.HasKey(key)) preferences.SetInt(key, 1);
    }
}

}  // namespace sugarvane
