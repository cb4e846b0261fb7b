/*
 * Drives the ranking popup from two selections, a time span and a measure. Choosing a span looks
 * for its lists in the player model: lists that are there are sorted and turned into rows at once,
 * while missing ones are fetched, and the success callback then joins the same drawing path. Rows
 * for the three measures are built together, so choosing a measure only switches between finished
 * columns. The tables, tab handles and columns are all indexed by the enums' values, so their
 * orders must change together.
 */
#include "online/ranking/rank_list.h"

#include <algorithm>

#include "core/kit.h"
#include "core/player/client_game_controller.h"
#include "core/popups/popup.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/button_flavour.h"
#include "online/ranking/unit_rank_list.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

using Players = ClientGameController::Players;

/// One span's lists and the player's places in them, in `RankTabType` order.
struct Span {
    // Pointers to members let one constant table describe the fields, while the values are read
    // from the current model through `model.*` at the time of use.
    std::array<Players ClientGameController::*, 3> lists;
    std::array<int ClientGameController::*, 3> ranks;
};

// The outer order is that of RankTabTime. SpanOf(RankTabTime::TOP_WEEK).lists[1], for example, is
// pList_UserTop10Star_Week, and ranks[1] beside it is m_iUserStarRank_Week.
constexpr std::array<Span, 3> kSpans{{
    {{&ClientGameController::pList_UserTop10Level_Day,
      &ClientGameController::pList_UserTop10Star_Day,
      &ClientGameController::pList_UserTop10Coin_Day},
     {&ClientGameController::m_iUserLevelRank, &ClientGameController::m_iUserStarRank,
      &ClientGameController::m_iUserCoinRank}},
    {{&ClientGameController::pList_UserTop10Level_Week,
      &ClientGameController::pList_UserTop10Star_Week,
      &ClientGameController::pList_UserTop10Coin_Week},
     {&ClientGameController::m_iUserLevelRank_Week, &ClientGameController::m_iUserStarRank_Week,
      &ClientGameController::m_iUserCoinRank_Week}},
    {{&ClientGameController::pList_UserTop10Level_AllTime,
      &ClientGameController::pList_UserTop10Star_AllTime,
      &ClientGameController::pList_UserTop10Coin_AllTime},
     {&ClientGameController::m_iUserLevelRank_AllTime,
      &ClientGameController::m_iUserStarRank_AllTime,
      &ClientGameController::m_iUserCoinRank_AllTime}},
}};

// Also in RankTabType order, as the measure's value is the index.
constexpr std::array<int PlayerBasicInfor::*, 3> kMeasures{
    &PlayerBasicInfor::iLevelActive, &PlayerBasicInfor::iStar, &PlayerBasicInfor::iCoin};

constexpr std::array<RankTabType, 3> kAllMeasures{RankTabType::TOP_LEVEL, RankTabType::TOP_STAR,
                                                  RankTabType::TOP_COIN};

// The index is not checked here. The click handlers refuse numbers out of range before they cast
// them to the enum.
const Span& SpanOf(RankTabTime span) {
    return kSpans[std::size_t(span)];
}

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

/// The span tabs stand on the list; the measures are a row of pills under it.
void ShowSelected(const std::array<Handle<Button>, 3>& tabs, int selected, bool pills) {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        Button* button = tabs[tab].IfLiving();
        if (!button) continue;
        const bool chosen = int(tab) == selected;
        if (pills) {
            ShowButtonFlavour(*button, chosen ? Kit::Flavour::Teal : Kit::Flavour::Grey);
        } else {
            Kit::ShowTabSelected(*button, chosen);
        }
    }
}

}  // namespace

// The players are taken by value, so sorting leaves the model's own list as it was. Stars of 5, 9
// and 5 come out as 9, then the first 5, then the second.
std::vector<PlayerBasicInfor> SortedByMeasure(std::vector<PlayerBasicInfor> players,
                                              RankTabType measure) {
    std::ranges::stable_sort(players, std::greater<>{}, kMeasures[std::size_t(measure)]);
    return players;
}

// The first drawing calls the steps directly, because the setters return at once when the value is
// unchanged, and the selection already starts at today and level.
void RankListController::OnStart() {
    InitUserRank_Day();
    InitDataTopList();
    ResetValue();
}

void RankListController::eCurTabTime(RankTabTime value) {
    // Choosing the span that is already shown neither rebuilds its rows nor starts a second fetch.
    if (value == m_eCurTabTime) return;
    m_eCurTabTime = value;
    OnChangeTabTime();
    // The measure is the same, but this call also stops the scrolling and puts the column back to
    // its start, which the new span's rows need.
    OnChangeTabType();
}

