/*
 * Builds the object tree of the play scene and takes the player into it at a chosen level.
 * BuildPlayScene makes the cameras, the backdrop and the board first, since the later helpers need
 * references to them, then a top canvas for the bars and a popup canvas for the overlays. The
 * board is the hub: the helpers hand it handles to the parts it shows, hides or updates, and its
 * signals are connected to the online and advert services here. Many links go by object name,
 * through Find paths and animation tracks, so a renamed object breaks them without a compile
 * error. PlayLevel sets up the level loader before it loads the scene.
 */
#include "screens/play/play_scene.h"

#include <array>

#include <fmt/core.h>

#include "board/board.h"
#include "board/booster.h"
#include "board/combo_action.h"
#include "board/draw_layers.h"
#include "board/effects/board_effects.h"
#include "board/level_loader.h"
#include "core/fitting/backdrops.h"
#include "core/fitting/camera_resolution.h"
#include "core/fitting/safe_area_camera.h"
#include "core/kit.h"
#include "core/player/game_data.h"
#include "core/popups/animated_button.h"
#include "core/popups/popup.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/background_music.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "online/facebook/facebook_controller.h"
#include "online/score/www_server.h"
#include "screens/flow/loading_tips.h"
#include "screens/free_coins/video_free_coin.h"
#include "screens/play/play_menus.h"
#include "screens/play/result_popups.h"
#include "screens/play/target_slots.h"
#include "screens/play/top_bar.h"
#include "screens/rating/rating.h"
#include "screens/rewards/reward_show.h"
#include "services/advert_manager.h"

