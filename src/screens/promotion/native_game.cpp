/*
 * Builds the quit question as a popup template and decides whether a back key may ask it. The
 * promoted-apps list is the gate: AskBeforeQuitting opens nothing without an app, and the panel
 * picks its app from that same list each time it is enabled. Quit goes straight to the world, Stay
 * closes the surrounding popup, and Get It opens the store page while the question stays open.
 */
#include "screens/promotion/native_game.h"

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/promotion/scene_popup.h"
#include "services/promoted_apps.h"

namespace sugarvane {
namespace {

// A list that is gone and a list that is empty both come back as null, so a caller needs one test,
// and a pointer it does get has at least one record to pick from.
const NAVAssetsStorage* Apps() {
    const NAVAssetsStorage* list = NAVAssetsStorage::Instance.IfLiving();
    return list && !list->m_pStructItem.empty() ? list : nullptr;
}

void BuildQuitPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {620, 820});
    Kit::AddRibbon(panel, "Title", "Leaving?");
    AdsNativeGameController& script = top.Add<AdsNativeGameController>();
    script.txText =
        Kit::AddLabel(panel, "Words", {0, 235}, {520, 60}, "Do you want to quit?", Kit::Plain(36));

    // The app, in a well of its own: its picture, its name and the way to it.
    Object& well = Kit::AddInset(panel, "NativeAd", {0, -10}, {540, 400});
    script.m_ImgSS =
        Kit::AddFittedPicture(well, "Screenshot", {0, 60}, {500, 250}, "promotion/screenshot");
    // The loading text stands here until an app with a name is shown.
    script.txName = Kit::AddLabel(well, "Name", {-90, -130}, {320, 56}, kNameLoading,
                                  Kit::Aligned(Kit::Plain(34), Align::Left));
    Kit::AddButton(well, "BtnYes", {160, -130}, "Get It", Kit::Flavour::Green, {190, 84})
        .onClick.Connect(script, &AdsNativeGameController::OnClickBtn_Yes);

    Kit::AddButton(panel, "BtnNo", {-135, -310}, "Quit", Kit::Flavour::Pink, {240, 104})
        .onClick.Connect(script, &AdsNativeGameController::OnClickBtn_No);
    // Stay is wired to the popup itself, because the panel's own OnClickBtn_Close does nothing.
    Kit::AddButton(panel, "BtnStay", {135, -310}, "Stay", Kit::Flavour::Green, {240, 104})
        .onClick.Connect(popup, &Popup::Close);
}

}  // namespace

void AdsNativeGameController::OnCreate() {
    if (!Instance.IfLiving()) Instance = *this;
}

void AdsNativeGameController::OnEnable() {
    // Without a list the panel keeps the words and picture it was built with or showed last.
    if (const NAVAssetsStorage* list = Apps()) ShowAnyOf(list->m_pStructItem);
}

void AdsNativeGameController::OnClickBtn_Yes() {
    PlayClick();
    OpenStoreOfApp();
}

void AdsNativeGameController::OnClickBtn_No() {
    world().RequestQuit();
}

bool AskBeforeQuitting(PopupOpener& opener) {
    // The open question is looked for before the list is consulted, so a second press of the back
    // key still closes it if the list has emptied in the meantime.
    if (Object* open = opener.world().Find(World::InstanceName(kQuitPopup))) {
        if (Popup* popup = open->Get<Popup>()) popup->Close();
        return true;
    }
    if (!Apps()) return false;
    opener.OpenPopupOnce();
    return true;
}

void AddQuitPopupTemplate(Catalog& catalog) {
    catalog.templates[kQuitPopup] = BuildQuitPopup;
}

}  // namespace sugarvane
