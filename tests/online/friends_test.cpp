/*
 * Drives the friends popup the way a player does, through its tabs and the buttons in its rows,
 * and compares labels, rows and the model's lists. A test fills the model's lists before it opens
 * the popup, since the popup builds its tabs from them. Taps then move players between the lists,
 * and the labels, the send button and the map badge have to follow. The remaining tests cover the
 * timed result message and the reading of a typed account id.
 */
#include <fmt/core.h>

#include "core/kit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "online/friends/friend_button_notif.h"
#include "online/friends/friend_cells.h"
#include "online/server_game_controller.h"
#include "support/social_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::Optional;

class FriendsTest : public SocialTest {
protected:
    FriendsListController& OpenFriends() {
        return Open<FriendsListController>(MapPopups::kFriendsList);
    }

    // The tab's enum value is the index into the popup's arrays, here as in Cells, so the order of
    // TabType and of those arrays must agree.
    static std::string Label(const FriendsListController& popup, TabType tab) {
        return popup.arrObjListTab[std::size_t(tab)]->face->Find("Label")->Get<Text>()->text;
    }

    static std::string Labels(const FriendsListController& popup) {
        return fmt::format("{} | {} | {}", Label(popup, TabType::FRIEND),
                           Label(popup, TabType::RECOMMEND), Label(popup, TabType::WAIT_ACCEPT));
    }

    static std::vector<Object*> Cells(const FriendsListController& popup, TabType tab) {
        return Rows(popup.arrListContent[std::size_t(tab)]);
    }

    // Emits the click signal itself, with no pointer input, so a tap takes effect within the call
    // and doesn't test whether the row can be hit on screen.
    static void Tap(Object& cell) { cell.Find("Btn")->Get<Button>()->onClick.Emit(); }
};

TEST_F(FriendsTest, OpensOnTheRecommendationsUntilThePlayerHasSixFriends) {
    // Five friends and six stand on either side of the limit. Where the friends tab is shown, the
    // viewport is 447 high instead of 578, which leaves 131 for the group that adds a friend by
    // id.
    struct Case {
        int friends;
        TabType shown;
        Vec2 viewport;
    };
    for (const Case& c :
         {Case{0, TabType::RECOMMEND, {567, 578}}, Case{5, TabType::RECOMMEND, {567, 578}},
          Case{6, TabType::FRIEND, {567, 447}}}) {
        SCOPED_TRACE(c.friends);
        // Set before the popup opens, because the default tab is chosen from the number of friends
        // at that point.
        model().pList_UserFriends = Players(c.friends);
        FriendsListController& popup = OpenFriends();
        EXPECT_EQ(popup.m_iDefaultShow, int(c.shown));
        EXPECT_THAT(popup.rectViewPort->size, IsAt(c.viewport.x, c.viewport.y));
        EXPECT_EQ(popup.objGroupAddFriends->activeSelf(), c.shown == TabType::FRIEND);
        for (int tab = 0; tab < 3; ++tab) {
            EXPECT_EQ(popup.arrListContent[std::size_t(tab)]->activeSelf(), tab == int(c.shown));
        }
        EXPECT_EQ(popup.pScroll->content, popup.arrListContent[std::size_t(c.shown)]);
        // The frame after Destroy lets the old popup go before the next case opens another from
        // the same template.
        popup.object().Destroy();
        Play();
    }
}

TEST_F(FriendsTest, TheTabsCountTheirPlayersAndAPlayerWithoutFriendsGetsCompany) {
    // Players takes a count and a first id, and names follow the ids: (3, 300) further down gives
    // P300, P301 and P302.
    model().pList_UserRecommend = Players(10, 100);
    model().pList_UserWaitForAccept = Players(2, 200);
    {
        FriendsListController& popup = OpenFriends();
        // Neither friends nor company: the friends tab keeps its plain name, and stays empty.
        EXPECT_EQ(Labels(popup), "Friends | Recommend (10) | Request (2)");
        EXPECT_TRUE(Cells(popup, TabType::FRIEND).empty());
        EXPECT_EQ(Cells(popup, TabType::RECOMMEND).size(), 10u);
        popup.object().Destroy();
        Play();
    }
    // Filled while no popup is open, so the second popup is the one that finds company for a
    // player without friends.
    model().pList_UserFriends_5RandomActive = Players(3, 300);
    FriendsListController& popup = OpenFriends();
    EXPECT_EQ(Label(popup, TabType::FRIEND), "Friends (3)");
    std::vector<std::string> shown;
    for (Object* row : Cells(popup, TabType::FRIEND)) {
        const auto* unit = row->Get<UnitFriendsList>();
        shown.push_back(unit->txRank->text + ":" + unit->txName->text);
        // The name of a row tells which template it was made from: company uses the one at index
        // 3.
        EXPECT_EQ(row->name, World::InstanceName(popup.arrprefUnit[3]));
    }
    EXPECT_THAT(shown, ElementsAre("1:P300", "2:P301", "3:P302"));

    // The friends tab shows the add-by-id group under a shorter list.
    popup.OnClickBtn_Tab(int(TabType::FRIEND));
    EXPECT_THAT(popup.rectViewPort->size, IsAt(567, 447));
    EXPECT_TRUE(popup.objGroupAddFriends->activeSelf());
    popup.OnClickBtn_Tab(int(TabType::WAIT_ACCEPT));
    EXPECT_THAT(popup.rectViewPort->size, IsAt(567, 578));
    EXPECT_FALSE(popup.objGroupAddFriends->activeSelf());
}