namespace sugarvane {
namespace {

using enum Track::Property;

/// The render layer of the camera that draws over the board and under the popups. The backdrop
/// goes there to cover the board while it is built and once the level is over.
constexpr int kInterfaceLayer = 5;

constexpr Color kSky = Color::Hex(0x9fd8f5);
constexpr Color kGold = Color::Hex(0xffc93c);

// Where the bars rest, from the top and the bottom of the top canvas.
constexpr float kTopY = -112;
// AddSequences uses both resting heights as the end of the intro and the start of the exit, so a
// change here moves the layout and the motion together.
constexpr float kBottomY = 84;
constexpr float kSideButtonX = 56;

// Paths are given without the "art/" folder. The string is built with append because std::string
// has long had no operator+ for a string_view.
Sprite Art(Object& object, std::string_view path) {
    return object.world().resources().LoadSprite(std::string("art/").append(path));
}

Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view art) {
    Object& object = parent.AddChild(std::move(name)).At(position).Sized(size);
    Image& image = object.Add<Image>(Art(object, art));
    // These pictures often lie on top of a button, such as the icon on a booster's face. If they
    // blocked the pointer, they would take the taps meant for the button.
    image.blocksPointer = false;
    return image;
}

/// A few sparks over a place, when it is told to play.
ParticleEmitter& AddSparkle(Object& parent, std::string name, float reach, Color color = kGold) {
    // Speed and size follow from the reach: 60 gives speeds of 72 to 144 and widths of 13.2 to 24.
    // With playOnEnable off, showing the bar does not set the sparks off.
    Object& object = parent.AddChild(std::move(name));
    return object.Add<ParticleEmitter>(ParticleStyle{
        .sprites = {Art(object, "effects/sparkle"), Art(object, "effects/star_small")},
        .colors = {color, kWhite},
        .count = 12,
        .playOnEnable = false,
        .lifetime = {0.35f, 0.6f},
        .speed = {reach * 1.2f, reach * 2.4f},
        .drag = 2.5f,
        .width = {reach * 0.22f, reach * 0.4f},
        .spin = {-180, 180},
        .opacityOverLife = {{0.5f, 1}, {1, 0}},
        .additive = true});
}

// ---- The cameras and the backdrop.

struct Cameras {
    // These are the two cameras that the canvases draw through. The middle one is not handed back,
    // because it finds its objects by render layer.
    Camera& main;
    Camera& popups;
};

Cameras AddCameras(Object& scene) {
    Object& group = scene.AddChild("CameraGroup");
    Object& mainObject = group.AddChild("Main Camera");
    Camera& main = mainObject.Add<Camera>();
    main.background = kSky;
    // Clears bit 5 and keeps the others, so the main camera skips the interface layer. Without
    // this the backdrop would be drawn by two cameras.
    main.renderLayers = ~(1u << kInterfaceLayer);
    mainObject.Add<SafeAreaCamera>();
    auto& resolution = mainObject.Add<CameraResolution>();

    Camera& interface = group.AddChild("CameraUITop").Add<Camera>();
    interface.order = 1;
    interface.renderLayers = 1u << kInterfaceLayer;
    Camera& popups = group.AddChild("CameraUIPopup").Add<Camera>();
    popups.order = 2;
    // With no render layers, this camera picks up no object of the scene by layer; its picture
    // comes from the popup canvas that BuildPlayScene gives it.
    popups.renderLayers = 0;
    resolution.arrCameraSet = {interface, popups};
    return {main, popups};
}

Object& AddBackground(Object& scene) {
    Object& background = scene.AddChild("BackGround");
    // Puts the backdrop in front of the board even though its sorting layer is the background one:
    // the camera for this layer draws after the main camera.
    background.renderLayer = kInterfaceLayer;
    background.Add<SpriteView>().sortingLayer = DrawLayer::kBackground;
    auto& scaler = background.Add<ScaleToScreenSize>();
    for (std::size_t number = 0; number < scaler.bg.size(); ++number) {
        // Files count from 1 and the array from 0, so bg[0] takes background_1. A larger array
        // needs more pictures with the following numbers.
        scaler.bg[number] = Art(background, fmt::format("board/background_{}", number + 1));
    }
    return background;
}

// ---- The top bar.

/// The level, the score and the star bar, on the left of the top bar.
void AddScorePart(Object& top, UITop& view) {
    Object& part = top.AddChild("Score").At({-222, 0}).Sized({206, 170});
    Kit::AddLabel(part, "Caption", {-56, 56}, {96, 40}, "Level",
                  Kit::Aligned(Kit::Plain(30, Kit::kCaramel), Align::Right));
    view.levelText = Kit::AddLabel(part, "Level", {56, 56}, {96, 40}, "0000",
                                   Kit::Aligned(Kit::Plain(30, Kit::kCaramel), Align::Left));
    view.scoreText = Kit::AddLabel(part, "Amount", {0, 8}, {200, 60}, "0", Kit::Plain(50));

    Object& bar = part.AddChild("Stars").At({-8, -50}).Sized({176, 24});
    AddImage(bar, "Track", {}, {192, 28}, "play/star_track");
    Image& fill = AddImage(bar, "Fill", {}, {192, 28}, "play/star_fill");
    fill.SetFillAmount(0);
    view.progess = fill;

    // The arrays hold pointers to the view's own handles, so the loop below writes straight into
    // its fields: index 0 fills pSlide1, progressStar1 and GetStar1.
    const std::array<Handle<Slider>*, 3> slides{&view.pSlide1, &view.pSlide2, &view.pSlide3};
    const std::array<Handle<Image>*, 3> marks{&view.progressStar1, &view.progressStar2,
                                              &view.progressStar3};
    const std::array<Handle<ParticleEmitter>*, 3> sparkles{&view.GetStar1, &view.GetStar2,
                                                           &view.GetStar3};
    for (std::size_t number = 0; number < 3; ++number) {
        // Each slide covers the whole bar and has one star as its knob, so setting a slider's
        // value moves its star along the bar. The player cannot drag it, as both interaction flags
        // are off.
        Object& slide = bar.AddChild(fmt::format("Slide{}", number + 1)).Stretched();
        Slider& slider = slide.Add<Slider>();
        slider.interactable = false;
        slider.blocksPointer = false;
        Image& mark = AddImage(slide, "Star", {}, Vec2{46}, "icons/star_empty");
        mark.keepAspect = true;
        slider.knob = mark.object();
        *slides[number] = slider;
        *marks[number] = mark;
        *sparkles[number] = AddSparkle(mark.object(), "Sparkle", 60);
    }
}

void AddMovesPart(Object& top, UITop& view) {
    Object& badge = AddImage(top, "Moves", {-26, -2}, Vec2{176}, "play/moves_badge").object();
    Text& count =
        Kit::AddLabel(badge, "Count", {0, 14}, {132, 80}, "0", Kit::Iced(72, Kit::kPinkOutline));
    count.object().Add<descreamove>();
    view.movesText = count;
    Kit::AddLabel(badge, "Caption", {0, -42}, {112, 32}, "moves", Kit::Iced(26, Kit::kPinkOutline));
}

/// A slot of the top bar: the icon at its pivot and the count under it. Flying pieces land on
/// the pivot.
void AddTopSlot(Object& well, int number, UITarget& view) {
    Object& slot = well.AddChild(fmt::format("Item{}", number)).Sized({64, 112});
    // The icon's centre lies 30 below the top of a slot 112 high, so it is 112 - 30 = 82 above the
    // bottom. A change to the slot's height or the icon's offset must be made here too, or pieces
    // will land beside the icon.
    slot.pivot = {0.5f, 82.f / 112};
    Image& icon = AddImage(slot, "Icon", {}, Vec2{60}, "board/cookie_1");
    icon.object().At(Spot::kTop, {0, -30});
    icon.keepAspect = true;
    icon.object().SetActive(false);
    Text& amount = Kit::AddLabel(slot, "Amount", {}, {70, 40}, "0", Kit::Iced(34));
    amount.object().At(Spot::kBottom, {0, 20});
    Object& tick = AddImage(slot, "Tick", {}, Vec2{42}, "icons/tick").object();
    tick.At(Spot::kBottom, {0, 22});
    tick.SetActive(false);
    ParticleEmitter& sparkle = AddSparkle(slot, "Sparkle", 56);
    // The sparks sit at the same point as the icon, so they burst where a piece lands.
    sparkle.object().At(Spot::kTop, {0, -30});

    view.SetSlot(number, {icon, amount, tick, sparkle});
}

Object& AddTopBar(Object& canvas, UITop& view, UITarget& targets) {
    // The name "Top" is also the track path in AddSequences; under another name the bar would not
    // be moved by the intro or the exit.
    Object& top = AddImage(canvas, "Top", {}, {688, 196}, "play/top_panel").object();
    top.At(Spot::kTop, {0, kTopY});
    AddScorePart(top, view);
    AddMovesPart(top, view);

    // BuildPlayScene finds the slots as "Target/Item1" to "Target/Item4" and dereferences the
    // result, so the names here and in AddTopSlot must match those paths. Four slots of 64 take
    // 256 of the 284, leaving 28 for gaps and margins.
    Object& well = AddImage(top, "Target", {188, 0}, {284, 156}, "play/target_well").object();
    well.Add<LineLayout>(LineLayout::Axis::Row, 4.f);
    for (int number = 1; number <= 4; ++number) AddTopSlot(well, number, targets);
    return top;
}

// ---- The boosters, pause and hints.

struct BoosterLook {
    const char* name;
    const char* icon;
    // Pointers to members let one loop fill five differently named fields and connect five
    // different handlers. They take effect only together with a Booster object, as in
    // booster.*look.slot.
    Booster::Slot Booster::*slot;
    void (Booster::*click)();
    const char* shop;
};

// The order of the rows is the order of the buttons from left to right. The offset of 2 in
// AddBoosterBar centres exactly five of them, so another count needs another offset.
constexpr std::array<BoosterLook, 5> kBoosters{{
    {"Single Booster", "hammer", &Booster::singleBooster, &Booster::SingleBoosterClick,
     PlayPopups::kSingleBooster},
    {"Row Booster", "row_booster", &Booster::rowBooster, &Booster::RowBoosterClick,
     PlayPopups::kRowBooster},
    {"Column Booster", "column_booster", &Booster::columnBooster, &Booster::ColumnBoosterClick,
     PlayPopups::kColumnBooster},
    {"Rainbow Booster", "rainbow_booster", &Booster::rainbowBooster, &Booster::RainbowBoosterClick,
     PlayPopups::kRainbowBooster},
    {"Oven Booster", "oven_booster", &Booster::ovenBooster, &Booster::OvenBoosterClick,
     PlayPopups::kOvenBooster},
}};

constexpr float kSlotSize = 88;
// The distance between the centres of two slots, which leaves a gap of 8. Five slots span 4 * 96 +
// 88 = 472 and so fit the tray of 500.
constexpr float kSlotPitch = 96;

/// A booster's button: its glow while armed, its icon, the stock and the plus of an empty stock.
Booster::Slot AddBoosterButton(Object& bar, const BoosterLook& look, Vec2 position) {
    Object& object = bar.AddChild(look.name).At(position).Sized(Vec2{kSlotSize});
    AnimatedButton& button = object.Add<AnimatedButton>();

    // The glow is 88 * 1.55, about 136 wide, so some 24 of it shows past each edge of the button.
    // It starts hidden, as no booster is armed yet.
    Image& glow = AddImage(object, "Active", {}, Vec2{kSlotSize * 1.55f}, "effects/glow");
    glow.color = Color::Hex(0xff5c8a);
    glow.additive = true;
    glow.object().SetActive(false);

    // The face is a child of its own that carries the icon. The glow, the stock and the plus are
    // its siblings, so whatever is done to the face leaves them alone.
    button.face = object.AddChild("Face").Stretched();
    button.face->Add<Image>(Art(object, "play/booster_slot"));
    AddImage(*button.face, "Icon", {0, 2}, Vec2{kSlotSize * 0.74f},
             std::string("icons/") + look.icon)
        .keepAspect = true;

    Text& amount = Kit::AddBadge(object, "Stock", "0");
    // AddBadge returns the text inside the badge. Its parent is moved, so that the badge's frame
    // goes to the corner together with the number.
    amount.object().parent()->At(Spot::kBottomRight, {-8, 10});
    Object& plus = AddImage(object, "Plus", {}, Vec2{40}, "kit/round_green").object();
    // The plus takes the same corner as the stock badge, so the two should not be shown at once.
    // It starts hidden.
    plus.At(Spot::kBottomRight, {-8, 10});
    AddImage(plus, "Icon", {0, 1}, Vec2{24}, "icons/plus");
    plus.SetActive(false);
    return {.button = object,
            .active = glow.object(),
            .amount = amount,
            .plus = plus,
            .popup = object.Add<PopupOpener>(look.shop)};
}

Object& AddBoosterBar(Object& canvas, Board& board) {
    Object& bar = AddImage(canvas, "Booster", {}, {500, 116}, "play/booster_tray").object();
    bar.At(Spot::kBottom, {0, kBottomY});
    Booster& booster = bar.Add<Booster>();
    booster.board = board;
    for (std::size_t index = 0; index < kBoosters.size(); ++index) {
        // What lies under a button that this level does not offer yet.
        const Vec2 position{(float(index) - 2) * kSlotPitch, 2};
        // Each locked picture lies exactly where its button will be, at x = -192, -96, 0, 96 and
        // 192. It is added before the buttons and is smaller than they are, 76 against 88, so a
        // button that is shown covers it.
        Image& locked = AddImage(bar, fmt::format("Locked {}", index + 1), position,
                                 Vec2{kSlotSize - 12}, "play/booster_slot");
        locked.color = kWhite.Faded(0.75f);
        AddImage(locked.object(), "Lock", {}, Vec2{34}, "icons/lock").color = kWhite.Faded(0.85f);
    }
    for (std::size_t index = 0; index < kBoosters.size(); ++index) {
        const BoosterLook& look = kBoosters[index];
        // Stores the new button in the Booster field that this row names. The next line reads it
        // back from there, so this must come first.
        booster.*look.slot = AddBoosterButton(bar, look, {(float(index) - 2) * kSlotPitch, 2});
        Button& button = *(booster.*look.slot).button->Get<Button>();
        button.onClick.Connect(booster, look.click);
    }
    return bar;
}

Object& AddPauseButton(Object& canvas, Board& board) {
    Button& button = Kit::AddIconButton(canvas, "BtnPause", {}, "pause");
    button.object().At(Spot::kBottomLeft, {kSideButtonX, kBottomY});
    // The click goes through UISettings and not straight to the opener, so that the state of the
    // board can be checked before the menu opens. It needs both handles set below.
    auto& settings = button.object().Add<UISettings>();
    settings.board = board;
    settings.settingsPopup = button.object().Add<PopupOpener>(PlayPopups::kSettings);
    button.onClick.Connect(settings, &UISettings::SettingsClick);
    return button.object();
}

Object& AddHintButton(Object& canvas, Board& board) {
    Button& button = Kit::AddIconButton(canvas, "BtnHint", {}, "search");
    button.object().At(Spot::kBottomRight, {-kSideButtonX, kBottomY});
    // The badge shows the count as it is while the scene is built. Later changes have to go
    // through txHintTime, which is why the board keeps the text.
    board.txHintTime = Kit::AddBadge(button.object(), "Count", std::to_string(board.m_iHintCount));
    button.onClick.Connect(board, &Board::OnClick_ShowHint);
    return button.object();
}

/// The bars come in from the edges as the board is uncovered, and leave as the level ends.
void AddSequences(Animator& director) {
    // The button grows from nothing over 0.3 s, starting at the delay. With the delays below,
    // pause runs from 0.3 to 0.6 s and the hint from 0.35 to 0.65 s, just after the bars arrive.
    const auto pop = [](const char* path, float delay) {
        return Track{path, Scale, {{delay, 0}, {delay + 0.3f, 1, Ease::OutBack}}};
    };
    // Paths are relative to the object that holds the director, the top canvas, and must match the
    // names of its children. The top bar comes down from 168 to -112; the booster bar waits 0.1 s
    // at -136 and then rises to 84.
    director.AddState(
        ControllTimeLine::kIntro,
        {{{"Top", Y, {{0, kTopY + 280}, {0.45f, kTopY, Ease::OutBack}}},
          {"Booster",
           Y,
           {{0, kBottomY - 220}, {0.1f, kBottomY - 220}, {0.55f, kBottomY, Ease::OutBack}}},
          pop("BtnPause", 0.3f),
          pop("BtnHint", 0.35f)}});
    const auto shrink = [](const char* path) {
        return Track{path, Scale, {{0, 1}, {0.25f, 0, Ease::InBack}}};
    };
    // The same four parts leave by the way they came, starting from their resting places. The
    // buttons are gone at 0.25 s, before the bars finish at 0.4 s.
    director.AddState("End",
                      {{{"Top", Y, {{0, kTopY}, {0.4f, kTopY + 280, Ease::InBack}}},
                        {"Booster", Y, {{0, kBottomY}, {0.4f, kBottomY - 220, Ease::InBack}}},
                        shrink("BtnPause"),
                        shrink("BtnHint")}});
}

// ---- The popup canvas: the coins, the offer of hints and the tap to skip.

/// The player's coins, as they are whenever the bar is shown.
class CoinBar final : public Component {
public:
    Handle<Text> amount;

