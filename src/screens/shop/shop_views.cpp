/*
 * Builds the coin shop's page and fills in its texts. `BuildShopPage` makes the page for either
 * view: it puts a `ShopManager` and the view on one object and hands both to `AddPacks`, which
 * stores the text handles in the view and connects the buy buttons. The pack texts start empty,
 * and the view's `OnStart` fills them from `ShopPacks`. The popup builders and the scene
 * "Vertical" then add their own button to the top bar.
 */
#include "screens/shop/shop_views.h"

#include <fmt/core.h>

#include "core/player/game_data.h"
#include "core/popups/popup_kit.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/draw/canvas.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "screens/flow/scene_names.h"
#include "screens/map/map_popups.h"
#include "screens/shop/packs.h"
#include "screens/shop/shop_manager.h"

namespace sugarvane {
namespace {

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

// Shows 0 while there is no living `GameData`.
std::string Coins() {
    const GameData* data = GameData::instance.IfLiving();
    return WithThousands(data ? data->GetPlayerCoin() : 0);
}

}  // namespace

// Writes the amounts as they are at the time of the call; a setting changed later shows only after
// another call. A label that no longer lives is skipped.
void ShopPackTexts::FillPacks() const {
    for (int pack = 1; pack <= ShopPacks::kCount; ++pack) {
        const auto index = std::size_t(pack - 1);
        if (Text* text = coin[index].IfLiving()) text->text = WithThousands(ShopPacks::Coins(pack));
        if (Text* text = cost[index].IfLiving()) text->text = ShopPacks::Price(pack);
    }
}

void UIShopPopupMap::ButtonClickAudio() {
    Click();
}

void UIShopPopupPlay::OnStart() {
    UpdateCoinAmountLabel();
    FillPacks();
}

void UIShopPopupPlay::UpdateCoinAmountLabel() {
    if (Text* label = coinAmount.IfLiving()) label->text = Coins();
}

void UIShopPopupPlay::ButtonClickAudio() {
    Click();
}

// ---- The page.

namespace {

constexpr float kBarHeight = 150;
constexpr Vec2 kCard{290, 250};
constexpr float kGap = 18;
constexpr int kColumns = 2;
// 6 packs in 2 columns make 3 rows; a count that does not divide evenly would lose its last row
// here.
constexpr int kRows = ShopPacks::kCount / kColumns;
// 2 * 290 + 18 + 90 = 688 wide and 3 * 250 + 2 * 18 + 90 = 876 high. The 90 is the grid's inset of
// 45 on both sides, so the two must change together.
constexpr Vec2 kPanel{kColumns * kCard.x + (kColumns - 1) * kGap + 90,
                      kRows* kCard.y + (kRows - 1) * kGap + 90};

/// Along the top edge of `page`, the shop's name.
Object& AddTopBar(Object& page) {
    Object& bar = page.AddChild("TopBar");
    bar.anchors = {Spot::kTopLeft, Spot::kTopRight};
    bar.pivot = Spot::kTop;
    bar.Sized({0, kBarHeight});
    bar.Add<Image>(page.world().resources().LoadSprite("art/shop/top_bar")).border = {60, 0};
    Kit::AddLabel(bar, "Title", {0, 12}, {380, 90}, "Coin Shop", Kit::Script(64, Kit::kCocoa));
    return bar;
}

/// Each pack: its coins in a picture that grows with the pack, the amount and the price.
template <class View>
void AddPacks(Object& panel, ShopManager& manager, View& view) {
    Object& grid = panel.AddChild("Packs").Stretched(Vec2{45});
    grid.Add<GridLayout>(kColumns, kCard, Vec2{kGap});
    for (int pack = 1; pack <= ShopPacks::kCount; ++pack) {
        Object& card = Kit::AddInset(grid, fmt::format("Pack{}", pack), {}, kCard);
        // From 126 wide for the first pack to 156 for the sixth; the height is four fifths of
        // that.
        const float side = 120 + 6.f * pack;
        Image& pile = Kit::AddPicture(card, "Picture", {0, 56}, ShopPacks::PileArt(pack));
        pile.keepAspect = true;
        pile.object().Sized(Vec2{side, side * 0.8f});
        const auto index = std::size_t(pack - 1);
        view.coin[index] =
            Kit::AddLabel(card, "Coins", {0, -30}, {260, 46}, "", Kit::Iced(42, Kit::kCaramel));
        Button& buy = Kit::AddButton(card, "BtnBuy", {0, -84}, "", Kit::Flavour::Gold, {210, 70});
        // Relies on the button's face having a child "Label" with a `Text`; neither lookup is
        // checked.
        view.cost[index] = buy.face->Find("Label")->Get<Text>();
        // `pack` is captured by value, because the loop's counter has moved on by the time of a
        // tap.
        buy.onClick.Connect(manager, [&manager, pack] { manager.BuyButtonClick(pack); });
        buy.onClick.Connect(view, &View::ButtonClickAudio);
    }
}

/// The whole shop on `page`: the top bar, and the packs under it; over them the player's coins,
/// for a view that shows them.
template <class View>
View& BuildShopPage(Object& page) {
    // Decided at compile time by whether the view has a `coinAmount`: `UIShopPopupPlay` does,
    // `UIShopPopupMap` does not.
    constexpr bool kShowsCoins = requires(View shop) {
        shop.coinAmount;
    };
    // On the same object as the view, because the manager looks there for a `UIShopPopupPlay` when
    // it updates the coins.
    ShopManager& manager = page.Add<ShopManager>();
    View& view = page.Add<View>();
    AddTopBar(page);
    const float coinRoom = kShowsCoins ? 100 : 0;
    // Moved down by half of what lies above it, less 10: to -115 with the coins shown, to -65
    // without.
    Object& panel = Kit::AddPanel(page, "Panel", {0, -(kBarHeight + coinRoom) / 2 + 10}, kPanel);
    AddPacks(panel, manager, view);
    if constexpr (kShowsCoins) {
        view.coinAmount = Kit::AddCounter(panel, "Coins", {}, "coin", "0");
        // The handle is to the number's text, so its parent is moved, to 60 above the panel's top
        // edge: into the room kept by `coinRoom`.
        view.coinAmount->object().parent()->At(Spot::kTop, {0, 60});
    }
    return view;
}

/// A round button at one end of the top bar.
Button& AddBarButton(Object& page, std::string name, std::string_view icon, Vec2 end,
                     float offset) {
    // The bar must exist already, so this comes after `BuildShopPage`.
    Object& bar = *page.Find("TopBar");
    Button& button = Kit::AddIconButton(bar, std::move(name), {}, icon, Kit::Flavour::Pink, 92);
    button.object().At(end, {offset, 8});
    return button;
}

void BuildMapShop(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    UIShopPopupMap& view = BuildShopPage<UIShopPopupMap>(top);
    view.topBar = top.Find("TopBar");
    AddBarButton(top, "BtnClose", "close", Spot::kRight, -70).onClick.Connect(popup, &Popup::Close);
}

void BuildPlayShop(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    BuildShopPage<UIShopPopupPlay>(top);
    AddBarButton(top, "BtnClose", "close", Spot::kRight, -70).onClick.Connect(popup, &Popup::Close);
}

}  // namespace

// Registers the builders by template path; a shop is built only when its function is called.
void AddShopTemplates(Catalog& catalog) {
    catalog.templates[MapPopups::kShop] = BuildMapShop;
    catalog.templates[kPlayShop] = BuildPlayShop;
}

void BuildVerticalScene(Object& scene) {
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    Kit::AddPicture(canvas, "Background", {}, "shop/backdrop").object().Stretched();
    Object& page = canvas.AddChild("Shop").Stretched();
    BuildShopPage<UIShopPopupPlay>(page);
    Button& home = AddBarButton(page, "BtnHome", "home", Spot::kLeft, 70);
    // `AddBarButton` connects no action, so both the sound and the change of scene are given here.
    home.onClick.Connect(home, [&home] {
        Click();
        home.world().LoadScene(kHomeScene);
    });
}

}  // namespace sugarvane
