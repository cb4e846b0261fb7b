/*
 * Brings a running game to a known state for the benches: a player with levels won, a map that
 * stands open, or a level entered. Each step asks for a change, then plays frames until the world
 * shows it. The caller's `frame` decides whether those frames are also drawn.
 */
#include "bench/map_game.h"

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "engine/ports/clock.h"
#include "play/level_game.h"
#include "screens/map/map_levels.h"
#include "screens/map/map_scene.h"
#include "screens/play/play_scene.h"

namespace sugarvane {
namespace {

/// Longer than a player's loading and a scene's building take, in game seconds.
constexpr double kPatience = 10;

}  // namespace

void SetUpMapPlayer(World& world, int activeLevel, const std::function<void()>& frame) {
    PlayUntil(
        world,
        [] {
            // Each check guards the next; the arrays must exist because they are written by index
            // below.
            const ClientGameController* model = ClientGameController::Instance.IfLiving();
            return model && model->pMe && model->pMe->HasLevelArrays();
        },
        frame, "the player did not load", kPatience);
    PlayerUserInfor& me = *ClientGameController::Instance->pMe;
    for (int level = 1; level < activeLevel; ++level) {
        me.arrLevelScore[std::size_t(level - 1)] = 4000;
        // Levels 1, 2 and 3 get 2, 3 and 1 stars, and so on round, so no won level has none.
        me.arrStar[std::size_t(level - 1)] = std::uint8_t(level % 3 + 1);
    }
    // Counted from zero, like the arrays: level 127 is stored as 126, while the preference below
    // keeps 127.
    me.iLevelActive = activeLevel - 1;
    Preferences& preferences = world.preferences();
    preferences.SetInt(MapKeys::kLastClickLevel, activeLevel);
    preferences.SetString(MapKeys::kLastRewardTime, FormatIsoTime(world.clock().Now()));
}

void OpenMapScene(World& world, std::string_view scene, const std::function<void()>& frame) {
    world.LoadScene(scene);
    PlayUntil(
        world,
        [&world, scene] {
            return world.sceneName() == scene && MapScene::Instance.IfLiving() != nullptr;
        },
        frame, "the map did not open", kPatience);
    for (int step = 0; step < 30; ++step) frame();
}

// `contents_` is declared before `game_`, so the catalog is ready when the game is built from it.
MapGame::MapGame(const std::filesystem::path& dataDir, int activeLevel)
    : game_(contents_, {.dataDir = dataDir, .seed = 4}) {
    SetUpMapPlayer(world(), activeLevel, [this] { Step(); });
    OpenMap();
}

void MapGame::OpenMap() {
    OpenMapScene(world(), Configure::WORLD_1, [this] { Step(); });
}

void MapGame::OpenLevel() {
    PlayLevel(world(), 9999);
    PlayUntil(
        world(), [this] { return world().sceneName() == Configure::kPlayScene; },
        [this] { Step(); }, "the level did not open", kPatience);
    Step();
}

// Needs a living map scene, so call it only while the map is open.
Object& MapGame::Content() {
    return *MapScene::Instance->scrollContent;
}

}  // namespace sugarvane
