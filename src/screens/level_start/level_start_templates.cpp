/*
 * Builds the level-start popup and the eight booster shops out of the kit's panels, labels and
 * buttons. `AddLevelStartTemplates` puts one builder for each popup into the catalog. A builder
 * lays out the objects, stores handles to the changing ones in the popup's script and connects the
 * buttons to its methods; the script fills in levels, counts and prices when it starts. Names and
 * parents matter as well as looks, since scripts reach a count badge through its label's parent.
 */
#include <array>

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/animated_button.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "online/leaderboard/leaderboard_level.h"
#include "screens/flow/transition.h"
#include "screens/level_start/booster_kinds.h"
#include "screens/level_start/booster_popup.h"
#include "screens/level_start/level_popup.h"
#include "screens/level_start/level_start.h"
#include "screens/map/map_popups.h"
#include "screens/play/result_popups.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kFadeColor = Color::Hex(0x2a0f18);

/// The kit's picture, fitted into a box of its own.
/// A booster's picture. The extra moves are the moves badge with the moves it adds.
Image& AddBoosterPicture(Object& parent, std::string name, Vec2 position, float size,
                         BOOSTER_TYPE type) {
    // The result is not tested, so `type` must be one of the eight boosters; `NONE` would fail on
    // the next statement.
    const BoosterKind* kind = KindOf(type);
    Image& picture =
        Kit::AddFittedPicture(parent, std::move(name), position, Vec2{size}, kind->art);
    if (type == BOOSTER_TYPE::BEGIN_FIVE_MOVES) {
        // The label is a child of the picture and is measured from `size`: at 100 its box is 80 by
        // 50 and its letters 42. Without settings it reads "+5".
        const Configure* configure = Configure::instance.get();
        Kit::AddLabel(picture.object(), "Moves", {0, -size * 0.02f}, {size * 0.8f, size * 0.5f},
                      fmt::format("+{}", configure ? configure->plusMoves : 5),
                      Kit::Iced(size * 0.42f, Kit::kPinkOutline));
    }
    return picture;
}

/// A round mark at the top right corner of a slot: the buy mark, or a tick.
Object& AddCornerMark(Object& slot, std::string name, std::string_view round,
                      std::string_view icon) {
    Object& mark = Kit::AddFittedPicture(slot, std::move(name), {}, Vec2{50}, round).object();
    // Set from the slot's top right corner, so the mark keeps its place if the slot changes size.
    mark.At(Spot::kTopRight, {-10, -10});
    Kit::AddFittedPicture(mark, "Icon", {0, 2}, Vec2{28}, icon);
    return mark;
}

/// A round button on the hollow of a slot. Its face is what sinks; the marks at its corner stay.
Button& AddSlotButton(Object& row, std::string name) {
    Object& slot = row.AddChild(std::move(name)).Sized(Vec2{118});
    // The button sits on the slot and its image on the child `Face`, so a picture that should sink
    // with a press must be added to `face`, and a mark that should stay still to the slot.
    AnimatedButton& button = slot.Add<AnimatedButton>();
    button.face = slot.AddChild("Face").Stretched();
    button.face->Add<Image>(slot.world().resources().LoadSprite("art/play/booster_slot"));
    return button;
}

// ---- The level-start popup.

void AddStars(Object& panel, UILevelPopup& script) {
    const std::array<Vec2, 3> places{{{-136, 300}, {0, 328}, {136, 300}}};
    const std::array<float, 3> sizes{104, 132, 104};
    const std::array<Handle<Image>*, 3> stars{&script.star1, &script.star2, &script.star3};
    for (std::size_t index = 0; index < 3; ++index) {
        const std::string name = fmt::format("Star{}", index + 1);
        Image& place = Kit::AddFittedPicture(panel, name, places[index], Vec2{sizes[index]},
                                             "icons/star_empty");
        *stars[index] =
            Kit::AddFittedPicture(place.object(), "Gold", {}, Vec2{sizes[index]}, "icons/star");
    }
}

// Lays out four slots in a row and hands their icons and amounts to `TarGetBeginLevel`. The cookie
// and the "0" are there until that script starts and puts the level's own targets in.
void AddTargets(Object& panel) {
    Object& row = Kit::AddInset(panel, "Targets", {0, 150}, {540, 164});
    row.Add<LineLayout>(LineLayout::Axis::Row, 16.f);
    TarGetBeginLevel& targets = row.Add<TarGetBeginLevel>();
    for (int number = 1; number <= 4; ++number) {
        Object& slot = row.AddChild(fmt::format("Item{}", number)).Sized({110, 150});
        Image& icon = Kit::AddFittedPicture(slot, "Icon", {}, Vec2{84}, "board/cookie_1");
        icon.object().At(Spot::kTop, {0, -50});
        Text& amount = Kit::AddLabel(slot, "Amount", {}, {104, 48}, "0", Kit::Iced(40));
        amount.object().At(Spot::kBottom, {0, 26});
        // `SetSlot` counts from 1 like the loader's targets, so slot N shows target N. The last
        // two handles stay empty, since these slots have only an icon and an amount.
        targets.SetSlot(number, {icon, amount, {}, {}});
    }
}

