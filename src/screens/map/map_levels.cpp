/*
 * Converts between running level numbers, worlds and scenes by plain arithmetic and one table of
 * scene names.
 */
#include "screens/map/map_levels.h"

#include "core/player/game_data.h"

namespace sugarvane {

int GetLevelIndexInWorld(int level) {
    // With 500 levels to a world, level 500 gives 499 % 500 + 1 = 500 and level 501 gives 1.
    return level >= 1 ? (level - 1) % LEVELS_PER_WORLD + 1 : 0;
}

int WorldOfScene(std::string_view scene) {
    for (int world = 1; world <= kWorldCount; ++world) {
        if (scene == SceneOfWorld(world)) return world;
    }
    return 0;
}

Configure::Name SceneOfWorld(int world) {
    return Configure::kWorlds.at(std::size_t(world - 1));
}

int LevelCappedToWorld(int level, int world) {
    // Level 1200 on world 2 becomes 1000.
    if (world >= 1 && level > LastLevelOfWorld(world)) return LastLevelOfWorld(world);
    return level == 0 ? 1 : level;
}

int ActiveLevel() {
    const GameData* data = GameData::instance.IfLiving();
    return data ? data->GetLevelActive() : 1;
}

}  // namespace sugarvane
