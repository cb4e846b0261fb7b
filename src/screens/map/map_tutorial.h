// What the map asks of the tutorial, which shows its card over the map after a level's popup.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// The tutorial's side of the map. Until a tutorial stands behind it, `instance` is null and the
/// map shows no card.
class MapTutorial : public Component {
public:
    static inline thread_local Handle<MapTutorial> instance;

    bool bIsHelp = false;

    /// Shows the card of the level that is about to be played, if it has one.
    virtual void ShowOnMap() = 0;

    /// Sets `bIsHelp` and shows the card, when there is a tutorial.
    static void ShowIfThere() {
        if (MapTutorial* tutorial = instance.IfLiving()) {
            tutorial->bIsHelp = true;
            tutorial->ShowOnMap();
        }
    }
};

}  // namespace sugarvane