TEST_F(FriendsTest, AddingRecommendedPlayersQueuesTheirRequestsUntilTheyAreSent) {
    model().pList_UserRecommend = Players(4, 10);
    FriendsListController& popup = OpenFriends();
    EXPECT_FALSE(popup.btnSend->interactable);

    // The rows are collected once, before the first tap, so index 2 still means the third player
    // after the first has been added.
    const std::vector<Object*> cells = Cells(popup, TabType::RECOMMEND);
    Tap(*cells[0]);
    Tap(*cells[2]);
    Play();

    std::vector<int> queued;
    for (const PlayerBasicInfor& player : model().pList_UserAddFriends) {
        queued.push_back(player.iIndex_Id);
    }
    // Ids 10 and 12 are the first and third of 10 to 13, in the order of the taps. The two left
    // over give the label its count of 2.
    EXPECT_THAT(queued, ElementsAre(10, 12));
    EXPECT_EQ(Label(popup, TabType::RECOMMEND), "Recommend (2)");
    EXPECT_EQ(Cells(popup, TabType::RECOMMEND).size(), 2u);
    EXPECT_TRUE(popup.btnSend->interactable);
}

TEST_F(FriendsTest, AcceptingARequestLowersTheCountsAndTheMapBadgeAtOnce) {
    model().pList_UserWaitForAccept = Players(2, 50);
    // Stands in for the map's friends button, with a badge that starts at "0" and must take its
    // number from the model.
    Object& button = world().sceneRoot().AddChild("BtnFriends");
    Kit::AddBadge(button, "Badge", "0");
    FriendButtonNotif& notif = FriendButtonNotif::AddTo(button);
    Play();
    EXPECT_TRUE(notif.pObjNotif->activeSelf());
    EXPECT_EQ(notif.txWaitAcceptNotif->text, "2");

    FriendsListController& popup = OpenFriends();
    const std::vector<Object*> cells = Cells(popup, TabType::WAIT_ACCEPT);
    Tap(*cells[1]);
    // No frame is played between the tap and these checks, so the label, the badge and the hiding
    // of the row must all happen inside the click. The row is hidden rather than gone, which keeps
    // the pointer in cells usable.
    EXPECT_EQ(Label(popup, TabType::WAIT_ACCEPT), "Request (1)");
    EXPECT_EQ(notif.txWaitAcceptNotif->text, "1");
    EXPECT_FALSE(cells[1]->activeSelf());

    Tap(*cells[0]);
    // At zero the label still shows its count, while the badge disappears altogether.
    EXPECT_EQ(Label(popup, TabType::WAIT_ACCEPT), "Request (0)");
    EXPECT_FALSE(notif.pObjNotif->activeSelf());
    EXPECT_TRUE(model().pList_UserWaitForAccept.empty());
}

TEST_F(FriendsTest, TheServersAnswerShowsForTwoSecondsEachOnItsOwnClock) {
    FriendsListController& popup = OpenFriends();
    const Text& result = *popup.txResultAddFriends;

    ServerGameController::Instance->onFriendRequestAnswered.Emit(
        "The user not exit, Please check ID again!");
    // The checks at 1.9 and 2.1 seconds enclose the two-second limit without depending on the
    // exact frame.
    PlaySeconds(1.9f);
    EXPECT_EQ(result.text, "The user not exit, Please check ID again!");
    PlaySeconds(0.2f);
    EXPECT_EQ(result.text, "");

    // With "first" set at 0 s and "second" at 1 s, the check falls at 2.1 s. The second message's
    // own clock would run until 3 s, so the text can only have been cleared by the first one's.
    popup.SetTextResult("first");
    PlaySeconds(1);
    popup.SetTextResult("second");
    // The first message's clock also ends the second one early.
    PlaySeconds(1.1f);
    EXPECT_EQ(result.text, "");
}

TEST_F(FriendsTest, OnlyATypedPositive32BitNumberIsAnAccountId) {
    struct Case {
        const char* typed;
        std::optional<int> id;
    };
    // Blanks around the number and leading zeros are accepted, a sign is not, even a plus.
    // 2147483647 is the largest 32-bit int and one more is refused; the twenty nines overflow 64
    // bits too, so a wider type alone wouldn't catch them.
    for (const Case& c :
         {Case{"", {}}, Case{"   ", {}}, Case{"12a", {}}, Case{"-3", {}}, Case{"+3", {}},
          Case{"0", {}}, Case{"1.5", {}}, Case{"2147483648", {}}, Case{"99999999999999999999", {}},
          Case{"\xef\xbc\x94\xef\xbc\x92", {}},  // Full-width digits.
          Case{"42", 42}, Case{"00042", 42}, Case{" 42\n", 42}, Case{"2147483647", 2147483647}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ReadAccountId(c.typed), c.id);
    }

    // The field takes digits only, as many as the largest id has.
    FriendsListController& popup = OpenFriends();
    popup.OnClickBtn_Tab(int(TabType::FRIEND));
    EXPECT_EQ(popup.inputFID->content, InputField::Content::Digits);
    // 2147483647 has ten digits, but so has 9999999999, so the limit on the field doesn't replace
    // the range check in ReadAccountId.
    EXPECT_EQ(popup.inputFID->characterLimit, 10);
}

}  // namespace
}  // namespace sugarvane