void RankListController::eCurTabType(RankTabType value) {
    if (value == m_eCurTabType) return;
    m_eCurTabType = value;
    OnChangeTabType();
}

void RankListController::OnClickBtn_TabTime(int iSelected) {
    // A number outside 0 to 2 is dropped before the sound and the cast, since the table lookups
    // behind it do not check.
    if (iSelected < 0 || iSelected >= int(kSpans.size())) return;
    Click();
    eCurTabTime(RankTabTime(iSelected));
}

void RankListController::OnClickBtn_TabType(int iSelected) {
    if (iSelected < 0 || iSelected >= int(kMeasures.size())) return;
    Click();
    eCurTabType(RankTabType(iSelected));
}

void RankListController::OnClickBtn_Close_FriendsList() {
    // The sound is played here, and the popup is then closed through the call without one.
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonCloseAudio();
    // The kit's close takes the dimming away with the popup.
    if (Popup* popup = object().Get<Popup>()) popup->CloseNoSound();
}

void RankListController::InitDataTopList() {
    const RankTabTime span = m_eCurTabTime;
    const ClientGameController& model = *ClientGameController::Instance;
    // Today's lists come with the start-up reply; the others are fetched once, when first shown.
    const bool known = span == RankTabTime::TOP_DAY || !(model.*SpanOf(span).lists[0]).empty();
    // The level list speaks for all three lists of its span: while it is empty, showing the span
    // leads to a fetch. Today's span counts as known even when its lists are empty.
    if (known) {
        Loaded(span);
        return;
    }
    // The previous span's rows go first, so that they do not stand under the new tab while the
    // reply is awaited.
    for (const Handle<Object>& content : arrListContent) {
        if (Object* living = content.IfLiving()) living->DestroyChildren();
    }
    InitUserRank(span);
    // Loading is shown before the request goes out. A callback that ran at once could then still
    // hide it, while the other order would leave it showing.
    ShowLoading(true);
    Fetch(span);
}

void RankListController::Fetch(RankTabTime span) {
    ServerGameController* server = ServerGameController::Instance.IfLiving();
    if (!server) return;
    // The other branch can only mean the all-time span, as InitDataTopList never fetches today's.
    if (span == RankTabTime::TOP_WEEK) {
        server->SVF_GetTop10WeekFromServer(
            Call(*this, &RankListController::SuccessLazyLoading_Week),
            Call(*this, &RankListController::FaileLazyLoading_Week));
    } else {
        server->SVF_GetTopAllTimeFromServer(
            Call(*this, &RankListController::SuccessLazyLoading_AllTime),
            Call(*this, &RankListController::FaileLazyLoading_AllTime));
    }
}

void RankListController::Loaded(RankTabTime span) {
    // A reply for a span that is not shown waits in the model until the span is.
    if (span != m_eCurTabTime) return;
    // The lists are built before loading is hidden, because ShowLoading also refreshes the empty
    // note, which would otherwise judge the previous span's lists.
    BuildLists(span);
    ShowLoading(false);
    // On the fetch path these rows were first filled before the reply, so the places are read from
    // the model again.
    InitUserRank(span);
}

void RankListController::BuildLists(RankTabTime span) {
    const ClientGameController& model = *ClientGameController::Instance;
    const std::array<std::vector<PlayerBasicInfor>*, 3> kept{
        &sortListUnit_Level, &sortListUnit_Star, &sortListUnit_Coin};
    // Columns that are not selected are built too, which is what lets OnChangeTabType switch
    // without touching the model.
    for (const RankTabType measure : kAllMeasures) {
        const auto index = std::size_t(measure);
        *kept[index] = SortedByMeasure(model.*SpanOf(span).lists[index], measure);
        SetUnitUserOfRank(*kept[index], measure);
    }
}

void RankListController::SetUnitUserOfRank(const std::vector<PlayerBasicInfor>& players,
                                           RankTabType measure) {
    Object* content = arrListContent[std::size_t(measure)].IfLiving();
    if (!content) return;
    // Clearing first means that drawing the same span again replaces its rows instead of adding to
    // them.
    content->DestroyChildren();
    int place = 0;
    for (const PlayerBasicInfor& player : players) {
        Object* row = world().Instantiate(arrprefUnit[std::size_t(measure)], content);
        // The place goes up only for a row that could be made, so the numbers have no gaps. Ties
        // still get separate places: values of 9, 5 and 5 become 1, 2 and 3.
        if (UnitRankList* unit = row ? row->Get<UnitRankList>() : nullptr) {
            unit->SetUnitInfor(FactsOf(player), ++place);
        }
    }
}