    // The amount is read when the bar is shown and not followed afterwards, so coins won while it
    // is visible do not change the text here. Without a text or game data the old words stay.
    void OnEnable() override {
        if (amount && GameData::instance) {
            amount->text = WithThousands(GameData::instance->GetPlayerCoin());
        }
    }
};

/// The win popup's bonus coins fly into its icon, "CoinBar/Bg/CoinIcon".
Object& AddCoinBar(Object& canvas) {
    Object& bar = canvas.AddChild("CoinBar").At(Spot::kTopLeft, {150, -60}).Sized({240, 80});
    Text& amount = Kit::AddCounter(bar, "Bg", {}, "coin", "0");
    amount.object().name = "Coin Amount";
    // The icon must be looked up under the name that AddCounter gave it before it gets its new
    // one. The new name is part of the path by which the bonus coins find it.
    Object& icon = *bar.Find("Bg/Icon");
    icon.name = "CoinIcon";
    icon.Add<Collider>();
    bar.Add<CoinBar>().amount = amount;
    bar.SetActive(false);
    return bar;
}

/// Dims the screen behind a panel that springs open each time it is shown.
Object& AddOverlay(Object& canvas, std::string name, Vec2 panelSize) {
    Object& overlay = canvas.AddChild(std::move(name)).Stretched();
    // This image is not made with AddImage, so its pointer blocking is not switched off as it is
    // for plain decorations.
    overlay.Add<Image>().color = Color{0.04f, 0.04f, 0.04f, 0.6f};
    Object& panel = Kit::AddPanel(overlay, "Panel", {0, 0}, panelSize);
    Animator& animator = panel.Add<Animator>();
    animator.initialState = "Open";
    // The width peaks at 0.16 s and the height at 0.21 s, so the panel stretches sideways first
    // and then upwards. Both dip to 0.98 before they settle at 1, the height last at 0.45 s.
    animator.AddState(
        "Open", {{{"", ScaleX, {{0, 0.4f}, {0.16f, 1.06f, Ease::Out}, {0.28f, 0.98f}, {0.4f, 1}}},
                  {"", ScaleY, {{0, 0.4f}, {0.21f, 1.06f, Ease::Out}, {0.33f, 0.98f}, {0.45f, 1}}},
                  {"", Opacity, {{0, 0}, {0.08f, 1, Ease::Out}}}}});
    return overlay;
}

Object& AddHintOffer(Object& canvas, Board& board) {
    Object& group = AddOverlay(canvas, "HintGroup", {580, 480});
    Object& panel = *group.Find("Panel");
    Kit::AddRibbon(panel, "Title", "More hints");
    Object& picture = AddImage(panel, "Picture", {0, 92}, Vec2{112}, "kit/round_teal").object();
    AddImage(picture, "Icon", {0, 3}, Vec2{62}, "icons/video");

    // The controller is added before the label, because the label takes its first words from the
    // controller's strNotif1.
    auto& offer = group.Add<RequestHintController>();
    offer.pScriptBoard = board;
    offer.txNotif =
        Kit::AddLabel(panel, "Message", {0, -30}, {470, 110}, offer.strNotif1, Kit::Paragraph(32));
    Button& no = Kit::AddButton(panel, "BtnNo", {-124, -168}, "No", Kit::Flavour::Pink, {210, 100});
    no.onClick.Connect(offer, &RequestHintController::OnClickBtn_Close);
    Button& yes =
        Kit::AddButton(panel, "BtnYes", {124, -168}, "Yes", Kit::Flavour::Green, {210, 100});
    yes.onClick.Connect(offer, &RequestHintController::OnClickBtn_ShowQuovaVideoAds);
    // OK spans -120 to 120 and so overlaps both No, at -229 to -19, and Yes, at 19 to 229. It has
    // to be shown instead of them, and the controller gets all three objects to switch between. It
    // shares its handler with No.
    Button& close =
        Kit::AddButton(panel, "BtnClose", {0, -168}, "OK", Kit::Flavour::Green, {240, 100});
    close.onClick.Connect(offer, &RequestHintController::OnClickBtn_Close);
    offer.objBtnNo = no.object();
    offer.objBtnYes = yes.object();
    offer.objBtnClose = close.object();
    group.SetActive(false);
    return group;
}

/// The board's rating menu. The stars lead straight to the store.
Object& AddMenuRate(Object& canvas) {
    Object& group = AddOverlay(canvas, "MenuRate", {600, 660});
    MenuRate& menu = group.Add<MenuRate>();
    Object& panel = *group.Find("Panel");
    Kit::AddRibbon(panel, "Title", "Enjoying it?");
    Kit::AddCloseButton(panel).onClick.Connect(menu, &MenuRate::OnClickBtnClose);

    // The whole row is a single button, so a tap on the first star does the same as one on the
    // fifth. It goes through a Rate of its own and not through the menu, unlike the buttons below.
    Object& stars = panel.AddChild("BtnRateStars").At({0, 130}).Sized({480, 100});
    Button& starsButton = stars.Add<Button>();
    starsButton.face = AddStarRow(stars, "Face", {});
    starsButton.onClick.Connect(stars.Add<Rate>(), &Rate::Rate1Game_AskMenu);
    Kit::AddLabel(panel, "Words", {0, 10}, {500, 110},
                  "Would you give us five stars? It takes a moment, and helps us bake more levels.",
                  Kit::Paragraph(30));
    Kit::AddButton(panel, "BtnNo", {-130, -100}, "No", Kit::Flavour::Pink, {230, 104})
        .onClick.Connect(menu, &MenuRate::OnClickBtnNo);
    Kit::AddButton(panel, "BtnYes", {130, -100}, "Rate", Kit::Flavour::Green, {230, 104})
        .onClick.Connect(menu, &MenuRate::OnClickBtnYes);
    Kit::AddButton(panel, "BtnNever", {0, -222}, "Don't ask again", Kit::Flavour::Pink, {340, 88})
        .onClick.Connect(menu, &MenuRate::OnClickBtnNerver);
    group.SetActive(false);
    return group;
}

Object& AddTapToSkip(Object& canvas) {
    // The button covers the whole canvas, so a tap anywhere skips. The pill is a mere sign: it
    // does not block the pointer, and taps on it reach the overlay.
    Object& overlay = canvas.AddChild("TapToSkip").Stretched();
    auto& skip = overlay.Add<TapToSkip>();
    overlay.Add<Button>().onClick.Connect(skip, &TapToSkip::TapProgress);
    Object& pill = AddImage(overlay, "Pill", {}, {420, 80}, "play/tap_to_skip").object();
    skip.objBtnTapToSkip = pill;
    pill.At(Spot::kBottom, {0, 250});
    Kit::AddLabel(pill, "Label", {0, 2}, {360, 56}, "Tap to skip", Kit::Iced(40));
    Animator& pulse = pill.Add<Animator>();
    pulse.initialState = "Pulse";
    // Starts and ends at scale 1, so the loop of 1.2 s repeats without a jump.
    pulse.AddState("Pulse",
                   {.tracks = {{"", Scale, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}}}, .loops = true});
    overlay.SetActive(false);
    return overlay;
}

