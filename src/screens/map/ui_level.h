// One level's button on a world map.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/map/map_levels.h"

namespace sugarvane {

class Image;
class MapScene;
class Text;

/// A level's button, child k of the map's `levels` for the world's k-th level. It takes its
/// level, its look and its stars when it starts, from the player's progress.
class UILevel final : public Component {
public:
    int level = 0;
    MAP_LEVEL_STATUS status = MAP_LEVEL_STATUS::LOCKED;

    Handle<Image> background;
    Handle<Text> number;
    Handle<Image> star1, star2, star3;
    Handle<Object> button;  ///< With its `Button`; its child 0 is `background`.
    Handle<MapScene> scriptComponent;

    /// The template of the glow around the newest open level.
    std::string Particle;

    void OnStart() override;

    /// Opens the level's start popup; a locked level does nothing.
    void LevelClick();

    /// The locked look, for the moment before the level opens before the player's eyes.
    void SetStatusNotActive();

    /// The tutorial's card for the map, half a second from now.
    void ShowHelp(int tutorialLevel);

private:
    void ShowStatus(MAP_LEVEL_STATUS look);
    void ShowStars();
    void HideStars();
    Routine ShowTutorialSoon();
};

}  // namespace sugarvane
