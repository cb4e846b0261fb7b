/*
 * Compares the build number in this game's version text with the one the store service holds, and
 * offers an update when the store's is higher. AddUpdatePrompt builds the button and the popup
 * with empty version labels and hands them to the controller, whose OnStart then fills or hides
 * them. The comparison is made once, so a store version that arrives after OnStart changes nothing
 * on the screen. The version label in the corner works apart from this and only writes its text at
 * its own start.
 */
#include "screens/promotion/update_prompt.h"

#include <fmt/core.h>

#include "core/kit.h"
#include "core/settings/configure.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/map/map_rules.h"
#include "screens/promotion/scene_popup.h"
#include "services/promoted_apps.h"
#include "services/store_page.h"

namespace sugarvane {
namespace {

void SetText(const Handle<Text>& label, std::string text) {
    if (Text* living = label.IfLiving()) living->text = std::move(text);
}

void Show(const Handle<Object>& object, bool shown) {
    if (Object* living = object.IfLiving()) living->SetActive(shown);
}

/// "Yours" or "Newest", and the version beside it.
Text& AddVersionLine(Object& well, const char* name, float y, const char* words) {
    // The two labels share one line without overlapping: the words span -220 to -20 and the
    // version, centred at 100 and 240 wide, spans -20 to 220.
    Kit::AddLabel(well, std::string(name) + "Words", {-120, y}, {200, 48}, words,
                  Kit::Aligned(Kit::Plain(32, Kit::kCaramel), Align::Left));
    // Only the version label is returned, since the words beside it do not change.
    return Kit::AddLabel(well, name, {100, y}, {240, 48}, "",
                         Kit::Aligned(Kit::Plain(34), Align::Right));
}

}  // namespace

void UpdateGameController::OnStart() {
    // Hidden before anything is decided, so the early return below has only the button left to
    // hide.
    Show(objPopupUpdate, false);
    const std::string& version = Configure::instance->strAppVersion_AND;
    // Empty when the version text has no readable build number; the test below checks for that
    // before it reads the value.
    const std::optional<int> current = BuildCode(version);
    const ControllerServer* store = ControllerServer::Instance.IfLiving();
    if (store) {
        // Name and code are joined for display, so "1.0.7" and 15 become "1.0.7 - 15". Both fields
        // are filled even when no update is offered.
        m_strServerVersion_AND =
            fmt::format("{} - {}", store->m_strServerVersion_AND, store->m_iServerVersionCode_AND);
        m_iServerVersionCode_AND = store->m_iServerVersionCode_AND;
    }
    // Without the store's version, or a build number of this one, nothing can be compared.
    if (!store || !current || *current >= m_iServerVersionCode_AND) {
        // An equal build counts as up to date: with 15 here and 15 in the store the button is
        // hidden.
        Show(objBtnUpdateGame, false);
        return;
    }
    m_iCurVersionCode_AND = *current;
    SetText(txCurVersion, version);
    SetText(txLastVersion, m_strServerVersion_AND);
    // The badge shows how many builds this one is behind: 15 in the store and 12 here give "3". It
    // is at least 1, because equal and older store builds have returned above.
    SetText(txNumberUpdate, std::to_string(m_iServerVersionCode_AND - m_iCurVersionCode_AND));
    Show(objBtnUpdateGame, true);
    SetText(txPUCurVersion, SpacedVersion(version));
    // The store text already has blanks around its dash. SpacedVersion drops them and puts one
    // back on each side, so "1.0.7 - 15" comes out unchanged, while a bare "1.0.5-12" becomes
    // "1.0.5 - 12".
    SetText(txPULastVersion, SpacedVersion(m_strServerVersion_AND));
    Show(objPopupUpdate, true);
    world().preferences().SetInt(
        fmt::format("{}_{}", store->m_strServerVersion_AND, store->m_iServerVersionCode_AND), 1);
}

void UpdateGameController::OnClickBtn_UPDATEGAME() {
    PlayClick();
    OpenStorePage(world(), OwnPackageId(world()));
}

void UpdateGameController::OnClickBtnPopup_UpdateNow() {
    PlayClick();
    OpenStorePage(world(), OwnPackageId(world()));
    // The popup goes away with this choice, but the update button on the screen stays for later.
    Show(objPopupUpdate, false);
}

void UpdateGameController::OnClickBtnPopup_NoThanks() {
    PlayCloseClick();
    Show(objPopupUpdate, false);
}

std::optional<int> BuildCode(std::string_view version) {
    // For "1.0.5-15" the text after the first dash is "15". For "1.0.5 - 15-beta" it is "
    // 15-beta", which the second cut shortens to " 15" and the trim to "15".
    const std::size_t dash = version.find('-');
    if (dash == std::string_view::npos) return {};
    const std::string_view rest = version.substr(dash + 1);
    // When there is no second dash, find gives npos and substr keeps the whole rest.
    return ParseInteger(Trim(rest.substr(0, rest.find('-'))));
}

std::string SpacedVersion(std::string_view version) {
    std::string spaced;
    for (const char letter : version) {
        if (letter == '-') {
            spaced += " - ";
        } else if (kBlanks.find(letter) == std::string_view::npos) {
            spaced += letter;
        }
    }
    return spaced;
}

void VersionShow::OnStart() {
    if (Text* label = object().Get<Text>()) {
        label->text = VersionText(Configure::instance->strAppVersion_AND);
    }
}

UpdateGameController& AddUpdatePrompt(Object& canvas, Object& popupCanvas) {
    // The controller gets an object of its own, because it switches both the button and the popup
    // off and must not sit on either.
    UpdateGameController& script = canvas.AddChild("UpdateGame").Add<UpdateGameController>();

    // In the bottom left corner, clear of the logo and of the mascot.
    Button& button =
        Kit::AddButton(canvas, "BtnUpdateGame", {}, "Update", Kit::Flavour::Gold, {270, 116});
    // The button was made without a position; this ties it to the corner.
    button.object().At(Spot::kBottomLeft, {152, 84});
    button.onClick.Connect(script, &UpdateGameController::OnClickBtn_UPDATEGAME);
    Object& face = *button.face;
    Kit::AddFittedPicture(face, "Icon", {-86, 8}, Vec2{52}, "icons/update");
    // The caption moves right and up, which leaves the left side to the icon and the strip below
    // to the two versions.
    if (Object* label = face.Find("Label")) label->At({28, 20}).Sized({170, 48});
    const TextStyle small = Kit::Iced(22, Kit::kCaramel);
    script.txCurVersion =
        Kit::AddLabel(face, "Current", {-42, -26}, {92, 28}, "", Kit::Aligned(small, Align::Right));
    // A word with room on both sides, so that the versions never touch it.
    Kit::AddLabel(face, "To", {24, -26}, {36, 28}, "to", small);
    script.txLastVersion =
        Kit::AddLabel(face, "Last", {88, -26}, {90, 28}, "", Kit::Aligned(small, Align::Left));
    // The "1" only holds the place until OnStart writes the real difference.
    script.txNumberUpdate = Kit::AddBadge(button.object(), "Badge", "1");
    script.objBtnUpdateGame = button.object();

    const ScenePopup popup = AddHiddenScenePopup(popupCanvas, "UpdatePopup", {620, 660});
    // The group around dimming and panel, so that showing or hiding it takes both.
    script.objPopupUpdate = *popup.panel.parent();
    Object& panel = popup.panel;
    Kit::AddRibbon(panel, "Title", "New Version");
    Kit::AddLabel(panel, "Words", {0, 150}, {520, 110},
                  "A newer version of the game is waiting in the store.", Kit::Paragraph(32));
    Object& well = Kit::AddInset(panel, "Versions", {0, -10}, {520, 160});
    script.txPUCurVersion = AddVersionLine(well, "CurrentVersion", 36, "Yours");
    script.txPULastVersion = AddVersionLine(well, "LastVersion", -36, "Newest");
    Kit::AddButton(panel, "BtnNoThanks", {-135, -220}, "No Thanks", Kit::Flavour::Pink, {240, 104})
        .onClick.Connect(script, &UpdateGameController::OnClickBtnPopup_NoThanks);
    Kit::AddButton(panel, "BtnUpdateNow", {135, -220}, "Update Now", Kit::Flavour::Green,
                   {240, 104})
        .onClick.Connect(script, &UpdateGameController::OnClickBtnPopup_UpdateNow);
    return script;
}

void AddVersionLabel(Object& canvas) {
    Text& label = Kit::AddLabel(canvas, "VersionLabel", {}, {260, 34}, "", Kit::Iced(24));
    label.object().At(Spot::kBottomRight, {-146, 26});
    // The label is made empty, and this component writes the version into it when it starts.
    label.object().Add<VersionShow>();
}

}  // namespace sugarvane
