// The friends popup's template and its four cells.

#include <fmt/core.h>

#include "core/popups/popup_kit.h"
#include "engine/data/resources.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/friends/friend_cells.h"
#include "online/friends/friends_list.h"
#include "online/player_row.h"

namespace sugarvane {
namespace {

// Each path is used at both ends: AddFriendsListTemplates registers the cell's builder under it,
// and arrprefUnit hands it to Instantiate. The two have to stay the same, or the tab finds no cell
// to make.
constexpr const char* kFriendRow = "Prefabs/Social/UnitFriendsList";
constexpr const char* kRecommendCell = "Prefabs/Social/UnitRecommendList";
constexpr const char* kAcceptCell = "Prefabs/Social/UnitAcceptList";
constexpr const char* kCompanyRow = "Prefabs/Social/UnitRandomActive";

constexpr Vec2 kPanel{660, 910};
// Heights in the panel count from its middle: the top edge is at 910 / 2 = 455, and the list
// begins at 455 - 162 = 293.
constexpr float kPanelTop = kPanel.y / 2;
constexpr float kListTop = kPanelTop - 162;

/// Players chosen as company look a little apart from friends.
constexpr Color kCompanyTint = Color::Hex(0xe4f7ef);

// In TabType order, since a name's index here is the one its button passes to OnClickBtn_Tab.
// UpdateNotifNum writes the same words again with a count behind them.
constexpr std::array<const char*, 3> kTabNames{"Friends", "Recommend", "Request"};

/// A friend's row, or company's: the place, then the player.
void BuildRankedRow(Object& top, Color tint) {
    AddPlayerCard(top, tint);
    auto& unit = top.Add<UnitFriendsList>();
    // The unit is both a Component and a PlayerRow. The cast assigns only the PlayerRow part, and
    // leaves the component part as Add made it.
    static_cast<PlayerRow&>(unit) = AddPlayerColumns(top, 62, 18);
    unit.txRank = Kit::AddLabel(top, "Rank", {}, {48, 44}, "", Kit::Iced(34, Kit::kCaramel));
    unit.txRank->object().At(Spot::kLeft, {36, 0});
}

/// A cell with the player and a round button at its right end.
template <class Unit>
void BuildButtonCell(Object& top, std::string_view icon, void (Unit::*act)()) {
    AddPlayerCard(top, kWhite);
    Unit& unit = top.Add<Unit>();
    static_cast<PlayerRow&>(unit) = AddPlayerColumns(top, 14, 88);
    Button& button = Kit::AddIconButton(top, "Btn", {}, icon, Kit::Flavour::Green, 68);
    button.object().At(Spot::kRight, {-48, 0});
    // The button calls the unit on its own cell. The player and the popup are not known yet at
    // this point; FillCells sets them once the cell has been made.
    button.onClick.Connect(unit, act);
}

void AddList(Object& panel, FriendsListController& script) {
    ScrollView& list = Kit::AddList(panel, "List", {}, FriendsListController::kViewportAlone);
    Object& well = list.object();
    // The well hangs from its top edge, so when ShowTab changes its height the top stays at 293
    // and only the lower edge moves: to -285 at the full height of 578, to -154 at 447.
    well.pivot = Spot::kTop;
    well.position = {0, kListTop};
    script.pScroll = list;
    script.rectViewPort = well;
    // The columns are named in TabType order, because ShowTab and Content pick them by that index.
    script.arrListContent =
        AddRowColumns(list, {"ContentFriends", "ContentRecommend", "ContentRequest"});
    script.txEmpty = AddEmptyNote(well);
}

void AddTabs(Object& panel, FriendsListController& script) {
    for (int tab = 0; tab < int(kTabNames.size()); ++tab) {
        // The middle tab stands at x = 0 and the others 178 to each side, since tab - 1 runs from
        // -1 to 1.
        Button& button =
            Kit::AddTab(panel, fmt::format("Tab{}", kTabNames[std::size_t(tab)]),
                        {178.f * float(tab - 1), kListTop + 38}, 172, kTabNames[std::size_t(tab)]);
        // The index is captured by value, so each button keeps its own; by reference it would
        // outlive the loop's variable. The script is captured by reference and has to live as long
        // as the button can be clicked.
        button.onClick.Connect(script, [&script, tab] { script.OnClickBtn_Tab(tab); });
        script.arrObjListTab[std::size_t(tab)] = button;
    }
}

/// Under the short list: the id field, its button, and the server's answer.
void AddGroupAddFriends(Object& panel, FriendsListController& script) {
    // The group fills the strip that the short list gives up. That list ends at 293 - 447 = -154,
    // the strip is 578 - 447 = 131 high, and so the group's middle is at -154 - 65.5 = -219.5.
    const float top = kListTop - FriendsListController::kViewportWithGroup.y;
    const float height =
        FriendsListController::kViewportAlone.y - FriendsListController::kViewportWithGroup.y;
    Object& group = panel.AddChild("GroupAddFriends")
                        .At({0, top - height / 2})
                        .Sized({FriendsListController::kViewportAlone.x, height});
    script.objGroupAddFriends = group;

    InputField& input = Kit::AddInputField(group, "InputFID", {-112, 24}, 340, "Player ID");
    // These settings only shape the typing. ReadAccountId still has to judge the result, because
    // ten digits such as 9999999999 can exceed a 32-bit number.
    input.content = InputField::Content::Digits;
    input.characterLimit = 10;  // The digits of the largest id.
    script.inputFID = input;
    Button& add =
        Kit::AddButton(group, "BtnAddFriend", {176, 24}, "Add", Kit::Flavour::Teal, {210, 84});
    add.onClick.Connect(script, &FriendsListController::OnClickBtn_AddFriendByID);
    script.txResultAddFriends =
        Kit::AddLabel(group, "Result", {0, -40}, {FriendsListController::kViewportAlone.x, 34}, "",
                      Kit::Plain(26, Kit::kCaramel));
}

void BuildFriendsList(Object& top) {
    Kit::MakePopup(top);
    // The script comes before the widgets, because the builders below store their handles in it
    // and connect their buttons to it.
    auto& script = top.Add<FriendsListController>();
    script.arrprefUnit = {kFriendRow, kRecommendCell, kAcceptCell, kCompanyRow};

    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, kPanel);
    Kit::AddRibbon(panel, "Title", "Friends");
    Kit::AddCloseButton(panel).onClick.Connect(
        script, &FriendsListController::OnClickBtn_Close_FriendsList);
    AddList(panel, script);
    AddTabs(panel, script);
    AddGroupAddFriends(panel, script);

    // The button's middle is at -455 + 100 = -355, and its upper edge at -307, which is 22 below
    // the end of the full-height list.
    Button& send = Kit::AddButton(panel, "BtnSend", {0, -kPanelTop + 100}, "Send Requests",
                                  Kit::Flavour::Green, {340, 96});
    send.onClick.Connect(script, &FriendsListController::SendRequestAndReload);
    script.btnSend = send;
}

}  // namespace

// Only stores the builders under their paths. The friend's row and the company row share one
// builder and differ only in their tint.
void AddFriendsListTemplates(Catalog& catalog, std::string_view path) {
    catalog.templates[std::string(path)] = BuildFriendsList;
    catalog.templates[kFriendRow] = [](Object& top) { BuildRankedRow(top, kWhite); };
    catalog.templates[kCompanyRow] = [](Object& top) { BuildRankedRow(top, kCompanyTint); };
    catalog.templates[kRecommendCell] = [](Object& top) {
        BuildButtonCell(top, "plus", &UnitRecommendList::OnClickBtn_Add);
    };
    catalog.templates[kAcceptCell] = [](Object& top) {
        BuildButtonCell(top, "tick", &UnitAcceptList::OnClickBtn_Ok);
    };
}

}  // namespace sugarvane