// ---- The board.

PopupOpener& AddOpener(Object& popups, const char* name, const char* path) {
    // Each opener sits on a child of its own, which keeps several components of the same type
    // apart and gives each a name in the tree.
    return popups.AddChild(name).Add<PopupOpener>(path);
}

/// The board tells the first analytics service, through the advert manager, that a level is in
/// play and when it asks for a rating.
void ConnectAnalytics(Board& board) {
    board.onScreenHit.Connect(board, [] {
        // The manager is looked up at each signal and not kept, so a scene without one still plays
        // and the event is dropped.
        if (AdmobManager* adverts = AdmobManager::Instance()) adverts->firebase_AnalyticHitScreen();
    });
    board.onRatePromptShown.Connect(board, [] {
        if (AdmobManager* adverts = AdmobManager::Instance()) {
            adverts->firebase_LogEvent_ShowRateReview();
        }
    });
}

Board& AddBoard(Object& scene) {
    Object& object = scene.AddChild("Board");
    Board& board = object.Add<Board>();
    board.onLoadingTipDone.Connect(board, [] {
        if (CanvasGuiController* tips = CanvasGuiController::Instance.IfLiving())
            tips->HideImageGui();
    });
    ConnectAnalytics(board);
    // A score is posted only when the player is logged in, both services are alive and the token
    // yields a user id. Otherwise it is dropped here without a retry.
    board.onScoreServerPost.Connect(board, [](int level, int score, int star) {
        const FacebookController* facebook = FacebookController::Instance.IfLiving();
        WWWServer* server = WWWServer::instance.IfLiving();
        if (!facebook || !server || !facebook->IsLoggedIn()) return;
        if (std::optional<std::string> id = facebook->service().AccessTokenUserId()) {
            // The routine is started on the server and not on the board, so the post is not tied
            // to the board, which belongs to this scene.
            server->StartRoutine(server->PostScoreStar(std::move(*id), level, score, star));
        }
    });
    board.onBannerWanted.Connect(board, [](bool shown) {
        if (AdmobManager* adverts = AdmobManager::Reachable()) adverts->ShowBanner(shown);
    });
    Object& popups = object.AddChild("Popups");
    board.targetPopup = AddOpener(popups, "Target", PlayPopups::kTarget);
    board.completedPopup = AddOpener(popups, "Completed", PlayPopups::kCompleted);
    board.winPopup = AddOpener(popups, "Win", PlayPopups::kWin);
    board.losePopup = AddOpener(popups, "Lose", PlayPopups::kLose);
    board.noMatchesPopup = AddOpener(popups, "NoMatches", PlayPopups::kNoMatches);
    board.rewardShowPopup = AddOpener(popups, "RewardShow", kPlayRewardShowing);
    board.freeVideoCoinsPopup = AddOpener(popups, "FreeCoins", kPlayFreeCoinByVideo);

    Object& praise = scene.AddChild("Praise").At({0, 0.21f});
    BuildPraise(praise);
    // BuildPraise has to run first, since this looks up the controller on the object it has just
    // filled.
    board.scriptComboAction = praise.Get<ComboActionController>();
    return board;
}

}  // namespace

