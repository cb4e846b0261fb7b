// The player's two switches. They are preferences, 1 for on, and a missing one is on.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

inline constexpr const char* kSoundSwitch = "sound_on";
inline constexpr const char* kMusicSwitch = "music_on";

bool IsSwitchOn(const World& world, const char* key);

/// Creates the switches that are missing, turned on.
class InitialPlayerPrefs final : public Component {
public:
    void OnCreate() override;
};

}  // namespace sugarvane
