// The account client on the home screen: the Facebook link, the choice between two
// progresses, friends, rankings and the profile.
#include "online/account_fixture.h"

#include "core/settings/configure.h"
#include "engine/data/preferences.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On the home screen, where the account client speaks of the Facebook link.
class FacebookLinkTest : public AccountTest {
protected:
    FacebookLinkTest() {
        // The catalog is replaced and the answers set before `Start`, which builds the game from
        // the catalog and plays until the network is quiet. The player gets index 5 here, which
        // the tests below expect in their requests.
        catalog = Catalog{"1.HomeScene", {{"1.HomeScene", AddManagers}}, {}};
        Answering("CreateUser", {200, R"({"index_id":5})"});
        Answering("GetUserInforFromServer", {200, "{}"});
        Start();
        ServerGameController& account = client();
        account.onShowConflict.Connect(account, [this] { events.push_back("conflict"); });
        account.onShowNotification.Connect(account, [this] { events.push_back("notice"); });
        // Drops the requests made during the start, so that the tests see just their own.
        Forget();
    }

    std::vector<std::string> events;
};

// Each case links an account, checks the request and the events raised, then unlinks. The code may
// be a string or a number. "5011.1" gives a notice, while "5011.2" gives a conflict only if
// `server_data` is an object; absent or "none" it is passed over, as are other codes and a body
// that is not JSON.
TEST_F(FacebookLinkTest, LinkingSendsTheIdAndEachCodeDoesItsOwnThing) {
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {R"({"code":"5011.1"})", {"notice"}},
        {R"({"code":5011.1})", {"notice"}},
        {R"({"code":"5011.0"})", {}},
        {R"({"code":"5011.2"})", {}},  // no other progress to offer: no popup
        {R"({"code":"5011.2","server_data":"none"})", {}},
        {R"({"code":"5011.2","server_data":{"index_id":9,"level":"3"}})", {"conflict"}},
        {R"({"code":"5013"})", {}},
        {"<html>", {}},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(body);
        events.clear();
        // Cleared so that a progress kept by an earlier case cannot pass for this one's.
        model().pServerDataUser.reset();
        Answering("UpdateFacebookInfor", {200, body});
        // No call sends the request: changing the id and playing frames is enough. The answer must
        // therefore be in place first.
        me().set_strId_Fb("777");
        Settle();
        EXPECT_THAT(Last("UpdateFacebookInfor")->Names(),
                    ElementsAre("keycode", "index_id", "imei_id", "id_fb", "name"));
        EXPECT_EQ(Last("UpdateFacebookInfor")->Field("id_fb"), "777");
        EXPECT_EQ(events, expected);
        // The server's progress is kept exactly when there is a conflict to settle.
        EXPECT_EQ(model().pServerDataUser.has_value(),
                  expected == std::vector<std::string>{"conflict"});
        // An empty id is sent as `FB_ID_NONE`. It also makes the "777" of the next case a new
        // link.
        me().set_strId_Fb("");
        Settle();
        EXPECT_EQ(Last("UpdateFacebookInfor")->Field("id_fb"), FB_ID_NONE);
    }
}

