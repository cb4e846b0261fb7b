// How the 3000 levels lie on the six world maps.
#pragma once

#include <string_view>

#include "core/settings/configure.h"

namespace sugarvane {

inline constexpr int LEVELS_PER_WORLD = Configure::LEVELS_PER_WORLD;
inline constexpr int kWorldCount = int(Configure::kWorlds.size());

/// How a level's button looks: closed, the newest open level, or one that has been played.
enum class MAP_LEVEL_STATUS { LOCKED = 0, CURRENT = 1, OPENED = 2 };

/// The six worlds, from 0.
enum class eWorldSelect { WORLD_1, WORLD_2, WORLD_3, WORLD_4, WORLD_5, WORLD_6 };

/// A level's button on its world's map, from 1 to 500, whichever world the level belongs to;
/// 0 for level 0 (or below).
int GetLevelIndexInWorld(int level);

/// 1 to 6 for the scene of a world's map; 0 for any other scene.
int WorldOfScene(std::string_view scene);

/// The scene of world 1 to 6.
Configure::Name SceneOfWorld(int world);

inline int FirstLevelOfWorld(int world) {
    return LEVELS_PER_WORLD * (world - 1) + 1;
}
inline int LastLevelOfWorld(int world) {
    return LEVELS_PER_WORLD * world;
}

/// The level that stands for `level` on the map of `world`: that world's last level when the
/// level lies beyond it, else the level itself, and level 1 for none. Any level stands for
/// itself in world 0, which is no world.
int LevelCappedToWorld(int level, int world);

/// The newest level that the player may play; 1 before the player's progress is there.
int ActiveLevel();

}  // namespace sugarvane

namespace sugarvane::MapKeys {

/// The level that the map scrolls to and the player's marker stands on; an int.
inline constexpr const char* kLastClickLevel = "LAST-CLICK-LEVEL";

/// When the daily reward was last claimed, in ISO 8601; written by the daily rewards.
inline constexpr const char* kLastRewardTime = "LastRewardTime";

}  // namespace sugarvane::MapKeys