// Builds one begin-booster slot and fills the script's `BeginSlot` of the same number. Both
// `SlotOf` and `KindOf` are used without a test, so `number` must be 1 to 3.
void AddBeginSlot(Object& row, UILevelPopup& script, int number) {
    const BOOSTER_TYPE type = UILevelPopup::BoosterOfSlot(number);
    Button& button = AddSlotButton(row, fmt::format("Begin{}", number));
    // `number` is captured by value, because the loop that passes it is over long before a tap.
    button.onClick.Connect(script, [&script, number] { script.BeginBoosterClick(number); });
    Object& slot = button.object();

    UILevelPopup::BeginSlot& view = *script.SlotOf(number);
    view.booster = AddBoosterPicture(*button.face, "Booster", {0, 2}, 86, type);
    view.number = Kit::AddBadge(slot, "Count", "0");
    // The count badge, the buy mark and the tick share this corner. The script decides which of
    // them shows: the badge gives way to the tick when the booster is switched on.
    view.number->object().parent()->At(Spot::kTopRight, {-10, -10});
    view.add = AddCornerMark(slot, "Buy", "kit/round_gold", "icons/plus");
    view.tick = AddCornerMark(slot, "Tick", "kit/round_green", "icons/tick");
    view.tick->SetActive(false);
    // Nothing is switched on in a new popup; `ShowSlot` sets the other parts by level and stock.
    view.beginBoosterPopup = slot.Add<PopupOpener>(KindOf(type)->popup);

    // The cover repeats the slot's own picture at the slot's full size of 118, in a duller colour,
    // and carries the lock and the words, so hiding this one object opens the slot.
    Image& cover = Kit::AddFittedPicture(slot, "Locked", {}, Vec2{118}, "play/booster_slot");
    cover.color = Color::Hex(0xb8a090);
    Kit::AddFittedPicture(cover.object(), "Lock", {0, 24}, Vec2{38}, "icons/lock");
    TextStyle words = Kit::Iced(22);
    words.wrap = true;
    view.lockedText =
        Kit::AddLabel(cover.object(), "Words", {0, -22}, {104, 56}, "Require\nLevel", words);
    view.locked = cover.object();
    cover.object().SetActive(false);
}

// Builds the fourth slot, which has no count and no shop. The box and the three gift pictures lie
// on the same spot of the face, and `ShowGift` chooses between them.
void AddGiftSlot(Object& row, UILevelPopup& script) {
    Button& button = AddSlotButton(row, "Gift");
    button.onClick.Connect(script,
                           [&script] { script.BeginBoosterClick(UILevelPopup::kGiftSlot); });
    button.face->Get<Image>()->color = Color::Hex(0xffe7a8);

    Image& box =
        Kit::AddFittedPicture(*button.face, "IconGift", {0, 4}, Vec2{88}, "level_start/gift_box");
    script.objIconGift = box.object();
    script.objGiftSlot = button.object();
    const std::array<Handle<Object>*, 3> gifts{&script.objGift1, &script.objGift2,
                                               &script.objGift3};
    // `WinGift` stores a number from 1 to 3 and `ShowGift` shows the picture of that number, so
    // changing the order here would show the player a different booster from the one the slots
    // give that number.
    for (int number = 1; number <= 3; ++number) {
        // The gifts are the three begin boosters, in the order of the slots.
        Object& picture = AddBoosterPicture(*button.face, fmt::format("Gift{}", number), {0, 2}, 86,
                                            UILevelPopup::BoosterOfSlot(number))
                              .object();
        picture.SetActive(false);
        *gifts[number - 1] = picture;
    }
    script.objTickGift =
        AddCornerMark(button.object(), "TickGift", "kit/round_green", "icons/tick");
    script.objTickGift->SetActive(false);
}

void BuildLevelPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    // The script is added before the parts, because the helpers below write their handles into it.
    UILevelPopup& script = top.Add<UILevelPopup>();
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {640, 1040});
    script.levelText = Kit::AddRibbon(panel, "Title", "Level");
    Kit::AddCloseButton(panel).onClick.Connect(popup, &Popup::Close);

    AddStars(panel, script);
    AddTargets(panel);
    script.targetText =
        Kit::AddLabel(panel, "TargetText", {0, 22}, {540, 64}, "", Kit::Paragraph(30));

    Kit::AddLabel(panel, "Caption", {0, -40}, {540, 40}, "Boosters", Kit::Plain(30, Kit::kCaramel));
    Object& row = Kit::AddInset(panel, "Boosters", {0, -152}, {560, 170});
    row.Add<LineLayout>(LineLayout::Axis::Row, 14.f);
    for (int number = 1; number <= 3; ++number) AddBeginSlot(row, script, number);
    // Added after the three boosters, so it comes fourth in the row, in line with `kGiftSlot`.
    AddGiftSlot(row, script);

    // The friends' scores on this level, between the boosters and the way in.
    AddLevelLeaderboard(panel, {0, -322}, {560, 136});

    Button& play =
        Kit::AddButton(panel, "BtnPlay", {0, -470}, "Play", Kit::Flavour::Green, {340, 124});
    SceneTransition& transition = play.object().Add<SceneTransition>();
    transition.scene = Configure::kPlayScene;
    transition.color = kFadeColor;
    script.transition = transition;
    // The button calls the script and not the transition, so that the guard against a second tap
    // and the reports of used boosters come with the change of scene.
    play.onClick.Connect(script, &UILevelPopup::PlayButtonClick);
}

