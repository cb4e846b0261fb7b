/*
 * Builds the object tree of the wheel's popup and registers its builder in the catalog.
 * `BuildLuckySpinPopup` puts a `FortuneWheelManager` on the top object first, because each helper
 * after it fills that component's handles or reads its settings, such as `Sectors` and `SpinCost`.
 * The helpers lay out the parts and connect clicks to the manager; turns, awards and the countdown
 * are run there and not here. The award display is the one part with its own ending: its animation
 * finishes, and `CircleRewardControl` hides the group.
 */
#include "screens/wheel/wheel_popup.h"

#include <string>

#include <fmt/core.h>

#include "core/popups/popup_kit.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/map/map_popups.h"
#include "screens/wheel/fortune_wheel_manager.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kGoldOutline = Color::Hex(0x9c4f00);

/// Where the wheel's middle lies on the panel, and how far from it the awards sit.
constexpr Vec2 kWheelCentre{0, 30};
constexpr float kAwardRadius = 150;
constexpr float kAmountRadius = 92;

Sprite Art(const Object& object, std::string_view path) {
    return object.world().resources().LoadSprite(std::string("art/").append(path));
}

// Pictures let the pointer through, so one laid over a button, like the coin on the paid button,
// does not take its clicks. A null sprite is allowed for a picture that is filled in later.
Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, Sprite sprite) {
    Image& image = parent.AddChild(std::move(name)).At(position).Sized(size).Add<Image>(sprite);
    image.blocksPointer = false;
    image.keepAspect = true;
    return image;
}

/// Each sector's award, upright when that sector is under the pointer. A sector turns about the
/// wheel's middle, so its pictures lie on its own upward axis.
void AddSectors(Object& circle, const FortuneWheelManager& wheel) {
    for (std::size_t index = 0; index < wheel.Sectors.size(); ++index) {
        Object& sector = circle.AddChild(fmt::format("Sector{}", index + 1));
        // Negative is clockwise, so the sectors follow the order of `Sectors`. Index 3 becomes
        // `Sector4` at -90 degrees, and the wheel has to turn 90 degrees the other way to bring it
        // upright under the pointer.
        sector.rotation = -30.f * float(index);
        const LuckySpinAward& award = AwardOf(wheel.Sectors[index]);
        const bool coins = award.coins > 0;
        AddImage(sector, "Award", {0, kAwardRadius}, Vec2{coins ? 64.f : 76.f},
                 Art(circle, award.art));
        // Boosters get no number on the disk, just a larger picture. On a coin sector the number
        // sits nearer the middle, at 92 against 150 for the coin.
        if (coins) {
            Kit::AddLabel(sector, "Amount", {0, kAmountRadius}, {70, 44},
                          std::to_string(award.coins), Kit::Iced(38, kGoldOutline));
        }
    }
}

void AddWheel(Object& panel, FortuneWheelManager& wheel) {
    Object& stage = panel.AddChild("Wheel").At(kWheelCentre).Sized(Vec2{560});
    Object& circle = stage.AddChild("Circle").Sized(Vec2{460});
    circle.Add<Image>(Art(stage, "wheel/wheel")).blocksPointer = false;
    AddSectors(circle, wheel);
    // The disk alone is handed over for turning. The rim, hub and pointer are its siblings on the
    // stage, so they stay still while it spins.
    wheel.Circle = circle;

    wheel.arrSpriteCircle = {Art(stage, "wheel/rim_a"), Art(stage, "wheel/rim_b")};
    // Starts with the first rim picture, which agrees with `m_bIsSprite0` being true at the start.
    wheel.CircleLights = AddImage(stage, "Lights", {}, Vec2{560}, wheel.arrSpriteCircle[0]);
    AddImage(stage, "Hub", {0, 2}, Vec2{128}, Art(stage, "wheel/hub"));
    AddImage(stage, "Pointer", {0, 268}, {96, 124}, Art(stage, "wheel/pointer"));
}

/// The award, large over the wheel, until its display ends.
void AddAwardGroup(Object& panel, FortuneWheelManager& wheel) {
    Object& group = panel.AddChild("GroupReward").At(kWheelCentre).Sized(Vec2{560});
    Object& display = group.AddChild("Display").Stretched();
    // The control sits on the display and not on the group, beside the animator whose end it
    // answers.
    auto& control = display.Add<CircleRewardControl>();

    AddImage(display, "Shade", {}, Vec2{460}, Art(panel, "wheel/shade"));
    Object& rays = AddImage(display, "Rays", {}, Vec2{600}, Art(panel, "effects/rays")).object();
    rays.Get<Image>()->color = Color::Hex(0xfff0a8);
    // The rays turn once in 12 seconds and loop, independently of the display's own animation
    // below.
    Animator& turn = rays.Add<Animator>();
    turn.initialState = "Turn";
    turn.AddState("Turn",
                  {.tracks = {{"", Rotation, {{0, 0}, {12, -360, Ease::Linear}}}}, .loops = true});
    AddImage(display, "Glow", {}, Vec2{380}, Art(panel, "effects/glow")).color =
        Color::Hex(0xfff8e0);

    // Picture and amount are left empty here, since they depend on the award of the turn that is
    // shown.
    wheel.imgReward = AddImage(display, "Picture", {0, 30}, Vec2{190}, nullptr);
    wheel.txNumberReward = Kit::AddLabel(display, "Amount", {0, -110}, {300, 110}, "",
                                         Kit::Iced(96, Kit::kPinkOutline));

    Animator& show = display.Add<Animator>();
    // The display plays as its initial state: it pops from 0.3 to 1.12 of its size within 0.25
    // seconds, settles at 1 by 0.4, stays opaque until 2.2 and has faded out at 2.6.
    show.initialState = "Show";
    show.AddState("Show", {{{"", Scale, {{0, 0.3f}, {0.25f, 1.12f, Ease::Out}, {0.4f, 1}}},
                            {"", Opacity, {{0, 0}, {0.12f, 1}, {2.2f, 1}, {2.6f, 0}}}}});
    // This is what takes the award off the screen. Without it the faded group would stay active
    // over the wheel.
    show.onFinished.Connect(control,
                            [&control](const std::string&) { control.DisableGroupReward(); });
    wheel.objGroupReward = group;
    // Hidden last, once its contents are built, and until a turn has an award to show.
    group.SetActive(false);
}

