// The ranking popup: the server's top players today, this week and of all time, by level
// reached, by stars and by coins, with the player's own place in the chosen measure under them.
//
// Today's lists come with the account's start-up reply. This week's and the all-time lists are
// fetched the first time their span is shown, behind a turning cookie, and then kept for the run.
// A reply only fills the player model: the popup draws a span's rows when that span is shown,
// from the model, so a late reply never mixes its rows into another span's, nor draws them twice.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/player_basic_infor.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Text;

struct Catalog;
class Button;
class ScrollView;
class UnitRankList;

enum class RankTabTime { TOP_DAY = 0, TOP_WEEK = 1, TOP_ALLTIME = 2 };
enum class RankTabType { TOP_LEVEL = 0, TOP_STAR = 1, TOP_COIN = 2 };

/// The players from the highest value of the measure down. Equal values keep the server's order.
std::vector<PlayerBasicInfor> SortedByMeasure(std::vector<PlayerBasicInfor> players,
                                              RankTabType measure);

class RankListController final : public Component {
public:
    RankTabTime eCurTabTime() const { return m_eCurTabTime; }
    void eCurTabTime(RankTabTime value);
    RankTabType eCurTabType() const { return m_eCurTabType; }
    void eCurTabType(RankTabType value);

    /// The tab buttons, in the order of their enums.
    std::array<Handle<Button>, 3> arrObjListTabTime, arrObjListTabType;

    /// Each measure's row template, and the content that holds its rows.
    std::array<std::string, 3> arrprefUnit;
    std::array<Handle<Object>, 3> arrListContent;

    Handle<ScrollView> pScroll;
    Handle<UnitRankList> UserUnit_TopLevel, UserUnit_TopStar, UserUnit_TopCoin;
    Handle<Object> objLazyLoading;
    Handle<Text> txEmpty;  ///< Says so when the list that is shown has nobody in it.

    /// The lists last shown, sorted.
    std::vector<PlayerBasicInfor> sortListUnit_Level, sortListUnit_Star, sortListUnit_Coin;

    void OnStart() override;

    void OnClickBtn_TabTime(int iSelected);
    void OnClickBtn_TabType(int iSelected);
    void OnClickBtn_Close_FriendsList();

    /// Shows the selected span: its rows when the model has them, else the cookie and a fetch.
    void InitDataTopList();
    void ResetValue();
    void OnChangeTabTime();
    void OnChangeTabType();
    void ShowUserRank(RankTabType measure);
    void SetUnitUserOfRank(const std::vector<PlayerBasicInfor>& players, RankTabType measure);
    void InitUserRank_Day();
    void InitUserRank_Week();
    void InitUserRank_AllTime();

    /// A fetch's end. A success draws the span only while it is the one shown.
    void SuccessLazyLoading_Week();
    void SuccessLazyLoading_AllTime();
    void FaileLazyLoading_Week();
    void FaileLazyLoading_AllTime();

private:
    void BuildLists(RankTabTime span);
    void InitUserRank(RankTabTime span);
    void Fetch(RankTabTime span);
    void Loaded(RankTabTime span);
    void ShowLoading(bool shown);
    void ShowEmptyNote();

    RankTabTime m_eCurTabTime = RankTabTime::TOP_DAY;
    RankTabType m_eCurTabType = RankTabType::TOP_LEVEL;
};

/// The popup's template under `path`, and its rows' templates.
void AddRankListTemplates(Catalog& catalog, std::string_view path);

}  // namespace sugarvane