// ---- The booster shops.

void AddPackage(Object& panel, UIBoosterPopup& script, int package, float x) {
    // The amount is read as the popup is built, while the price stays "0" until
    // `UIBoosterPopup::OnStart` writes it. Without settings the card reads "x0".
    const Configure* configure = Configure::instance.get();
    const int amount = !configure     ? 0
                       : package == 2 ? configure->package2Amount
                                      : configure->package1Amount;
    Object& card = Kit::AddInset(panel, fmt::format("Package{}", package), {x, -205}, {250, 280});
    AddBoosterPicture(card, "Picture", {0, 76}, 92, script.booster);
    Kit::AddLabel(card, "Amount", {0, 2}, {200, 52}, fmt::format("x{}", amount), Kit::Plain(44));

    Button& buy = Kit::AddButton(card, fmt::format("BtnBuy{}", package), {0, -78}, "0",
                                 Kit::Flavour::Gold, {212, 96});
    buy.onClick.Connect(script, [&script, package] { script.BuyButtonClick(package); });
    Kit::AddFittedPicture(*buy.face, "Coin", {-60, 4}, Vec2{52}, "icons/coin");
    Object& label = *buy.face->Find("Label");
    // The label moves right to make room for the coin. At 26 with a width of 110 it runs from -29
    // to 81, and the coin, 52 wide at -60, ends at -34.
    label.At({26, label.position.y}).Sized({110, label.size.y});
    (package == 2 ? script.cost2 : script.cost1) = *label.Get<Text>();
    (package == 2 ? script.buy2 : script.buy1) = buy.object().Add<PayButton>();
}

void BuildBoosterPopup(Object& top, BOOSTER_TYPE type) {
    const BoosterKind& kind = *KindOf(type);
    Popup& popup = Kit::MakePopup(top);
    UIBoosterPopup& script = top.Add<UIBoosterPopup>();
    // Set before the packages are added, since `AddPackage` takes the picture from
    // `script.booster`.
    script.booster = type;
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {600, 840});
    Kit::AddRibbon(panel, "Title", kind.name);
    Button& close = Kit::AddCloseButton(panel);
    // Two listeners share the close button: the script gives the board back to the player, and the
    // popup closes itself.
    close.onClick.Connect(script, &UIBoosterPopup::CloseButtonClick);
    close.onClick.Connect(popup, &Popup::Close);

    Text& coins = Kit::AddCounter(panel, "Coins", {0, 290}, "coin", "0");
    // `NumberCoin` sits on the counter and writes the balance into its label. The shop keeps a
    // handle to it, so a purchase or a paid advert can refresh the number.
    NumberCoin& label = coins.object().parent()->Add<NumberCoin>();
    label.txtNumber = coins;
    script.scriptNumberCoin = label;

    Object& halo =
        Kit::AddFittedPicture(panel, "Glow", {0, 150}, Vec2{240}, "effects/glow").object();
    halo.Get<Image>()->color = Color::Hex(0xffd36b);
    halo.Get<Image>()->additive = true;
    Animator& pulse = halo.Add<Animator>();
    pulse.initialState = "Pulse";
    // The glow swells to 1.08 of its size at 0.8 seconds and is back at 1 after 1.6. It ends at
    // the size it began with, so the loop has no jump.
    pulse.AddState("Pulse",
                   {.tracks = {{"", Scale, {{0, 1}, {0.8f, 1.08f}, {1.6f, 1}}}}, .loops = true});
    // Added to the panel and not to the glow, so the booster's picture does not swell with it.
    Object& hollow =
        Kit::AddFittedPicture(panel, "Hollow", {0, 150}, Vec2{150}, "play/booster_slot").object();
    AddBoosterPicture(hollow, "Picture", {0, 2}, 112, type);

    Kit::AddLabel(panel, "Line", {0, 20}, {500, 76}, kind.line, Kit::Paragraph(30));
    // The cards are 250 wide and centred at -136 and 136, which leaves a gap of 22 between them.
    AddPackage(panel, script, 1, -136);
    AddPackage(panel, script, 2, 136);
}

}  // namespace

void AddLevelStartTemplates(Catalog& catalog) {
    catalog.templates[MapPopups::kLevel] = BuildLevelPopup;
    // The numbers must match the rows of the booster table, as `KindOf` is used here without a
    // test: a loop up to 9 would fail on a null kind.
    for (int number = 1; number <= 8; ++number) {
        const auto type = static_cast<BOOSTER_TYPE>(number);
        // The builder keeps its own copy of `type`, as it may run long after this loop has ended.
        catalog.templates[KindOf(type)->popup] = [type](Object& top) {
            BuildBoosterPopup(top, type);
        };
    }
}

}  // namespace sugarvane