void AddCoins(Object& panel, FortuneWheelManager& wheel) {
    Text& coins = Kit::AddCounter(panel, "Coins", {0, 405}, "coin", "0");
    wheel.CurrentCoinsText = coins;
    Text& delta = Kit::AddLabel(panel, "DeltaCoins", {-240, 405}, {90, 56}, "",
                                Kit::Iced(44, Kit::kPinkOutline));
    // The coin is a child of the price label, so hiding the label's object hides both.
    wheel.CoinsDeltaImage = AddImage(delta.object(), "Coin", {62, 0}, Vec2{46}, nullptr);
    wheel.DeltaCoinsText = delta;
    delta.object().SetActive(false);
}

void AddCountdown(Object& panel, FortuneWheelManager& wheel) {
    Object& wrapper = Kit::AddInset(panel, "NextTurnTimerWrapper", {0, -292}, {440, 64});
    TextStyle caption = Kit::Plain(30, Kit::kCaramel);
    caption.align = Align::Right;
    Kit::AddLabel(wrapper, "Caption", {-100, 1}, {200, 44}, "Next free spin", caption);
    TextStyle time = Kit::Plain(34);
    time.align = Align::Left;
    wheel.NextFreeTurnTimerText =
        Kit::AddLabel(wrapper, "NextFreeTurnTimerText", {95, 1}, {190, 44}, "", time);
    wheel.NextTurnTimerWrapper = wrapper;
}

void AddTurnButtons(Object& panel, FortuneWheelManager& wheel) {
    constexpr Vec2 kPlace{0, -405};
    constexpr Vec2 kSize{320, 120};
    // The three spin buttons share one place and size, so at most one of them should be active at
    // a time. The idle one has no click connected and does not react.
    Button& idle =
        Kit::AddButton(panel, "IdleTurnButton", kPlace, "Spin", Kit::Flavour::Grey, kSize);
    idle.interactable = false;
    wheel.IdleTurnButton = idle.object();

    Button& free =
        Kit::AddButton(panel, "FreeTurnButton", kPlace, "Spin", Kit::Flavour::Green, kSize);
    free.onClick.Connect(wheel, &FortuneWheelManager::ButtonClickAudio);
    // The free and the paid button call the same method, which decides by itself whether the turn
    // is free or paid. The button pressed does not settle that.
    free.onClick.Connect(wheel, &FortuneWheelManager::TurnWheelButtonClick);
    wheel.FreeTurnButton = free.object();

    Button& paid =
        Kit::AddButton(panel, "PaidTurnButton", kPlace, "Spin", Kit::Flavour::Gold, kSize);
    // Moves the button's own caption to the left to make room for the coin and the price.
    Object& caption = *paid.face->Find("Label");
    caption.At({-52, 7}).Sized({130, 66});
    AddImage(*paid.face, "Coin", {40, 6}, Vec2{58}, Art(panel, "icons/coin"));
    // The price is written once, while the popup is built, and no handle to this label is kept. A
    // later change of `SpinCost` would not reach it.
    Kit::AddLabel(*paid.face, "Price", {100, 7}, {70, 60}, std::to_string(wheel.SpinCost),
                  Kit::Iced(50, kGoldOutline));
    paid.onClick.Connect(wheel, &FortuneWheelManager::TurnWheelButtonClick);
    wheel.PaidTurnButton = paid.object();

    Button& video = Kit::AddIconButton(panel, "WatchVideoTurnButton", {232, kPlace.y}, "video",
                                       Kit::Flavour::Teal, 100);
    video.onClick.Connect(wheel, &FortuneWheelManager::OnClick_BtnWatchVideoForNextFreeTurn);
    wheel.WatchVideoTurnButton = video.object();
}

void BuildLuckySpinPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    auto& wheel = top.Add<FortuneWheelManager>();
    // The coin of the first award, then each booster's picture in its order.
    for (const LuckySpinAward& award : kLuckySpinAwards) {
        // Four awards share the coin, and the first of them alone adds it, while the list is
        // empty. This puts booster 4 at place 5, as `AwardImageIndex` expects. It relies on
        // `kLuckySpinAwards` beginning with a coin award and listing the boosters in ascending
        // order.
        if (award.booster >= 0 || wheel.awardImage.empty()) {
            wheel.awardImage.push_back(Art(top, award.art));
        }
    }

    Object& panel = Kit::AddPanel(top, "Panel", {0, -10}, {640, 1080});
    Kit::AddRibbon(panel, "Title", "Lucky Wheel");
    AddCoins(panel, wheel);
    AddWheel(panel, wheel);
    AddCountdown(panel, wheel);
    AddTurnButtons(panel, wheel);
    AddAwardGroup(panel, wheel);
    Kit::AddCloseButton(panel).onClick.Connect(popup, &Popup::Close);
}

}  // namespace

void AddWheelTemplates(Catalog& catalog) {
    // Stores the builder without running it; the popup's objects come into being when the template
    // is built.
    catalog.templates[MapPopups::kLuckySpin] = BuildLuckySpinPopup;
}

}  // namespace sugarvane
