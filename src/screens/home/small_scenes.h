// The small scenes off the main road, and the plain buttons that lead to them.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class Button;

/// Buttons of the home screen and the maps that need nothing but a click.
class TheButtonManager final : public Component {
public:
    /// The more-games panel and the power-game popup of the scene, after a click.
    void OnClickBtn_MoreGame();
    void OnClickBtn_PowerGame();

    void ShowRatePop();

    /// Logs out when the player's record is linked to Facebook, and logs in otherwise.
    void LoginLogoutFacebook();
    void SwitchFBScene();
    void SwitchHomeScene();
};

/// The same two without the click.
class DemoControllerBtn final : public Component {
public:
    void OnClick_BtnMoreGame();
    void OnClick_BtnAdsGame();
};

class GoShop final : public Component {
public:
    void GoShopFc();
};

/// The more-games panel and the power-game popup, on a scene's popup canvas, and the two
/// buttons of the scene that open them. The power-game button shows only while there is a game
/// to show in it.
void AddPromotionViews(Object& popupCanvas, Button& moreGames, Button& powerGame);

/// "4.Info": what the game knows of itself and of the player, and the way home.
void BuildInfoScene(Object& scene);

/// "MainMenu": the name of the game, and the way home.
void BuildMainMenuScene(Object& scene);

}  // namespace sugarvane
