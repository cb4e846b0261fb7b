// The burst that opens a level on the map, before the player's marker walks to it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

class Animator;

/// On the unlock effect's template: plays its opening once, then rests in its standing pose.
class LevelActiveActionController final : public Component {
public:
    std::string show_ActionName = "Show";
    std::string stand_ActionName = "Stand";

    void OnStart() override;
    void runLevelActiveAction();

private:
    Handle<Animator> state_;
};

}  // namespace sugarvane