// Fills the player's row for all three measures with the same facts and a different place.
// ShowUserRank decides which one is seen. The model and its pMe must exist by now.
void RankListController::InitUserRank(RankTabTime span) {
    const ClientGameController& model = *ClientGameController::Instance;
    const std::array<const Handle<UnitRankList>*, 3> rows{&UserUnit_TopLevel, &UserUnit_TopStar,
                                                          &UserUnit_TopCoin};
    const PlayerFacts me = FactsOf(*model.pMe);
    for (std::size_t measure = 0; measure < rows.size(); ++measure) {
        if (UnitRankList* row = rows[measure]->IfLiving()) {
            row->SetUnitInfor(me, model.*SpanOf(span).ranks[measure]);
        }
    }
}

void RankListController::InitUserRank_Day() {
    InitUserRank(RankTabTime::TOP_DAY);
}

void RankListController::InitUserRank_Week() {
    InitUserRank(RankTabTime::TOP_WEEK);
}

void RankListController::InitUserRank_AllTime() {
    InitUserRank(RankTabTime::TOP_ALLTIME);
}

// The selection itself is not changed: the tabs and the column are redrawn to match the current
// one.
void RankListController::ResetValue() {
    ShowSelected(arrObjListTabTime, int(m_eCurTabTime), false);
    OnChangeTabType();
}

void RankListController::OnChangeTabTime() {
    ShowSelected(arrObjListTabTime, int(m_eCurTabTime), false);
    InitDataTopList();
}

void RankListController::OnChangeTabType() {
    const int selected = int(m_eCurTabType);
    ShowSelected(arrObjListTabType, selected, true);
    for (std::size_t measure = 0; measure < arrListContent.size(); ++measure) {
        if (Object* content = arrListContent[measure].IfLiving()) {
            content->SetActive(int(measure) == selected);
        }
    }
    if (ScrollView* scroll = pScroll.IfLiving()) {
        // The scroll view must point at the column just made active, or dragging would move a
        // hidden one. Stopping it keeps a glide begun on the old column from carrying on into the
        // new.
        scroll->content = arrListContent[std::size_t(selected)];
        scroll->StopMoving();
        if (Object* content = scroll->content.IfLiving()) content->position = {0, 0};
    }
    ShowUserRank(m_eCurTabType);
    ShowEmptyNote();
}

void RankListController::ShowUserRank(RankTabType measure) {
    // The last row takes whatever is neither level nor star, so exactly one of the three is chosen
    // for any value.
    const std::array<std::pair<const Handle<UnitRankList>*, bool>, 3> rows{
        {{&UserUnit_TopLevel, measure == RankTabType::TOP_LEVEL},
         {&UserUnit_TopStar, measure == RankTabType::TOP_STAR},
         {&UserUnit_TopCoin,
          measure != RankTabType::TOP_LEVEL && measure != RankTabType::TOP_STAR}}};
    for (const auto& [row, shown] : rows) {
        if (UnitRankList* living = row->IfLiving()) living->object().SetActive(shown);
    }
}

void RankListController::ShowLoading(bool shown) {
    if (Object* loading = objLazyLoading.IfLiving()) loading->SetActive(shown);
    ShowEmptyNote();
}

void RankListController::ShowEmptyNote() {
    Text* note = txEmpty.IfLiving();
    if (!note) return;
    const Object* loading = objLazyLoading.IfLiving();
    const std::array<const std::vector<PlayerBasicInfor>*, 3> kept{
        &sortListUnit_Level, &sortListUnit_Star, &sortListUnit_Coin};
    // While loading shows, an empty list says nothing about the ranking, so the note stays blank.
    // A loading object that is gone counts as not showing.
    const bool empty =
        !(loading && loading->activeSelf()) && kept[std::size_t(m_eCurTabType)]->empty();
    note->text = empty ? "Nobody is ranked here yet." : "";
}

// The callback carries no data: Loaded takes the rows from the model.
void RankListController::SuccessLazyLoading_Week() {
    Log::Info("---> Success Loading Week <---");
    Loaded(RankTabTime::TOP_WEEK);
}

void RankListController::SuccessLazyLoading_AllTime() {
    Log::Info("---> Success Loading AllTime <---");
    Loaded(RankTabTime::TOP_ALLTIME);
}

void RankListController::FaileLazyLoading_Week() {
    Log::Info("---> Faile Loading Week <---");
}

void RankListController::FaileLazyLoading_AllTime() {
    Log::Info("---> Faile Loading AllTime <---");
}

}  // namespace sugarvane
