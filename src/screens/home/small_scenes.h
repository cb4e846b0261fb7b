// The small scenes off the main road, and the plain buttons that lead to them.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// Buttons of the home screen and the maps that need nothing but a click.
class TheButtonManager final : public Component {
public:
    void ShowRatePop();

    /// Logs out when the player's record is linked to Facebook, and logs in otherwise.
    void LoginLogoutFacebook();
    void SwitchFBScene();
    void SwitchHomeScene();
};

class GoShop final : public Component {
public:
    void GoShopFc();
};

/// "4.Info": what the game knows of itself and of the player, and the way home.
void BuildInfoScene(Object& scene);

/// "MainMenu": the name of the game, and the way home.
void BuildMainMenuScene(Object& scene);

}  // namespace sugarvane
