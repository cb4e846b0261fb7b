// The templates of the play scene's popups.

#include <fmt/core.h>

#include "board/level_loader.h"
#include "core/popups/popup_kit.h"
#include "core/sound/switch_buttons.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "screens/flow/transition.h"
#include "screens/play/play_menus.h"
#include "screens/play/play_scene.h"
#include "screens/play/result_popups.h"
#include "screens/play/target_slots.h"
#include "screens/rating/rating.h"

namespace sugarvane {
namespace {

using enum Track::Property;

// The text is read once, when a popup is built, so a ribbon keeps it even if the loader's level
// changes later. Without a loader it reads "Level 0".
std::string LevelTitle() {
    const LevelLoader* loader = LevelLoader::instance.get();
    return fmt::format("Level {}", loader ? loader->level : 0);
}

// ---- The targets as a level begins.

void AddPopupSlot(Object& row, int number, UITargetPopup& view) {
    Object& slot = row.AddChild(fmt::format("Item{}", number)).Sized({108, 150});
    Image& icon = Kit::AddFittedPicture(slot, "Icon", {}, Vec2{96}, "board/cookie_1");
    icon.object().At(Spot::kTop, {0, -50});
    icon.object().SetActive(false);
    // The icon shrinks to 0.62 by 0.15 s but stays opaque for the first 0.05 s and is gone at 0.2
    // s, so the shrinking is seen before the fade ends it.
    Animator& landing = icon.object().Add<Animator>();
    landing.AddState(UITargetPopup::kLanding, {{{"", Scale, {{0, 1}, {0.15f, 0.62f, Ease::Out}}},
                                                {"", Opacity, {{0.05f, 1}, {0.2f, 0}}}}});
    Text& amount = Kit::AddLabel(slot, "Amount", {}, {100, 48}, "0", Kit::Iced(42));
    amount.object().At(Spot::kBottom, {0, 24});
    Object& tick = Kit::AddFittedPicture(slot, "Tick", {}, Vec2{48}, "icons/tick").object();
    tick.At(Spot::kBottom, {0, 26});
    tick.SetActive(false);
    // The last field stays empty: these slots have no sparkle, while those of the top bar pass
    // one.
    view.SetSlot(number, {icon, amount, tick, {}});
}

void BuildTargetPopup(Object& top) {
    Kit::MakePopup(top);
    Object& panel = Kit::AddPanel(top, "Panel", {0, 40}, {600, 480});
    Kit::AddRibbon(panel, "Title", LevelTitle());
    auto& view = top.Add<UITargetPopup>();
    // Four slots of 108 take 432 of the inset's 500, which leaves 68 for the gaps. A wider slot or
    // a fifth one needs a wider inset.
    Object& row = Kit::AddInset(panel, "Targets", {0, 40}, {500, 190});
    row.Add<LineLayout>(LineLayout::Axis::Row, 10.f);
    for (int number = 1; number <= 4; ++number) AddPopupSlot(row, number, view);
    const LevelLoader* loader = LevelLoader::instance.get();
    // A general line stands in both when there is no loader and when the level brings an empty
    // text.
    const std::string words =
        loader && !loader->targetText.empty() ? loader->targetText : "Reach every target!";
    Kit::AddLabel(panel, "Words", {0, -130}, {500, 90}, words, Kit::Paragraph(32));
}

// ---- Banners over the board.

/// A word across the middle of the screen, over a soft dimming.
void BuildBanner(Object& top, const char* words) {
    Popup& popup = Kit::MakePopup(top);
    popup.backgroundColor.a = 0.35f;
    Object& rays = Kit::AddFittedPicture(top, "Rays", {}, Vec2{760}, "effects/rays").object();
    rays.opacity = 0.5f;
    Animator& turn = rays.Add<Animator>();
    turn.initialState = "Turn";
    // One turn takes 24 seconds. 0 and -360 degrees look the same and the speed is even, so the
    // loop shows no seam.
    turn.AddState("Turn",
                  {.tracks = {{"", Rotation, {{0, 0}, {24, -360, Ease::Linear}}}}, .loops = true});
    Object& banner = top.AddChild("Banner").At({0, -50}).Sized({600, 128});
    Kit::AddRibbon(banner, "Title", words);
}

void BuildCompletedPopup(Object& top) {
    BuildBanner(top, "Level completed!");
}
void BuildNoMatchesPopup(Object& top) {
    BuildBanner(top, "No more moves");
}

// ---- The pause menu.

void BuildSettingsPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    auto& menu = top.Add<UISettingsPopup>();
    menu.toMap = AddWayToMap(top);
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {560, 600});
    Kit::AddRibbon(panel, "Title", "Paused");
    Button& close = Kit::AddCloseButton(panel);
    // Two listeners share this button, since CloseButtonClick leaves the closing to the popup.
    // Without the second, a click would leave the menu on the screen.
    close.onClick.Connect(menu, &UISettingsPopup::CloseButtonClick);
    close.onClick.Connect(popup, &Popup::Close);

    SoundButton::AddTo(panel, "BtnSound", {-150, 110});
    MusicButton::AddTo(panel, "BtnMusic", {0, 110});
    AddRateButton(panel, "BtnRate", {150, 110}, &Rate::Rate1Game_MenuPause, 124);
    Kit::AddButton(panel, "BtnMap", {0, -50}, "Map", Kit::Flavour::Teal)
        .onClick.Connect(menu, &UISettingsPopup::GoToMap);
    Kit::AddButton(panel, "BtnReplay", {0, -180}, "Replay")
        .onClick.Connect(menu, &UISettingsPopup::Replay);
}

}  // namespace

// Each entry stores a builder under the path that a PopupOpener in the play scene names. Nothing
// is built here; LevelTitle and the target words are read when the builder runs. A popup opened
// under another path would not find these templates, so take both from PlayPopups.
void AddPlayTemplates(Catalog& catalog) {
    catalog.templates[PlayPopups::kTarget] = BuildTargetPopup;
    catalog.templates[PlayPopups::kCompleted] = BuildCompletedPopup;
    catalog.templates[PlayPopups::kNoMatches] = BuildNoMatchesPopup;
    catalog.templates[PlayPopups::kSettings] = BuildSettingsPopup;
    AddResultTemplates(catalog);
}

}  // namespace sugarvane
