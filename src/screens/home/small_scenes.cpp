/*
 * Fills in the small scenes around the home screen and the handlers of its promotion and login
 * buttons. The info and main menu scenes share a backdrop and a button that leads home. Handlers
 * that need a controller look it up at each tap, so without a living one they open or change
 * nothing. A screen with promotion buttons passes them to `AddPromotionViews`, which makes the
 * panels and connects the taps.
 */
#include "screens/home/small_scenes.h"

#include <fmt/core.h>

#include "core/kit.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/player/player_user_infor.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/facebook/facebook_controller.h"
#include "screens/flow/scene_names.h"
#include "screens/logo.h"
#include "screens/map/map_scene.h"
#include "screens/promotion/more_games.h"
#include "screens/promotion/power_game.h"
#include "screens/promotion/scene_popup.h"

namespace sugarvane {
namespace {

Object& AddBackdrop(Object& scene) {
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    Kit::AddPicture(canvas, "Background", {}, "home/background").object().Stretched();
    return canvas;
}

void AddWayHome(Object& parent, Vec2 position) {
    Button& home = Kit::AddButton(parent, "BtnHome", position, "Home", Kit::Flavour::Pink);
    // The button is receiver and capture at once, so the reference is good for as long as its own
    // click can be raised.
    home.onClick.Connect(home, [&home] { home.world().LoadScene(kHomeScene); });
}

// A line is left out when its source isn't there; only the device's is certain. The text is put
// together once, as the scene is built, and doesn't follow later changes.
std::string InfoText(World& world) {
    std::string text;
    if (const Configure* configure = Configure::instance.IfLiving()) {
        text += fmt::format("{} {}\n", configure->strAppName, configure->strAppVersion_AND);
    }
    const DeviceFacts& device = world.device().facts();
    text += fmt::format("Device: {} ({})\n", device.model, device.operatingSystem);
    if (const ClientGameController* model = ClientGameController::Instance.IfLiving();
        model && model->pMe) {
        text += fmt::format("Player: {}\n", model->GetMeIndexID());
    }
    if (const GameData* data = GameData::instance.IfLiving()) {
        text += fmt::format("Level {} - {} coins\n", data->GetLevelActive(), data->GetPlayerCoin());
    }
    return text;
}

void OpenMoreGames() {
    if (MoreGameController* panel = MoreGameController::Instance.IfLiving())
        panel->EnableMoreGame();
}

void OpenPowerGame() {
    if (AdsGameController* popup = AdsGameController::Instance.IfLiving()) popup->EnableAdsGame();
}

}  // namespace

void TheButtonManager::OnClickBtn_MoreGame() {
    PlayClick();
    OpenMoreGames();
}

void TheButtonManager::OnClickBtn_PowerGame() {
    PlayClick();
    OpenPowerGame();
}

// Unlike the handlers of `TheButtonManager`, this one and the next play no click sound.
void DemoControllerBtn::OnClick_BtnMoreGame() {
    OpenMoreGames();
}

void DemoControllerBtn::OnClick_BtnAdsGame() {
    OpenPowerGame();
}

void TheButtonManager::ShowRatePop() {
    // Away from the map there is no `MapScene` alive, and the call does nothing.
    if (MapScene* map = MapScene::Instance.IfLiving()) map->ShowRatePopupNow();
}

void TheButtonManager::LoginLogoutFacebook() {
    FacebookController* facebook = FacebookController::Instance.IfLiving();
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    // All three are needed: the controller does the work, but the player's own flag chooses
    // between login and logout.
    if (!facebook || !model || !model->pMe) return;
    if (model->pMe->bIsLoginFacebook) {
        Log::Info("-----> Logout");
        facebook->SuccessLogout_ClearData();
    } else {
        Log::Info("-----> Login");
        facebook->LoginWithReadPermission();
    }
}

void TheButtonManager::SwitchFBScene() {
    world().LoadScene(kMainMenuScene);
}

void TheButtonManager::SwitchHomeScene() {
    world().LoadScene(kHomeScene);
}

void GoShop::GoShopFc() {
    world().LoadScene(kVerticalScene);
}

void AddPromotionViews(Object& popupCanvas, Button& moreGames, Button& powerGame) {
    AddMoreGamePanel(popupCanvas);
    AdsGameController& popup = AddPowerGamePopup(popupCanvas);
    // The popup has the button's object before the button is hidden, so it can still reach it.
    popup.objBtnPowerGame.push_back(powerGame.object());
    powerGame.object().SetActive(false);
    // Each button carries its own handler component, so the receiver lives and goes with it.
    TheButtonManager& more = moreGames.object().Add<TheButtonManager>();
    moreGames.onClick.Connect(more, &TheButtonManager::OnClickBtn_MoreGame);
    TheButtonManager& power = powerGame.object().Add<TheButtonManager>();
    powerGame.onClick.Connect(power, &TheButtonManager::OnClickBtn_PowerGame);
}

void BuildInfoScene(Object& scene) {
    Object& canvas = AddBackdrop(scene);
    Object& panel = Kit::AddPanel(canvas, "Panel", {0, 0}, {600, 560});
    Kit::AddRibbon(panel, "Title", "About");
    Kit::AddLabel(panel, "Words", {0, 40}, {500, 300}, InfoText(scene.world()), Kit::Paragraph(32));
    AddWayHome(panel, {0, -200});
}

void BuildMainMenuScene(Object& scene) {
    Object& canvas = AddBackdrop(scene);
    AddLogo(canvas, {0, 96});
    AddWayHome(canvas, {0, -300});
}

}  // namespace sugarvane