void BuildPlayScene(Object& scene) {
    const Cameras cameras = AddCameras(scene);
    Object& background = AddBackground(scene);
    Board& board = AddBoard(scene);
    board.objBackGround = background;

    // The top canvas lies in the main camera's view, in front of the pieces and behind the
    // effects, so that collected pieces and sparks fly over it.
    Object& top = scene.AddChild("CanvasUITop");
    Canvas& topCanvas = top.Add<Canvas>();
    topCanvas.camera = cameras.main;
    topCanvas.sortingLayer = DrawLayer::kEffects;
    // Puts the canvas just below the effects of order 0 in the same sorting layer.
    topCanvas.sortingOrder = -1;
    UITop& view = top.Add<UITop>();
    UITarget& targets = top.Add<UITarget>();
    Object& bar = AddTopBar(top, view, targets);
    Object& boosters = AddBoosterBar(top, board);
    Object& pause = AddPauseButton(top, board);
    Object& hint = AddHintButton(top, board);
    board.objHelpPanel = top.AddChild("HelpPanel").Stretched();
    board.objHelpPanel->SetActive(false);

    board.UITop = view;
    board.UITarget = targets;
    // These are the slots themselves, with their pivots on the icons, so a piece sent to a slot's
    // position arrives at its icon. The lookups need the finished bar.
    board.target1 = *bar.Find("Target/Item1");
    board.target2 = *bar.Find("Target/Item2");
    board.target3 = *bar.Find("Target/Item3");
    board.target4 = *bar.Find("Target/Item4");

    Animator& director = top.Add<Animator>();
    AddSequences(director);
    // The board gets the canvas that holds the director, and with it the "End" state that
    // AddSequences has added.
    board.objTimeLineEnd = top;
    auto& intro = top.Add<ControllTimeLine>();
    // The intro gets the same four parts that the director's tracks move, and the backdrop that
    // hides the board until it is uncovered.
    intro.objBackGround = background;
    intro.objTop = bar;
    intro.objBottom = boosters;
    intro.objSettingBtn = pause;
    intro.objSearchBtn = hint;
    intro.director = director;
    // The parts stay hidden until the intro brings them in; otherwise they would be seen at rest
    // first and then jump to the start of their tracks.
    for (Object* part : {&bar, &boosters, &pause, &hint}) part->SetActive(false);

    // Popups lie in a view of their own, with the same world as the main camera's, so that a
    // popup's icons can fly to the top bar.
    Object& popups = scene.AddChild(kPopupCanvas);
    Canvas& popupCanvas = popups.Add<Canvas>();
    // The third camera draws last, so whatever lies on this canvas covers the board, the bars and
    // the backdrop.
    popupCanvas.camera = cameras.popups;
    board.objCoinBar = AddCoinBar(popups);
    board.objHintGroup = AddHintOffer(popups, board);
    board.objTapToSkip = AddTapToSkip(popups);
    board.objMenuRate = AddMenuRate(popups);
    board.m_canvas = top;

    // The cameras were made before any canvas existed, so their resolution component can be given
    // the two canvases only now.
    auto& resolution = *cameras.main.object().Get<CameraResolution>();
    resolution.pCanvas_UITop_Scaler = topCanvas;
    resolution.pCanvas_UIPopup_Scaler = popupCanvas;

    BackgroundMusic::AddTo(scene, BackgroundMusic::kPlayTune);
}

void PlayLevel(World& world, int level) {
    if (LevelLoader* loader = LevelLoader::instance.IfLiving()) {
        const int before = loader->level;
        // Looks for the level's text before the loader is changed. If level 12 is loaded and 999
        // has no text, the loader stays at 12 and the scene opens with that level again.
        const bool exists = world.resources().LoadText(fmt::format("Levels/{}", level)).has_value();
        loader->level = exists ? level : before;
        // The number must be set before this call, and the level loaded before the scene, because
        // the popups read the loader's number and target text as they are built. Without a loader
        // the scene is still opened.
        loader->LoadLevel(false);
    }
    world.LoadScene(Configure::kPlayScene);
}

}  // namespace sugarvane
