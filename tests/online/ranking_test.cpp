#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/ranking/unit_rank_list.h"
#include "support/social_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;

class RankingTest : public SocialTest {
protected:
    RankListController& OpenRanking() { return Open<RankListController>(MapPopups::kRankList); }

    /// Each shown row of a measure: the place or "medal N", and the name.
    static std::vector<std::string> Shown(const RankListController& popup, RankTabType measure) {
        std::vector<std::string> shown;
        for (Object* row : Rows(popup.arrListContent[std::size_t(measure)])) {
            shown.push_back(Place(*row->Get<UnitRankList>()) + " " +
                            row->Get<UnitRankList>()->txName->text);
        }
        return shown;
    }

    static std::string Place(const UnitRankList& row) {
        if (row.ImgRank->object().activeSelf()) {
            for (std::size_t medal = 0; medal < row.pArrSpriteRank.size(); ++medal) {
                if (row.ImgRank->sprite == row.pArrSpriteRank[medal]) {
                    return "medal" + std::to_string(medal + 1);
                }
            }
        }
        return row.txRank->object().activeSelf() ? row.txRank->text : "?";
    }

    static std::vector<bool> OwnRowsShown(const RankListController& popup) {
        return {popup.UserUnit_TopLevel->object().activeSelf(),
                popup.UserUnit_TopStar->object().activeSelf(),
                popup.UserUnit_TopCoin->object().activeSelf()};
    }

    /// Stars as given, named after them and their order.
    static ClientGameController::Players ByStars(std::initializer_list<int> stars) {
        ClientGameController::Players players;
        int id = 0;
        for (const int star : stars) {
            ++id;
            players.push_back(Player(id, std::to_string(star) + char('a' + id - 1), 1, star));
        }
        return players;
    }
};

TEST_F(RankingTest, TheListsRunFromTheHighestDownAndEqualsKeepTheServersOrder) {
    struct Case {
        std::initializer_list<int> stars;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{{5, 9, 7}, {"9b", "7c", "5a"}},
                          Case{{4, 8, 4, 8, 4}, {"8b", "8d", "4a", "4c", "4e"}}, Case{{}, {}}}) {
        std::vector<std::string> names;
        for (const PlayerBasicInfor& player :
             SortedByMeasure(ByStars(c.stars), RankTabType::TOP_STAR)) {
            names.push_back(player.strName);
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(RankingTest, OpensOnTodaysLevelsWithMedalsForTheFirstThree) {
    model().pList_UserTop10Level_Day = {Player(1, "low", 3), Player(2, "top", 90),
                                        Player(3, "mid", 40), Player(4, "high", 60),
                                        Player(5, "least", 2)};
    model().pList_UserTop10Star_Day = ByStars({1, 2});
    model().m_iUserLevelRank = 7;
    RankListController& popup = OpenRanking();

    EXPECT_THAT(Shown(popup, RankTabType::TOP_LEVEL),
                ElementsAre("medal1 top", "medal2 high", "medal3 mid", "4 low", "5 least"));
    EXPECT_THAT(Shown(popup, RankTabType::TOP_STAR), ElementsAre("medal1 2b", "medal2 1a"));
    EXPECT_EQ(popup.pScroll->content, popup.arrListContent[0]);
    EXPECT_THAT(OwnRowsShown(popup), ElementsAre(true, false, false));
    EXPECT_EQ(popup.UserUnit_TopLevel->txRank->text, "7");
    EXPECT_FALSE(popup.objLazyLoading->activeSelf());

    // Another measure shows its own rows and the player's place in it, without a rebuild.
    Object* firstStarRow = Rows(popup.arrListContent[1]).front();
    popup.OnClickBtn_TabType(int(RankTabType::TOP_STAR));
    EXPECT_EQ(popup.pScroll->content, popup.arrListContent[1]);
    EXPECT_TRUE(popup.arrListContent[1]->activeSelf());
    EXPECT_FALSE(popup.arrListContent[0]->activeSelf());
    EXPECT_THAT(OwnRowsShown(popup), ElementsAre(false, true, false));
    EXPECT_EQ(Rows(popup.arrListContent[1]).front(), firstStarRow);

    // The span already shown changes nothing.
    popup.OnClickBtn_TabTime(int(RankTabTime::TOP_DAY));
    EXPECT_EQ(Rows(popup.arrListContent[1]).front(), firstStarRow);
}

// A reply used to draw its rows under whatever span was shown when it came, and a second reply
// drew them again.
TEST_F(RankingTest, AReplyDrawsItsSpanOnlyWhileThatSpanIsShownAndOnlyOnce) {
    model().pList_UserTop10Level_Day = Players(10, 1);
    RankListController& popup = OpenRanking();

    // The week is fetched behind the cookie.
    popup.OnClickBtn_TabTime(int(RankTabTime::TOP_WEEK));
    EXPECT_TRUE(popup.objLazyLoading->activeSelf());
    EXPECT_TRUE(Rows(popup.arrListContent[0]).empty());

    // The player goes back to today before the reply comes.
    popup.OnClickBtn_TabTime(int(RankTabTime::TOP_DAY));
    Play();
    EXPECT_FALSE(popup.objLazyLoading->activeSelf());
    model().pList_UserTop10Level_Week = Players(4, 100);
    model().m_iUserLevelRank_Week = 2;
    popup.SuccessLazyLoading_Week();
    Play();
    const std::vector<std::string> today = Shown(popup, RankTabType::TOP_LEVEL);
    EXPECT_EQ(today.size(), 10u);
    EXPECT_EQ(today.front(), "medal1 P1");

    // The week, from the model, once; and once again after a second reply.
    for (int reply = 0; reply < 2; ++reply) {
        if (reply == 0) {
            popup.OnClickBtn_TabTime(int(RankTabTime::TOP_WEEK));
        } else {
            popup.SuccessLazyLoading_Week();
        }
        Play();
        EXPECT_THAT(Shown(popup, RankTabType::TOP_LEVEL),
                    ElementsAre("medal1 P100", "medal2 P101", "medal3 P102", "4 P103"));
        EXPECT_FALSE(popup.objLazyLoading->activeSelf());
        EXPECT_EQ(popup.UserUnit_TopLevel->txRank->object().activeSelf(), false);
    }

    // An all-time reply while the week is shown draws nothing.
    model().pList_UserTop10Level_AllTime = Players(3, 500);
    popup.SuccessLazyLoading_AllTime();
    Play();
    EXPECT_EQ(Shown(popup, RankTabType::TOP_LEVEL).size(), 4u);
}

}  // namespace
}  // namespace sugarvane
