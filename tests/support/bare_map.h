// A map scene for tests of its popups: the game's managers, the canvas for popups, and the map's
// controller with its coin label, but no road, buttons or openers. A test adds the openers that
// it needs to the controller's object.
#pragma once

#include "app/managers.h"
#include "core/popups/popup.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/text.h"
#include "screens/map/map_scene.h"

namespace sugarvane {

inline MapScene& AddBareMap(Object& scene) {
    AddManagers(scene);
    scene.AddChild(kPopupCanvas).Add<Canvas>();
    Object& object = scene.AddChild("MapScene");
    MapScene& map = object.Add<MapScene>();
    map.coinText = object.AddChild("Coins").Add<Text>("", TextStyle{});
    return map;
}

}  // namespace sugarvane
