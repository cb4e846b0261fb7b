// The ranking popup's template and its rows.

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/button_flavour.h"
#include "online/player_row.h"
#include "online/ranking/group_infor_rank.h"
#include "online/ranking/rank_list.h"
#include "online/ranking/unit_rank_list.h"

namespace sugarvane {
namespace {

using enum Track::Property;

// In RankTabType order. The same paths serve as catalog keys and as the names the controller
// instantiates its rows from, so both sides must use this table.
constexpr std::array<const char*, 3> kRows{
    "Prefabs/Social/UnitRankLevel", "Prefabs/Social/UnitRankStar", "Prefabs/Social/UnitRankCoin"};

constexpr Vec2 kPanel{660, 960};
constexpr float kPanelTop = kPanel.y / 2;
// Heights count upwards from the panel's middle. The panel's top is 480, so the list runs from 318
// down to -222, the measure buttons are centred at -272 and the player's own row at -382. Changing
// the list's height moves everything under it.
constexpr float kListTop = kPanelTop - 162;
constexpr Vec2 kList{567, 540};
constexpr float kMeasureY = kListTop - kList.y - 50;
constexpr float kOwnRowY = kMeasureY - 110;

/// The player's own rows stand out from the others'.
constexpr Color kOwnTint = Color::Hex(0xffe1ec);

// Both tables are indexed by the enums' values. The measure names also become part of the object
// names of the player's own rows.
constexpr std::array<const char*, 3> kSpanNames{"Today", "This Week", "All Time"};
constexpr std::array<const char*, 3> kMeasureNames{"Level", "Stars", "Coins"};

/// A row: the place or its medal, then the player, with the measure's own figure stressed.
UnitRankList& BuildRankRow(Object& top, RankTabType measure, Color tint) {
    AddPlayerCard(top, tint);
    UnitRankList& unit = top.Add<UnitRankList>();
    // Only the PlayerRow part of the component is assigned, which gives it the handles of the
    // columns just made. The rank and medal members belong to UnitRankList and are set below.
    static_cast<PlayerRow&>(unit) = AddPlayerColumns(top, 62, 18);
    Resources& resources = top.world().resources();
    // Index 0 holds medal_1, which matches SetUnitInfor reading the sprite at place - 1.
    for (std::size_t place = 0; place < unit.pArrSpriteRank.size(); ++place) {
        unit.pArrSpriteRank[place] =
            resources.LoadSprite(fmt::format("art/social/medal_{}", place + 1));
    }
    Image& medal = top.AddChild("Medal").At(Spot::kLeft, {36, 2}).Sized({48, 54}).Add<Image>();
    medal.keepAspect = true;
    medal.blocksPointer = false;
    unit.ImgRank = medal;
    // The number shares the medal's spot, 36 from the left edge. That works because SetUnitInfor
    // shows just one of them at a time.
    unit.txRank = Kit::AddLabel(top, "Rank", {}, {50, 44}, "", Kit::Iced(34, Kit::kCaramel));
    unit.txRank->object().At(Spot::kLeft, {36, 0});

    // In RankTabType order: a TOP_STAR row picks index 1, so its star figure gets the darker
    // colour and size 28.
    const std::array<Handle<Text>*, 3> figures{&unit.txLevel, &unit.txStar, &unit.txCoin};
    if (Text* stressed = figures[std::size_t(measure)]->IfLiving()) {
        stressed->style.color = Kit::kCocoa;
        stressed->style.size = 28;
    }
    return unit;
}

/// A cookie that turns in the middle of the list while a span is fetched.
Object& AddLoading(Object& well) {
    Object& loading = well.AddChild("LazyLoading").Sized({300, 200});
    Object& cookie = Kit::AddPicture(loading, "Cookie", {0, 30}, "splash/cookie_blue").object();
    cookie.Sized(Vec2{110});
    Animator& turn = cookie.Add<Animator>();
    turn.initialState = "Turn";
    // One full turn takes 1.2 seconds and ends at the angle it began with, so the loop has no
    // jump. Linear easing keeps the speed even across the seam.
    turn.AddState(
        "Turn", {.tracks = {{"", Rotation, {{0, 0}, {1.2f, -360, Ease::Linear}}}}, .loops = true});
    Kit::AddLabel(loading, "Word", {0, -60}, {300, 50}, "Loading", Kit::Iced(36));
    // Starts hidden, and the controller's ShowLoading switches it. ShowEmptyNote reads the same
    // active flag.
    loading.SetActive(false);
    return loading;
}

void AddList(Object& panel, RankListController& script) {
    // The list is placed by its centre: 318 - 270 = 48.
    ScrollView& list = Kit::AddList(panel, "List", {0, kListTop - kList.y / 2}, kList);
    script.pScroll = list;
    // The columns' names follow RankTabType, as the controller picks them by that index.
    script.arrListContent = AddRowColumns(list, {"ContentLevel", "ContentStar", "ContentCoin"});
    // Loading and the empty note hang on the list itself and not in a column, so clearing a
    // column's rows does not destroy them.
    script.objLazyLoading = AddLoading(list.object());
    script.txEmpty = AddEmptyNote(list.object());
}

void AddSpanTabs(Object& panel, RankListController& script) {
    for (int span = 0; span < int(kSpanNames.size()); ++span) {
        // The tabs are centred at -178, 0 and 178 and are 178 wide, so their edges just touch.
        Button& tab = Kit::AddTab(panel, fmt::format("TabTime{}", span),
                                  {178.f * float(span - 1), kListTop + 38}, 178,
                                  kSpanNames[std::size_t(span)]);
        tab.onClick.Connect(script, [&script, span] { script.OnClickBtn_TabTime(span); });
        script.arrObjListTabTime[std::size_t(span)] = tab;
    }
}

void AddMeasureTabs(Object& panel, RankListController& script) {
    for (int measure = 0; measure < int(kMeasureNames.size()); ++measure) {
        // Centres at -210, -50 and 110 with a width of 150 leave gaps of 10. The last button ends
        // at 185, clear of the info button, which begins at 210. All start grey until the
        // controller colours the selected one.
        Button& tab = Kit::AddButton(
            panel, fmt::format("TabType{}", measure), {-210.f + 160.f * float(measure), kMeasureY},
            kMeasureNames[std::size_t(measure)], Kit::Flavour::Grey, {150, 72});
        // The number is captured by value, as the loop variable no longer exists when the click
        // comes.
        tab.onClick.Connect(script, [&script, measure] { script.OnClickBtn_TabType(measure); });
        script.arrObjListTabType[std::size_t(measure)] = tab;
    }
}

// The three rows lie on the same spot, and ShowUserRank leaves one of them active. They are built
// here and not from the catalog's row templates because those use a white card.
void AddOwnRows(Object& panel, RankListController& script) {
    const std::array<Handle<UnitRankList>*, 3> rows{
        &script.UserUnit_TopLevel, &script.UserUnit_TopStar, &script.UserUnit_TopCoin};
    for (std::size_t measure = 0; measure < rows.size(); ++measure) {
        Object& row =
            panel.AddChild(fmt::format("UserUnit{}", kMeasureNames[measure])).At({0, kOwnRowY});
        *rows[measure] = BuildRankRow(row, RankTabType(measure), kOwnTint);
    }
}

/// The info button at the end of the measures' row, and the card that it unfolds over the list.
void AddInfo(Object& panel) {
    const Vec2 place{248, kMeasureY};
    Button& open = Kit::AddIconButton(panel, "BtnInfor", place, "info", Kit::Flavour::Teal, 76);

    Object& card = Kit::AddPanel(panel, "GroupBtnInfor", {}, {540, 300});
    // Scaling works from the pivot, so the card grows up and to the left out of its lower right
    // corner, which sits at (284, -242), close to the info button. Unfolded, it reaches from -242
    // up to 58, over the list.
    card.pivot = Spot::kBottomRight;
    card.At(place + Vec2{36, 30});
    // A scale of 0 keeps the card out of sight until "Open" plays.
    card.scale = Vec2{0};
    Kit::AddLabel(card, "Words", {0, 6}, {440, 200},
                  "The best players of today, of this week and of all time, by level, by stars "
                  "and by coins. Your own place is under the list.",
                  Kit::Paragraph(30));
    // The card itself is the button, so a click on it folds it away.
    Button& shut = card.Add<Button>();
    Animator& animator = card.Add<Animator>();
    // The card overshoots to 1.05 at 0.25 seconds and settles at 1 by 0.35. The state names must
    // match those that GroupInforRank plays.
    animator.AddState("Open", {{{"", Scale, {{0, 0}, {0.25f, 1.05f, Ease::Out}, {0.35f, 1}}}}});
    // Folding takes 0.2 seconds, well inside the 0.8 that GroupInforRank waits before it shows the
    // button again.
    animator.AddState("Close", {{{"", Scale, {{0, 1}, {0.2f, 0, Ease::In}}}}});

    GroupInforRank& group = panel.Add<GroupInforRank>();
    // OnCreate takes the animator from this handle, so it must be set by the time that runs.
    group.objGroupBtnInfor = card;
    group.objBtnInfor = open.object();
    open.onClick.Connect(group, &GroupInforRank::ClickBtnGroup);
    shut.onClick.Connect(group, &GroupInforRank::Close);
}

void BuildRankList(Object& top) {
    // The returned popup is not needed here, but it must sit on the same object as the controller,
    // which looks for it there when closing.
    Kit::MakePopup(top);
    auto& script = top.Add<RankListController>();
    script.arrprefUnit = {kRows[0], kRows[1], kRows[2]};

    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, kPanel);
    Kit::AddRibbon(panel, "Title", "Ranking");
    Kit::AddCloseButton(panel).onClick.Connect(script,
                                               &RankListController::OnClickBtn_Close_FriendsList);
    AddList(panel, script);
    AddSpanTabs(panel, script);
    AddMeasureTabs(panel, script);
    AddOwnRows(panel, script);
    AddInfo(panel);
}

}  // namespace

void AddRankListTemplates(Catalog& catalog, std::string_view path) {
    catalog.templates[std::string(path)] = BuildRankList;
    for (const RankTabType measure :
         {RankTabType::TOP_LEVEL, RankTabType::TOP_STAR, RankTabType::TOP_COIN}) {
        // The measure is copied into the builder, which is kept in the catalog and runs after this
        // loop has ended.
        catalog.templates[kRows[std::size_t(measure)]] = [measure](Object& top) {
            BuildRankRow(top, measure, kWhite);
        };
    }
}

}  // namespace sugarvane
