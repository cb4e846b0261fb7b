/*
 * Runs the popup from a controller on a holder object that stays outside the group it shows and
 * hides. Every frame the controller matches the opening buttons to the state of the apps list, and
 * a tap on one can then pick an app and show the group. Closing only hides the group, so the app
 * stays in the fields until the next opening picks again.
 */
#include "screens/promotion/power_game.h"

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/promotion/scene_popup.h"
#include "services/promoted_apps.h"

namespace sugarvane {
namespace {

bool HasApps() {
    const AGAssetsStorage* list = AGAssetsStorage::Instance.IfLiving();
    return list && !list->m_pStructItem.empty();
}

}  // namespace

void AdsGameController::OnCreate() {
    // The early return matters: without it Instance would move from the living controller to the
    // one whose object has just been destroyed.
    if (Instance.IfLiving()) {
        object().Destroy();
        return;
    }
    Instance = *this;
}

// The list can fill after the scene has started, so its state is polled. SetActive is called only
// on a button whose state differs, and buttons that are gone are skipped.
void AdsGameController::OnFrame() {
    const bool offered = HasApps();
    for (const Handle<Object>& button : objBtnPowerGame) {
        if (Object* living = button.IfLiving(); living && living->activeSelf() != offered) {
            living->SetActive(offered);
        }
    }
}

void AdsGameController::EnableAdsGame() {
    const AGAssetsStorage* list = AGAssetsStorage::Instance.IfLiving();
    // Checked before the click sounds, so a call with nothing to offer is silent and changes
    // nothing.
    if (!list || list->m_pStructItem.empty()) return;
    PlayClick();
    // The app is put in place before the popup is shown, so the popup does not open on the app of
    // the previous time.
    ShowAnyOf(list->m_pStructItem);
    if (Object* popup = objAdsGameComponent.IfLiving()) popup->SetActive(true);
}

void AdsGameController::DisableAdsGame() {
    if (Object* popup = objAdsGameComponent.IfLiving()) popup->SetActive(false);
}

void AdsGameController::OnClickBtn_Yes() {
    PlayClick();
    OpenStoreOfApp();
}

void AdsGameController::OnClickBtn_No() {
    PlayClick();
    world().RequestQuit();
}

void AdsGameController::OnClickBtn_Close() {
    PlayCloseClick();
    DisableAdsGame();
}

AdsGameController& AddPowerGamePopup(Object& popupCanvas) {
    Object& holder = popupCanvas.AddChild("PowerGame").Stretched();
    const ScenePopup popup = AddHiddenScenePopup(holder, "Popup", {620, 780});
    AdsGameController& script = holder.Add<AdsGameController>();
    // The parent of the dimming is the hidden group that also holds the panel. Switching that one
    // object shows or hides both together, and showing it starts their opening animations.
    script.objAdsGameComponent = *popup.dimming.parent();

    Object& panel = popup.panel;
    Kit::AddRibbon(panel, "Title", "Top Pick");
    Kit::AddCloseButton(panel).onClick.Connect(script, &AdsGameController::OnClickBtn_Close);
    Object& well = Kit::AddInset(panel, "Picture", {0, 50}, {520, 330});
    script.m_ImgSS =
        Kit::AddFittedPicture(well, "Screenshot", {}, {496, 306}, "promotion/screenshot");
    script.txName =
        Kit::AddLabel(panel, "Name", {0, -170}, {520, 64}, kNameLoading, Kit::Plain(40));
    Kit::AddButton(panel, "BtnNo", {-135, -290}, "Quit", Kit::Flavour::Pink, {240, 104})
        .onClick.Connect(script, &AdsGameController::OnClickBtn_No);
    Kit::AddButton(panel, "BtnYes", {135, -290}, "Get It", Kit::Flavour::Green, {240, 104})
        .onClick.Connect(script, &AdsGameController::OnClickBtn_Yes);
    return script;
}

}  // namespace sugarvane