TEST_F(FacebookLinkTest, UsingTheCloudCopiesItsLevelsThenPushesThemAll) {
    // These scores are all above the cloud's 100 to 400, so keeping the better score of the two
    // would show up as 5000 below.
    GameData::instance->SaveLevelStatistics(1, 5000, 3);
    GameData::instance->SaveLevelStatistics(2, 5000, 3);
    GameData::instance->SaveLevelStatistics(3, 5000, 3);
    GameData::instance->SaveLevelStatistics(4, 5000, 3);
    Settle();
    // The reply mixes numbers and strings ("level":3 but "coin":"70"), and both must be read. It
    // lists a score for level 4 although its own level is 3.
    Answering("UpdateFacebookInfor",
              {200, R"({"code":"5011.2","server_data":{"index_id":9,"name":"Cloud","level":3,)"
                    R"("star":"6","coin":"70","booster_value":"3v0v12v0v0v1v0v2","level_score":[)"
                    R"({"level":1,"score":100},{"level":2,"score":200},{"level":3,"score":300},)"
                    R"({"level":4,"score":400}]}})"});
    me().set_strId_Fb("777");
    Settle();
    ASSERT_EQ(events, std::vector<std::string>{"conflict"});
    // Remembered because the cloud's progress carries a name too, "Cloud", which must not replace
    // the player's.
    const std::string name = me().strName;

    Answering("UserChooseDataToUpdateFb", {200, R"({"code":"5011.1"})"});
    Answering("PushLevelToSynch", {200, R"({"level_synch_result":"1,2,3"})"});
    // The model takes over the choice before the client reports it, as the report itself carries
    // level, star, coin and booster values.
    model().UserChooseUseCloud();
    client().SVF_UserChooseDataToUpdateFb_UseCloud();
    Settle();

    EXPECT_EQ(me().iLevelActive, 3);
    EXPECT_EQ(me().iCoin, 70);
    EXPECT_EQ(me().get_stringBoosterCurrentValue(), "3v0v12v0v0v1v0v2");
    EXPECT_EQ(me().LevelScore(3), 300);
    // Neither the device's 5000 nor the cloud's 400 remains, since level 4 lies beyond the cloud's
    // level 3.
    EXPECT_EQ(me().LevelScore(4), 0);
    EXPECT_EQ(me().strName, name);
    // The player stays 5 on the server; the cloud's 9 appears only as `cloud_index_id`.
    EXPECT_EQ(me().iIndex_Id, 5);
    // One past the active level 3.
    EXPECT_EQ(world().preferences().GetInt(Configure::kLastClickLevelKey), 4);
    const Received choice = *Last("UserChooseDataToUpdateFb");
    EXPECT_THAT(choice.Names(),
                ElementsAre("keycode", "local_index_id", "cloud_index_id", "id_fb", "name",
                            "level_active", "star", "coin", "booster_value", "user_choose"));
    EXPECT_EQ(choice.Field("cloud_index_id"), "9");
    EXPECT_EQ(choice.Field("user_choose"), "use_cloud");
    // The push holds levels 1 to 3 with the scores just copied from the cloud, and no level 4.
    EXPECT_EQ(Last("PushLevelToSynch")->Field("json_levels"),
              R"([ {"Level":"1", "Score":"100"}, {"Level":"2", "Score":"200"}, )"
              R"({"Level":"3", "Score":"300"} ])");
    EXPECT_EQ(me().arrSynchMark[2], 1);
    // The notice comes from the "5011.1" that answered the choice, after the conflict that the
    // link raised.
    EXPECT_EQ(events, (std::vector<std::string>{"conflict", "notice"}));

    // Keeping the device's progress changes nothing on it.
    Answering("UserChooseDataToUpdateFb", {200, R"({"code":"5011.0"})"});
    client().SVF_UserChooseDataToUpdateFb_KeepLocal();
    Settle();
    // Without the cloud's progress to take over, the report leaves out level, star, coin and
    // boosters.
    EXPECT_THAT(
        Last("UserChooseDataToUpdateFb")->Names(),
        ElementsAre("keycode", "local_index_id", "cloud_index_id", "id_fb", "name", "user_choose"));
    EXPECT_EQ(me().LevelScore(3), 300);
}

