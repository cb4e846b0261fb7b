/*
 * Drives the popup from the lists in the player model: the InitData methods turn a list into
 * cells, ShowTab picks whose cells are visible, and UpdateNotifNum redraws the counts and the send
 * button. Requests go out through the server controller, and its signals come back into
 * UpdateFriendsList and SetTextResult. The cells change the model themselves and then call
 * UpdateNotifNum, so one press of a cell's button does not rebuild a list.
 */
#include "online/friends/friends_list.h"

#include <algorithm>

#include "core/kit.h"
#include "core/player/client_game_controller.h"
#include "core/popups/popup.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/parse_number.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/button_flavour.h"
#include "online/friends/friend_cells.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

/// A player needs this many friends before the popup opens on them.
constexpr std::size_t kFriendsToShowFirst = 6;

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

// The player model must be living when this is called: it is dereferenced directly, while the
// server controller and the widgets are looked up with IfLiving and may be gone.
ClientGameController& Model() {
    return *ClientGameController::Instance;
}

// Null when the button has no face, or the face has no child "Label" with a text; SetLabel then
// leaves the tab as it is.
Text* LabelOf(const Button& button) {
    Object* label = button.face ? button.face->Find("Label") : nullptr;
    return label ? label->Get<Text>() : nullptr;
}

// The name "Request" and a count of 3 give "Request (3)".
void SetLabel(const Handle<Button>& tab, std::string_view name, std::size_t count) {
    const Button* button = tab.IfLiving();
    if (Text* label = button ? LabelOf(*button) : nullptr)
        label->text = std::string(name) + " (" + std::to_string(count) + ")";
}

}  // namespace

// Only plain digits reach the number parser: "-5" and "1e3" stop at the digit check. "0" passes
// that check and is refused afterwards, since an id must be above zero.
std::optional<int> ReadAccountId(std::string_view typed) {
    const std::string_view digits = Trim(typed);
    // all_of is true for an empty range, so empty text needs a test of its own.
    if (digits.empty() ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    const std::optional<int> id = ParseNumber<int>(digits);
    if (!id || *id <= 0) return {};
    return id;
}

// Each showing starts with the id field and the answer cleared and the default tab chosen. The
// cells are not rebuilt here.
void FriendsListController::OnEnable() {
    ResetValue();
}

void FriendsListController::OnStart() {
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->onFriendsChanged.Connect(*this, &FriendsListController::UpdateFriendsList);
        server->onFriendRequestAnswered.Connect(*this, &FriendsListController::SetTextResult);
    }
    ResetValue();
    InitDataFriendsList();
    InitDataRecommendsList();
    InitDataWaitAcceptsList();
    UpdateNotifNum();
}

void FriendsListController::ResetValue() {
    if (Text* result = txResultAddFriends.IfLiving()) result->text.clear();
    if (InputField* input = inputFID.IfLiving()) input->SetText("");
    // With 5 friends the popup opens on the recommendations, with 6 on the friends.
    m_iDefaultShow = Model().pList_UserFriends.size() < kFriendsToShowFirst
                         ? int(TabType::RECOMMEND)
                         : int(TabType::FRIEND);
    ShowTab(m_iDefaultShow);
}

void FriendsListController::ShowTab(int shown) {
    shownTab_ = shown;
    for (int tab = 0; tab < int(arrObjListTab.size()); ++tab) {
        const auto index = std::size_t(tab);
        if (Button* button = arrObjListTab[index].IfLiving()) {
            Kit::ShowTabSelected(*button, tab == shown);
        }
        if (Object* content = arrListContent[index].IfLiving()) content->SetActive(tab == shown);
    }
    // The three tabs share one scroll view, so its content has to follow the visible tab. The
    // scrolling is stopped before the position is reset, so that movement left from the last tab
    // does not carry the new list away from its start.
    if (ScrollView* scroll = pScroll.IfLiving()) {
        scroll->content = arrListContent[std::size_t(shown)];
        scroll->StopMoving();
        if (Object* content = scroll->content.IfLiving()) content->position = {0, 0};
    }
    const bool friends = shown == int(TabType::FRIEND);
    if (Object* viewport = rectViewPort.IfLiving()) {
        viewport->Sized(friends ? kViewportWithGroup : kViewportAlone);
    }
    if (Object* group = objGroupAddFriends.IfLiving()) group->SetActive(friends);
    // This also runs when the friends tab is pressed while it is already shown, so a half-typed id
    // is cleared then too.
    if (friends) {
        if (InputField* input = inputFID.IfLiving()) input->SetText("");
        if (Text* result = txResultAddFriends.IfLiving()) result->text.clear();
    }
    ShowEmptyNote();
}

// Judged from the model's lists and not from the cells, so it has to run after the model has
// changed. The friends tab counts as empty only when there are no company players either, because
// InitDataFriendsList shows those in place of friends.
void FriendsListController::ShowEmptyNote() {
    Text* note = txEmpty.IfLiving();
    if (!note) return;
    const ClientGameController& model = Model();
    // The entries stand in TabType order, because shownTab_ picks one by its index.
    const std::pair<bool, const char*> tabs[]{
        {model.pList_UserFriends.empty() && model.pList_UserFriends_5RandomActive.empty(),
         "No friends yet. Add one by their player ID."},
        {model.pList_UserRecommend.empty(), "Nobody to recommend just now."},
        {model.pList_UserWaitForAccept.empty(), "No friend requests for now."},
    };
    const auto& [empty, words] = tabs[std::size_t(std::clamp(shownTab_, 0, 2))];
    note->text = empty ? words : "";
}

