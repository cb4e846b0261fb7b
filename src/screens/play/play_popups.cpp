// The templates of the play scene's popups.

#include <array>

#include <fmt/core.h>

#include "board/board.h"
#include "board/level_loader.h"
#include "core/popups/popup_kit.h"
#include "core/sound/audio_manager.h"
#include "core/sound/switch_buttons.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "screens/play/play_menus.h"
#include "screens/play/play_scene.h"
#include "screens/play/result_popups.h"
#include "screens/play/target_slots.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kPinkOutline = Color::Hex(0x94154a);

Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view art) {
    Object& object = parent.AddChild(std::move(name)).At(position).Sized(size);
    Image& image =
        object.Add<Image>(parent.world().resources().LoadSprite(std::string("art/").append(art)));
    image.blocksPointer = false;
    image.keepAspect = true;
    return image;
}

std::string LevelTitle() {
    const LevelLoader* loader = LevelLoader::instance.get();
    return fmt::format("Level {}", loader ? loader->level : 0);
}

void Click() {
    if (AudioManager::instance) AudioManager::instance->ButtonClickAudio();
}

// ---- The targets as a level begins.

void AddPopupSlot(Object& row, int number, UITargetPopup& view) {
    Object& slot = row.AddChild(fmt::format("Item{}", number)).Sized({108, 150});
    Image& icon = AddImage(slot, "Icon", {}, Vec2{96}, "board/cookie_1");
    icon.object().At(Spot::kTop, {0, -50});
    icon.object().SetActive(false);
    Animator& landing = icon.object().Add<Animator>();
    landing.AddState(UITargetPopup::kLanding, {{{"", Scale, {{0, 1}, {0.15f, 0.62f, Ease::Out}}},
                                                {"", Opacity, {{0.05f, 1}, {0.2f, 0}}}}});
    Text& amount = Kit::AddLabel(slot, "Amount", {}, {100, 48}, "0", Kit::Iced(42));
    amount.object().At(Spot::kBottom, {0, 24});
    Object& tick = AddImage(slot, "Tick", {}, Vec2{48}, "icons/tick").object();
    tick.At(Spot::kBottom, {0, 26});
    tick.SetActive(false);
    view.SetSlot(number, {icon, amount, tick, {}});
}

void BuildTargetPopup(Object& top) {
    Kit::MakePopup(top);
    Object& panel = Kit::AddPanel(top, "Panel", {0, 40}, {600, 480});
    Kit::AddRibbon(panel, "Title", LevelTitle());
    auto& view = top.Add<UITargetPopup>();
    Object& row = Kit::AddInset(panel, "Targets", {0, 40}, {500, 190});
    row.Add<LineLayout>(LineLayout::Axis::Row, 10.f);
    for (int number = 1; number <= 4; ++number) AddPopupSlot(row, number, view);
    const LevelLoader* loader = LevelLoader::instance.get();
    const std::string words =
        loader && !loader->targetText.empty() ? loader->targetText : "Reach every target!";
    Kit::AddLabel(panel, "Words", {0, -130}, {500, 90}, words, Kit::Paragraph(32));
}

// ---- Banners over the board.

/// A word across the middle of the screen, over a soft dimming.
void BuildBanner(Object& top, const char* words) {
    Popup& popup = Kit::MakePopup(top);
    popup.backgroundColor.a = 0.35f;
    Object& rays = AddImage(top, "Rays", {}, Vec2{760}, "effects/rays").object();
    rays.opacity = 0.5f;
    Animator& turn = rays.Add<Animator>();
    turn.initialState = "Turn";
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
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {560, 600});
    Kit::AddRibbon(panel, "Title", "Paused");
    Button& close = Kit::AddCloseButton(panel);
    close.onClick.Connect(menu, &UISettingsPopup::CloseButtonClick);
    close.onClick.Connect(popup, &Popup::Close);

    SoundButton::AddTo(panel, "BtnSound", {-90, 110});
    MusicButton::AddTo(panel, "BtnMusic", {90, 110});
    Kit::AddButton(panel, "BtnMap", {0, -50}, "Map", Kit::Flavour::Teal)
        .onClick.Connect(menu, &UISettingsPopup::GoToMap);
    Kit::AddButton(panel, "BtnReplay", {0, -180}, "Replay")
        .onClick.Connect(menu, &UISettingsPopup::Replay);
}

// ---- The result.

/// The three stars, the middle one highest; `earned` of them gold.
void AddStars(Object& panel, int earned) {
    const std::array<Vec2, 3> places{{{-150, 130}, {0, 160}, {150, 130}}};
    const std::array<float, 3> sizes{120, 150, 120};
    for (int number = 0; number < 3; ++number) {
        AddImage(panel, fmt::format("Star{}", number + 1), places[number], Vec2{sizes[number]},
                 number < earned ? "icons/star" : "icons/star_empty");
    }
}

void AddScore(Object& panel, float y, int score) {
    Kit::AddLabel(panel, "Caption", {0, y + 40}, {300, 44}, "Score", Kit::Plain(34, Kit::kCaramel));
    Kit::AddLabel(panel, "Score", {0, y - 16}, {420, 80}, std::to_string(score), Kit::Plain(72));
}

const Board* BoardInPlay() {
    return Board::Instance.get();
}

void BuildWinPopup(Object& top) {
    Kit::MakePopup(top);
    auto& script = top.Add<UIWinPopup>();
    Object& panel = Kit::AddPanel(top, "Panel", {0, 20}, {600, 640});
    Kit::AddRibbon(panel, "Title", LevelTitle());
    const Board* board = BoardInPlay();
    AddStars(panel, board ? board->star : 0);
    AddScore(panel, -40, board ? board->score : 0);
    Kit::AddButton(panel, "BtnNext", {0, -300}, "Next", Kit::Flavour::Green, {320, 120})
        .onClick.Connect(script, &UIWinPopup::OnClickBtn_Next);
}

void BuildLosePopup(Object& top) {
    Kit::MakePopup(top);
    auto& script = top.Add<UILosePopup>();
    Object& panel = Kit::AddPanel(top, "Panel", {0, 20}, {600, 560});
    Kit::AddRibbon(panel, "Title", LevelTitle());
    Kit::AddLabel(panel, "Words", {0, 130}, {480, 70}, "Out of moves!",
                  Kit::Iced(52, kPinkOutline));
    const Board* board = BoardInPlay();
    AddScore(panel, -30, board ? board->score : 0);
    Kit::AddButton(panel, "BtnReplay", {0, -260}, "Replay", Kit::Flavour::Green, {320, 120})
        .onClick.Connect(script, &UILosePopup::ReplayButtonClick);
}

int LevelInPlay() {
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->level : 0;
}

}  // namespace

void UIWinPopup::OnClickBtn_Next() {
    Click();
    PlayLevel(world(), LevelInPlay() + 1);
}

void UILosePopup::ReplayButtonClick() {
    Click();
    PlayLevel(world(), LevelInPlay());
}

void AddPlayTemplates(Catalog& catalog) {
    catalog.templates[PlayPopups::kTarget] = BuildTargetPopup;
    catalog.templates[PlayPopups::kCompleted] = BuildCompletedPopup;
    catalog.templates[PlayPopups::kNoMatches] = BuildNoMatchesPopup;
    catalog.templates[PlayPopups::kSettings] = BuildSettingsPopup;
    catalog.templates[PlayPopups::kWin] = BuildWinPopup;
    catalog.templates[PlayPopups::kLose] = BuildLosePopup;
}

}  // namespace sugarvane
