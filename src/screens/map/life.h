// Lives, which this game does without: a player may always play. The parts are kept so that
// the screens that name them have them, and do nothing.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class Button;
class Text;

class Life final : public Component {
public:
    float oneLifeRecoveryTime = 0;
    bool runTimer = false;
    Handle<Text> lifeText, timerText;

    void OnStart() override {}
    void AddLife() {}
    void ReduceLife() {}
};

/// The script of "LifePopup". No button on the map opens it.
class LifePopup final : public Component {
public:
    Handle<Text> lifeRemain, recoveryCost;
    Handle<Button> recoveryButton;
    int cost = 0;

    void OnStart() override {}
    void RecoveryButtonClick() {}
    void ButtonClickAudio();
};

}  // namespace sugarvane