// Empties the tab's holder before handing it over, so that a refill replaces the old cells and
// does not add to them. Call it only when the cells are about to be built again. Null when the
// holder is gone.
Object* FriendsListController::Content(TabType tab) const {
    Object* content = arrListContent[std::size_t(tab)].IfLiving();
    if (content) content->DestroyChildren();
    return content;
}

void FriendsListController::InitDataFriendsList() {
    Object* content = Content(TabType::FRIEND);
    if (!content) return;
    const ClientGameController& model = Model();
    // A player without friends gets some active players for company.
    const bool hasFriends = !model.pList_UserFriends.empty();
    const auto& players =
        hasFriends ? model.pList_UserFriends : model.pList_UserFriends_5RandomActive;
    // Templates 0 to 2 follow TabType; 3 is the extra one for company, which has no tab of its own
    // and so is named by number.
    const std::string& cell = arrprefUnit[hasFriends ? 0 : 3];
    int place = 0;
    for (const PlayerBasicInfor& player : players) {
        Object* made = world().Instantiate(cell, content);
        if (UnitFriendsList* unit = made ? made->Get<UnitFriendsList>() : nullptr) {
            // The place goes up only when a cell was made, so the numbers run from 1 without a gap
            // even if a cell could not be built.
            unit->SetCellInfor(player, ++place);
        }
    }
}

/// A cell of the tab's own template for each player, which answers to this popup.
template <class Cell>
void FriendsListController::FillCells(TabType tab, const std::vector<PlayerBasicInfor>& players) {
    Object* content = Content(tab);
    if (!content) return;
    for (const PlayerBasicInfor& player : players) {
        Object* made = world().Instantiate(arrprefUnit[std::size_t(tab)], content);
        if (Cell* unit = made ? made->Get<Cell>() : nullptr) {
            // Through this handle the cell's button reaches back to the popup to have the counts
            // redrawn.
            unit->popup = *this;
            unit->SetCellInfor(player);
        }
    }
}

void FriendsListController::InitDataRecommendsList() {
    FillCells<UnitRecommendList>(TabType::RECOMMEND, Model().pList_UserRecommend);
}

void FriendsListController::InitDataWaitAcceptsList() {
    FillCells<UnitAcceptList>(TabType::WAIT_ACCEPT, Model().pList_UserWaitForAccept);
}

// Reads the sizes of the model's lists, so the model has to be changed first, as the cells do
// before they call this.
void FriendsListController::UpdateNotifNum() {
    const ClientGameController& model = Model();
    const auto& tab = [this](TabType type) -> const Handle<Button>& {
        return arrObjListTab[std::size_t(type)];
    };
    // The label counts the same players that the tab shows: friends if there are any, otherwise
    // the company.
    if (!model.pList_UserFriends.empty()) {
        SetLabel(tab(TabType::FRIEND), "Friends", model.pList_UserFriends.size());
    } else if (!model.pList_UserFriends_5RandomActive.empty()) {
        SetLabel(tab(TabType::FRIEND), "Friends", model.pList_UserFriends_5RandomActive.size());
    }
    SetLabel(tab(TabType::RECOMMEND), "Recommend", model.pList_UserRecommend.size());
    SetLabel(tab(TabType::WAIT_ACCEPT), "Request", model.pList_UserWaitForAccept.size());

    ShowEmptyNote();
    if (Button* send = btnSend.IfLiving()) {
        const bool queued = !model.pList_UserAddFriends.empty();
        // Green while requests are queued, grey while there are none.
        send->interactable = queued;
        ShowButtonFlavour(*send, queued ? Kit::Flavour::Green : Kit::Flavour::Grey);
    }
}

void FriendsListController::OnClickBtn_Tab(int iIndexClicked) {
    // ShowTab uses the index on its arrays without a check, so anything outside 0 to 2 has to stop
    // here.
    if (iIndexClicked < 0 || iIndexClicked >= int(arrListContent.size())) return;
    Click();
    ShowTab(iIndexClicked);
}

void FriendsListController::OnClickBtn_Close_FriendsList() {
    // The kit's close takes the dimming away with the popup.
    if (Popup* popup = object().Get<Popup>()) popup->Close();
}

// Builds the cells from the model, so a new friend shows only if the model's list already holds it
// when the signal comes.
void FriendsListController::UpdateFriendsList() {
    InitDataFriendsList();
    ShowEmptyNote();
}

void FriendsListController::SendRequestAndReload() {
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->SVF_SendRequestFriendFromListAndReload();
    }
}

// Text that ReadAccountId refuses ends here without a message. For a good id the answer comes
// later, through onFriendRequestAnswered into SetTextResult.
void FriendsListController::OnClickBtn_AddFriendByID() {
    Click();
    const InputField* input = inputFID.IfLiving();
    if (!input) return;
    const std::optional<int> id = ReadAccountId(input->text());
    if (!id) return;
    if (ServerGameController* server = ServerGameController::Instance.IfLiving()) {
        server->SVF_SendRequestFriendByID(*id);
    }
}

void FriendsListController::SetTextResult(std::string strText) {
    Text* result = txResultAddFriends.IfLiving();
    if (!result) return;
    result->text = std::move(strText);
    // Each message starts its own clock, so an earlier one may end a newer message early.
    StartRoutine(IEClearTextNotif());
}

Routine FriendsListController::IEClearTextNotif() {
    co_await Seconds{kResultSeconds};
    // The label is looked up again because it may have gone during the wait.
    if (Text* result = txResultAddFriends.IfLiving()) result->text.clear();
}

}  // namespace sugarvane