TEST_F(FacebookLinkTest, FriendsRankingsAndTheProfile) {
    std::vector<std::string> said;
    ServerGameController& account = client();
    account.onFriendRequestAnswered.Connect(account,
                                            [&said](std::string text) { said.push_back(text); });
    // The result is matched without its surrounding spaces, so " OK " counts as OK. A null message
    // stands for silence: an unknown or absent result tells the player nothing.
    const std::pair<const char*, const char*> replies[]{
        {R"({"result":" OK ","name":"Bo"})", "A request sent to Bo"},
        {R"({"result":"EXIST"})", "The user was in list Request or Friend"},
        {R"({"result":"NO_EXIST"})", "The user not exit, Please check ID again!"},
        {R"({"result":"ERROR"})", "Have error when add, Please try again later"},
        {R"({"result":"MAYBE"})", nullptr},
        {R"({})", nullptr},
    };
    for (const auto& [body, message] : replies) {
        said.clear();
        Answering("SendRequestFriendByID", {200, body});
        account.SVF_SendRequestFriendByID(88);
        Settle();
        EXPECT_EQ(said, message ? std::vector<std::string>{message} : std::vector<std::string>{})
            << body;
    }
    // The whole body is compared, which fixes the order and the encoding of the fields as well as
    // their values.
    EXPECT_EQ(Last("SendRequestFriendByID")->body,
              "keycode=Y29tLmV4YW1wbGUuc3VnYXJ2YW5l&index_id=5&friend_index_id=88");

    // Two chosen players go out in one request, and the reply is the lists anew.
    model().pList_UserRecommend = {PlayerBasicInfor{.iIndex_Id = 31},
                                   PlayerBasicInfor{.iIndex_Id = 32}};
    // Taking a player off the recommended list is what chooses them for the next request, here as
    // "31,32".
    model().RemoveUserFromListRecommend(31);
    model().RemoveUserFromListRecommend(32);
    Answering(
        "SendRequestFriendFromListIDAndReload",
        {200, R"({"ListUserRecommend":[{"index_id":40}],"ListUserWaitForAcceptFriends":[]})"});
    account.SVF_SendRequestFriendFromListAndReload();
    Settle();
    EXPECT_EQ(Last("SendRequestFriendFromListIDAndReload")->Field("list_friend_index_id"), "31,32");
    // The chosen players are cleared once sent; otherwise the second call below would send them
    // again.
    EXPECT_THAT(model().pList_UserAddFriends, IsEmpty());
    ASSERT_EQ(model().pList_UserRecommend.size(), 1u);
    // The reply gives player 40 no Facebook id, which reads as an empty string.
    EXPECT_EQ(model().pList_UserRecommend[0].strId_Fb, "");
    Forget();
    account.SVF_SendRequestFriendFromListAndReload();  // nobody chosen: nothing to send
    Settle();
    EXPECT_THAT(Sent(), IsEmpty());

    // Only a failed exchange fails a ranking; a body that is no list fills nothing.
    int loaded = 0, failed = 0;
    // The three replies are a proper list, a JSON array where an object is expected, and an error
    // status with a readable body. The first two call the success callback and the third the
    // failure one, hence 2 and 1.
    const Answer tops[]{{200, R"({"ListUserTopStar_Week":[{"index_id":2}],"UserStarRank_Week":7})"},
                        {200, "[1,2]"},
                        {500, R"({"UserStarRank_Week":1})"}};
    for (const Answer& answer : tops) {
        Answering("GetTop10Week", answer);
        account.SVF_GetTop10WeekFromServer([&loaded] { ++loaded; }, [&failed] { ++failed; });
        Settle();
    }
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(failed, 1);
    // The rank is still that of the first reply: the array has none, and the 1 in the failed reply
    // is not taken.
    EXPECT_EQ(model().m_iUserStarRank_Week, 7);
    // The list from the first reply also outlives the other two; had it been emptied, `at` would
    // throw.
    EXPECT_EQ(model().pList_UserTop10Star_Week.at(0).strId_Fb, "");

    // The profile goes out only when it changed, and once.
    Forget();
    Answering("UpdateUserInfor", {200, "5011"});
    // The flag is not yet set, so this call sends nothing. Of the two calls after it is set, the
    // first sends and the second finds nothing left to send, which leaves one request from three
    // calls.
    account.SVF_UpdateUserInfor_NameAndIcon();
    account.isUpdateUserInfor = true;
    me().strName = "Zoë";
    account.SVF_UpdateUserInfor_NameAndIcon();
    account.SVF_UpdateUserInfor_NameAndIcon();
    Settle();
    ASSERT_THAT(Endpoints(), ElementsAre("UpdateUserInfor"));
    // The name goes out as percent-encoded UTF-8, where "ë" is the two bytes C3 AB.
    EXPECT_EQ(Sent()[0].body,
              "keycode=Y29tLmV4YW1wbGUuc3VnYXJ2YW5l&index_id=5&name=Zo%C3%AB&index_icon=12");
    EXPECT_FALSE(account.isUpdateUserInfor);
}

}  // namespace
}  // namespace sugarvane
