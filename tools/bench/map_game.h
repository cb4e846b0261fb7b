#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/contents.h"
#include "platform/headless.h"

namespace sugarvane {

class Object;
class World;

/// Once the player has loaded, playing `frame` until then: makes the levels before
/// `activeLevel` won, with scores and stars, and the daily reward claimed a moment ago, so that
/// it stays shut.
void SetUpMapPlayer(World& world, int activeLevel, const std::function<void()>& frame);

/// Loads a world's map, such as `Configure::WORLD_1`, and plays `frame` until it stands, with
/// the fade of the newest level's glow and the marker's first bob.
void OpenMapScene(World& world, std::string_view scene, const std::function<void()>& frame);

/// A game of the real contents without a window whose player has won the levels before
/// `activeLevel`, on world 1's map.
class MapGame {
public:
    MapGame(const std::filesystem::path& dataDir, int activeLevel);

    World& world() { return game_.world(); }
    void Step() { game_.Step(); }

    void OpenMap();
    void OpenLevel();

    /// The content's scroll: where the map rests, and where the scroll's frame `frame` shows.
    static Object& Content();

private:
    Catalog contents_ = GameContents();
    Headless game_;
};

}  // namespace sugarvane
