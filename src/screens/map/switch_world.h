// The buttons at the ends of a world's road that lead to the neighbouring worlds.
#pragma once

#include "engine/scene/component.h"
#include "screens/map/map_levels.h"

namespace sugarvane {

/// On a world button named "BtnToWorld1" ... "BtnToWorld6" after the world it leads to, with
/// the `SceneTransition` that changes scene. The way to world N shows once level 500(N - 1) + 1
/// is open.
class SwitchWorldController final : public Component {
public:
    eWorldSelect pEFromWorld = eWorldSelect::WORLD_1;
    eWorldSelect pEToWorld = eWorldSelect::WORLD_2;

    /// The way's closed look, if it has one: shown exactly while the button is not.
    Handle<Object> shutLook;

    void OnStart() override;

    /// Remembers the world to open, and the level to scroll to there, then changes scene. Only a
    /// neighbouring world is remembered.
    void OnClickBtnSwitchWorld();
};

}  // namespace sugarvane
