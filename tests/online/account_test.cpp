// The account client against a server of the test's own: what it sends, and what each reply does.
#include "online/account_fixture.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "online/reply_text.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The package is 21 bytes, a multiple of three, so its base64 text is 28 characters with no
// padding. That is why the keycode test can use this constant for both its base64 and its keycode
// column.
constexpr const char* kKeycode = "Y29tLmV4YW1wbGUuc3VnYXJ2YW5l";  // "com.example.sugarvane"

// The numbers come as quoted text, as several replies here do, so the client has to read "41" as
// well as 41. The "Level" values count from zero here, unlike in the texts the client itself
// sends.
constexpr const char* kAccount =
    R"({"index_id":"41","id_fb":"1111111111","name":"Ann","level":"700","star":"90","coin":"310",)"
    R"("index_icon":"3","booster_value":"1v2v3v4v5v6v7v8",)"
    R"("json_levels":[{"Level":"0","Score":"1500"},{"Level":"4","Score":"800"}]})";

// The two requests form a chain: the index_id in the first reply is what the second request is
// sent with. The test then follows the reply into the record, the preferences and the save.
TEST_F(AccountTest, AFirstRunOnlineRestoresTheAccountOfTheDevice) {
    Answering("CreateUser", {200, kAccount});
    Answering("GetUserInforFromServer", {200, "{}"});
    Start();

    // An ASSERT, since the lines below index into Sent() and need both entries to exist.
    ASSERT_THAT(Endpoints(), ElementsAre("CreateUser", "GetUserInforFromServer"));
    const Received create = Sent()[0];
    // With nothing won yet the create names just the package and the device. Once there is
    // progress it also carries level_active and json_levels, as the backlog test below shows.
    EXPECT_THAT(create.Names(), ElementsAre("keycode", "imei_id"));
    EXPECT_EQ(create.Field("keycode"), kKeycode);
    EXPECT_EQ(create.Field("imei_id"), me().strImei_Id);
    EXPECT_EQ(Sent()[1].body, std::string("keycode=") + kKeycode + "&index_id=41");

    EXPECT_EQ(me().iIndex_Id, 41);
    EXPECT_TRUE(me().bIsCreateOnServer);
    EXPECT_EQ(me().strName, "Ann");
    EXPECT_EQ(me().iLevelActive, 700);
    EXPECT_EQ(me().iCoin, 310);
    EXPECT_EQ(me().get_stringBoosterCurrentValue(), "1v2v3v4v5v6v7v8");
    // "Level" is the slot: level 1 and level 5.
    EXPECT_EQ(me().LevelScore(1), 1500);
    EXPECT_EQ(me().LevelScore(5), 800);
    // Marks are indexed by level minus one, so level 5 sits at 4. A mark of 1 says the server
    // holds this score, which keeps it out of the next backlog push.
    EXPECT_EQ(me().arrSynchMark[4], 1);
    // The map opens on the newest level, in its own world.
    EXPECT_EQ(world().preferences().GetInt(Configure::kLastClickLevelKey), 701);
    EXPECT_EQ(world().preferences().GetString(Configure::kLastWorldKey), Configure::WORLD_2);

    // It was saved: the next run, offline, has it all.
    Start(/*online=*/false);
    EXPECT_EQ(me().iIndex_Id, 41);
    EXPECT_EQ(me().LevelScore(5), 800);
    // The log covers both runs, so neither the restore nor the load from the save may complain.
    EXPECT_THAT(log.complaints, IsEmpty());
}

// ParseReply has to turn down a body by its depth before anything walks through it, while moderate
// nesting passes through unchanged.
TEST(ReplyTextTest, AReplyNestedDeeperThanTheServersIsNone) {
    // A million levels would use up the stack wherever the reply is copied or printed.
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    const std::string nested = std::string(30, '[') + "\"5011.1\"" + std::string(30, ']');
    // The too-deep text is tried as the whole body and as the value of a field. Both read as null,
    // as if no code had been given. The third body has 30 arrays inside one object, 31 levels in
    // all, and its code must come back character for character.
    const std::pair<std::string, std::string> cases[]{
        {deep, "null"},
        {R"({"code":)" + deep + "}", "null"},
        {R"({"code":)" + nested + "}", nested},
    };
    for (const auto& [body, code] : cases) {
        // The cut to 40 characters keeps a failure message from printing two million brackets.
        EXPECT_EQ(CodeText(ParseReply(body)), code) << body.substr(0, 40);
    }
}

// A reply counts as an account only with a good status, a body that parses to an object and an
// index_id that is a positive number within range. If one of these fails, the whole reply is
// dropped, with its level too.
TEST_F(AccountTest, ACreateReplyThatHoldsNoAccountChangesNothing) {
    // The bad ids come with a level of 2000, so a client that skipped the id but kept the rest
    // would show up in iLevelActive. 99999999999 does not fit in 32 bits, "404" is valid JSON but
    // no object, and the 500 case has a perfect body that must still be ignored because of its
    // status.
    const Answer hostile[]{
        {200, "{}"},
        {200, R"({"error":"database down"})"},
        {200, "<html><form>Sign in to the hotel's network</form></html>"},
        {200, R"({"index_id":0,"level":"2000"})"},
        {200, R"({"index_id":"abc","level":"2000"})"},
        {200, R"({"index_id":-5,"level":"2000"})"},
        {200, R"({"index_id":99999999999,"level":"2000"})"},
        {200, R"({"index_id":"41","level":)"},  // cut short
        {200, "404"},
        {500, kAccount},
        {200, ""},
    };
    for (const Answer& answer : hostile) {
        SCOPED_TRACE(answer.body);
        // Each case has to be a first run. A save left behind by one case would change what the
        // next one sends.
        std::filesystem::remove_all(folder.path() / "sugarvane");
        // Drops the requests recorded so far, so that Endpoints() below speaks of this case alone.
        Forget();
        Answering("CreateUser", answer);
        Start();
        // No GetUserInforFromServer follows, because that request needs an index_id and none was
        // accepted.
        EXPECT_THAT(Endpoints(), ElementsAre("CreateUser"));
        EXPECT_FALSE(me().bIsCreateOnServer);
        EXPECT_EQ(me().iIndex_Id, 0);
        EXPECT_EQ(me().iLevelActive, 0);
        // Nothing was written, so the next start asks in the same way.
        EXPECT_FALSE(me().HasSavedProgress());
    }
}

// The reply is merged field by field: the index_id is taken over, while level, coins and scores
// keep the better local value.
TEST_F(AccountTest, ALateCreateReplyLowersNothingThatWasWonMeanwhile) {
    Answering("CreateUser", {200, R"({"index_id":7,"level":0,"coin":0,)"
                                  R"("json_levels":[{"Level":0,"Score":100}]})"});
    // The game is built by hand here because the test has to act between the sending of the
    // request and the arrival of its reply. Step() begins the run and Settle() lets the reply in.
    game.emplace(catalog, Options{.dataDir = folder.path(), .server = serving.Url()});
    game->Step();
    // The first level is won while the reply is on its way.
    GameData::instance->SaveLevelStatistics(1, 900, 2);
    GameData::instance->SavePlayerCoin(40);
    Settle();

    // Level 1 beats the reply's 0, 40 coins beat 0 and a score of 900 beats 100, yet the id is
    // still adopted.
    EXPECT_EQ(me().iIndex_Id, 7);
    EXPECT_EQ(me().iLevelActive, 1);
    EXPECT_EQ(me().iCoin, 40);
    EXPECT_EQ(me().LevelScore(1), 900);
    // The server has the lower score, so the better one is still to be pushed.
    EXPECT_EQ(me().arrSynchMark[0], 0);
}

// The link cannot be sent when the login happens, as there is no index_id yet. It has to wait for
// the create reply and then go out with the new id.
TEST_F(AccountTest, AFacebookLoginWhileTheAccountIsMadeReachesTheNewAccount) {
    // This id_fb is the one an unlinked record carries, as the saved copy in a later test shows.
    // Taking it over would undo the login made meanwhile.
    Answering("CreateUser", {200, R"({"index_id":"41","id_fb":"1111111111"})"});
    Answering("GetUserInforFromServer", {200, "{}"});
    game.emplace(catalog, Options{.dataDir = folder.path(), .server = serving.Url()});
    game->Step();
    // Set after the request has left and before its reply is handled, so the local id must win
    // over the one in the reply.
    me().set_strId_Fb("777");
    Settle();
    EXPECT_TRUE(me().bIsLoginFacebook);
    EXPECT_EQ(me().strId_Fb(), "777");
    const std::optional<Received> link = Last("UpdateFacebookInfor");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Field("index_id"), "41");
    EXPECT_EQ(link->Field("id_fb"), "777");
}

// One record is carried through several runs, so the steps build on each other: levels 1 and 2 are
// confirmed by the create, 3 by a backlog push, then 4 and 5 meet replies that come late. Changing
// the order changes which marks each step starts from.
TEST_F(AccountTest, OfflineNothingIsSentAndTheBacklogGoesOutAtTheNextOnlineStart) {
    Start(/*online=*/false);
    GameData::instance->SaveLevelStatistics(1, 1200, 3);
    GameData::instance->SaveLevelStatistics(2, 700, 1);
    EXPECT_THAT(Sent(), IsEmpty());

    // Never created on the server: the create carries the progress.
    Answering("CreateUser", {200, R"({"index_id":12,"level":2,"level_synch_result":"1,2,"})"});
    Answering("GetUserInforFromServer", {200, "{}"});
    Start();
    ASSERT_THAT(Endpoints(), ElementsAre("CreateUser", "GetUserInforFromServer"));
    const Received create = Sent()[0];
    EXPECT_EQ(create.Field("level_active"), "2");
    // In what the client sends, "Level" is the level itself, counted from one. In the json_levels
    // of a create reply it is the slot, counted from zero, so the two forms must not share a
    // reader or writer unadjusted.
    EXPECT_EQ(create.Field("json_levels"),
              R"([ {"Level":"1", "Score":"1200"}, {"Level":"2", "Score":"700"} ])");
    EXPECT_EQ(me().arrSynchMark[0], 1);
    EXPECT_EQ(me().arrSynchMark[1], 1);

    // A result made offline is pushed with the next start, beside the fetch.
    Start(/*online=*/false);
    GameData::instance->SaveLevelStatistics(3, 500, 1);
    // Clears the earlier requests; otherwise the endpoint check below would also see the create
    // and its fetch.
    Forget();
    Answering("PushLevelToSynch", {200, R"({"level_synch_result":"3"})"});
    Start();
    // The push does not wait for the fetch, so either may reach the server first and the order is
    // left open.
    EXPECT_THAT(Endpoints(),
                testing::UnorderedElementsAre("GetUserInforFromServer", "PushLevelToSynch"));
    // The whole body is compared to pin the field order and the escaping: a space becomes %20, not
    // a plus. Level 3 is alone in it, because 1 and 2 already have their marks.
    EXPECT_EQ(
        Last("PushLevelToSynch")->body,
        "keycode=Y29tLmV4YW1wbGUuc3VnYXJ2YW5l&index_id=12&json_levels=%5B%20%7B%22Level%22%3A%"
        "223%22%2C%20%22Score%22%3A%22500%22%7D%20%5D");
    EXPECT_EQ(me().arrSynchMark[2], 1);

    // A better score made while the backlog is on its way waits for a push of its own.
    Start(/*online=*/false);
    GameData::instance->SaveLevelStatistics(4, 300, 1);
    {
        // The server's side reads this map while it answers, so it is changed under the lock.
        const std::scoped_lock lock(mutex);
        answers["PushLevelToSynch"] = [](const Received&) {
            // The delay holds the reply back until the better score below has been saved.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return Answer{200, R"({"level_synch_result":"4"})"};
        };
    }
    game.emplace(catalog, Options{.dataDir = folder.path(), .server = serving.Url()});
    game->Step();
    // The backlog left with 300 for level 4. Its confirmation therefore speaks of 300 and must not
    // mark the 950 that has replaced it, or the better score would never be pushed.
    GameData::instance->SaveLevelStatistics(4, 950, 2);
    Settle();
    EXPECT_EQ(me().LevelScore(4), 950);
    EXPECT_EQ(me().arrSynchMark[3], 0);
    // When its own push is stored first, the late backlog leaves it confirmed.
    Start(/*online=*/false);
    GameData::instance->SaveLevelStatistics(5, 300, 1);
    // A reply of 5011 marks the score as stored, so level 5 gets its mark from its own push, ahead
    // of the delayed backlog reply.
    Answering("PushLevelComplete", {200, "5011"});
    {
        const std::scoped_lock lock(mutex);
        answers["PushLevelToSynch"] = [](const Received&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return Answer{200, R"({"level_synch_result":"4,5"})"};
        };
    }
    game.emplace(catalog, Options{.dataDir = folder.path(), .server = serving.Url()});
    // One step sends the backlog with level 4 at 950 and level 5 at 300. Level 5 then rises to
    // 990, which differs from what the backlog carried.
    game->Step();
    GameData::instance->SaveLevelStatistics(5, 990, 2);
    Settle();
    // The late reply names level 5 for its old 300. A mismatch must leave the mark as it is:
    // clearing it would push 990 a second time.
    EXPECT_EQ(me().arrSynchMark[4], 1);
    // The backlog's own level, unchanged, is confirmed by it.
    EXPECT_EQ(me().arrSynchMark[3], 1);

    // Nothing left to push: only the fetch.
    Forget();
    // Levels 1 to 5 all have their marks by now, so the start finds no backlog.
    Start();
    EXPECT_THAT(Endpoints(), ElementsAre("GetUserInforFromServer"));
}

// Saving a result does not set its mark; the reply does, and it counts only for the score that was
// sent.
TEST_F(AccountTest, ABetterResultIsPushedAtOnceAndMarkedOnlyWhenStored) {
    Answering("CreateUser", {200, R"({"index_id":3})"});
    Answering("GetUserInforFromServer", {200, "{}"});
    Start();
    // Each pair is a reply body and the mark it leaves. An HTTP status of 200 is not enough: 5012
    // and an empty body leave the level at 0, to be pushed again later.
    const std::pair<std::string, int> replies[]{{"5011", 1}, {"5012", 0}, {"", 0}};
    int level = 1;
    for (const auto& [body, mark] : replies) {
        SCOPED_TRACE(body);
        Answering("PushLevelComplete", {200, body});
        // Each reply gets a level of its own, so the score is always a first one and the mark
        // starts at 0.
        GameData::instance->SaveLevelStatistics(level, 1000, 1);
        Settle();
        ASSERT_TRUE(Last("PushLevelComplete")) << testing::PrintToString(Endpoints());
        const Received push = *Last("PushLevelComplete");
        EXPECT_THAT(push.Names(), ElementsAre("keycode", "index_id", "level", "score", "star",
                                              "coin", "level_active", "booster_value"));
        EXPECT_EQ(push.Field("level"), std::to_string(level));
        EXPECT_EQ(push.Field("score"), "1000");
        EXPECT_EQ(me().arrSynchMark[std::size_t(level - 1)], mark);
        ++level;
    }

    // A late "stored" for a score that has been beaten meanwhile leaves the better one waiting.
    {
        const std::scoped_lock lock(mutex);
        answers["PushLevelComplete"] = [](const Received& push) {
            // The push of 2000 is refused at once, while the one of 1000 is accepted 300 ms later.
            // The last word from the server is thus a "stored" that belongs to a beaten score.
            if (push.Field("score") == "2000") return Answer{200, "5012"};
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return Answer{200, "5011"};
        };
    }
    GameData::instance->SaveLevelStatistics(level, 1000, 1);
    GameData::instance->SaveLevelStatistics(level, 2000, 2);
    Settle();
    EXPECT_EQ(me().LevelScore(level), 2000);
    // The loop left level at 4. Its record holds 2000, the late 5011 was for 1000, so the mark
    // stays 0.
    EXPECT_EQ(me().arrSynchMark[std::size_t(level - 1)], 0);
}

// Each field is read on its own: a bad one falls back to a default or a limit and does not cost
// the rest of the entry or the other lists.
TEST_F(AccountTest, TheSocialReplyFillsTheListsWithinBounds) {
    // Huge numbers, wrong types and a score beyond the player's level are all survived.
    std::string friends;
    for (int each = 0; each < 3; ++each) {
        // Level 12 has a usable score, 13 lies beyond the friend's own level, and the last two
        // entries have a level that is no number and a shape that is no object.
        friends += (each ? "," : "") + std::string(R"({"index_id":)") + std::to_string(100 + each) +
                   R"(,"name":"Friend","level":12,"index_icon":99,)"
                   R"("level_score":[{"level":12,"score":"640"},{"level":13,"score":5},)"
                   R"({"level":"x","score":1},"junk"]})";
    }
    std::string recommended;
    // Fifteen are sent, of which ten may be kept. The level is the largest 32-bit int, so adding
    // one to it before limiting it would overflow.
    for (int each = 0; each < 15; ++each) {
        recommended += (each ? "," : "") + std::string(R"({"index_id":)") + std::to_string(each) +
                       R"(,"level":2147483647,"star":-4,"coin":"lots","name":["no"]})";
    }
    Answering("CreateUser", {200, R"({"index_id":3})"});
    Answering(
        "GetUserInforFromServer",
        {200, R"({"ListUserFriends":[)" + friends + R"(],"ListUserRecommend":[)" + recommended +
                  R"(],"ListUserFriends_5RandomActive":[{"index_id":9}],)"
                  R"("ListUserWaitForAcceptFriends":{"not":"a list"},)"
                  R"("ListUserTopLevel":[{"index_id":3,"id_fb":12345}],"UserLevelRank":"4",)"
                  R"("UserStarRank":1e300,"InforUserChange":{"level":-3,"coin":25}})"});
    Start();

    ASSERT_EQ(model().pList_UserFriends.size(), 3u);
    const PlayerBasicInfor& first = model().pList_UserFriends[0];
    // The friend came without an id_fb, which gives the "none" id rather than an empty text. Icon
    // 99 is no known avatar and falls back to the default one.
    EXPECT_EQ(first.strId_Fb, FB_ID_NONE);
    EXPECT_EQ(first.iIndex_Icon, kDefaultAvatar);
    EXPECT_TRUE(first.spriteAvata);
    // The slots run from 0 to the friend's level, so level 12 makes 13 of them. The score is
    // stored at the level itself, and the entry for 13 has no place.
    ASSERT_EQ(first.arrLevelScore.size(), 13u);
    EXPECT_EQ(first.arrLevelScore[12], 640);
    EXPECT_THAT(model().pList_UserFriends_5RandomActive, IsEmpty());  // there are friends

    ASSERT_EQ(model().pList_UserRecommend.size(), 10u);
    const PlayerBasicInfor& stranger = model().pList_UserRecommend[0];
    // The huge level is cut to the limit, the negative star and the worded coin become 0, and a
    // name that is a list becomes empty.
    EXPECT_EQ(stranger.iLevelActive, Configure::MAX_LEVEL);
    EXPECT_EQ(stranger.iStar, 0);
    EXPECT_EQ(stranger.iCoin, 0);
    EXPECT_EQ(stranger.strName, "");
    // An object where a list belongs reads as an empty list.
    EXPECT_THAT(model().pList_UserWaitForAccept, IsEmpty());

    // The id came as a bare number and is kept as text.
    EXPECT_EQ(model().pList_UserTop10Level_Day.at(0).strId_Fb, "12345");
    EXPECT_EQ(model().m_iUserLevelRank, 4);
    // 1e300 is a valid JSON number that no int can hold, so it must be checked before it is
    // converted.
    EXPECT_EQ(model().m_iUserStarRank, 0);
    // The server may correct the coins, but takes no level away.
    EXPECT_EQ(me().iCoin, 25);
    EXPECT_EQ(me().iLevelActive, 0);
}

// Unlike in the test above there is no friend list, so the random players are let in.
TEST_F(AccountTest, RandomPlayersComeOnlyWithoutFriendsAndHaveNoScoreWhereNoneIsGiven) {
    Answering("CreateUser", {200, R"({"index_id":3})"});
    Answering("GetUserInforFromServer",
              {200, R"({"ListUserFriends_5RandomActive":[{"index_id":9,"level":"4",)"
                    R"("level_score":[{"level":"2","score":"300"}]}]})"});
    Start();
    ASSERT_EQ(model().pList_UserFriends_5RandomActive.size(), 1u);
    const PlayerBasicInfor& random = model().pList_UserFriends_5RandomActive[0];
    EXPECT_EQ(random.strId_Fb, "");
    // Level 4 makes slots 0 to 4, and -1 stands for "no score given", so that it can be told from
    // a real 0. The entry for level 2 fills slot 2.
    EXPECT_THAT(random.arrLevelScore, ElementsAre(-1, -1, 300, -1, -1));
}

TEST_F(AccountTest, AFriendAddedAloneJoinsTheFriendsWithTheScoresOfItsOwnLevels) {
    Start(/*online=*/false);
    // One friend is there already, so the test sees that adding appends and does not replace the
    // list.
    model().pList_UserFriends = {PlayerBasicInfor{.iIndex_Id = 1}};
    // A reply without DataFriendAdded, or with a list in place of the single object, adds nobody.
    for (const char* reply : {R"({})", R"({"DataFriendAdded":[{"index_id":2}]})"}) {
        model().AddAFriendToList(nlohmann::json::parse(reply));
    }
    model().AddAFriendToList(nlohmann::json::parse(
        R"({"DataFriendAdded":{"index_id":7,"level":12,"level_score":[)"
        R"({"level":12,"score":640},{"level":13,"score":5},{"level":0,"score":3}]}})"));
    ASSERT_EQ(model().pList_UserFriends.size(), 2u);
    const PlayerBasicInfor& added = model().pList_UserFriends[1];
    EXPECT_EQ(added.iIndex_Id, 7);
    EXPECT_EQ(added.strId_Fb, FB_ID_NONE);
    // The same rule as for the friends in the social reply: level 12 gives slots 0 to 12, the
    // score for 13 is dropped and the one for 0 is kept.
    ASSERT_EQ(added.arrLevelScore.size(), 13u);
    EXPECT_EQ(added.arrLevelScore[12], 640);
    EXPECT_EQ(added.arrLevelScore[0], 3);
}

TEST_F(AccountTest, TheLevelTextsBothWays) {
    Start(/*online=*/false);
    // Nothing to push gives no text at all, rather than an empty list, so a caller can tell that
    // no request is needed.
    EXPECT_EQ(model().GET_pMeJsonLevelsNotSynch(), std::nullopt);
    GameData::instance->SaveLevelStatistics(1, 1200, 3);
    GameData::instance->SaveLevelStatistics(4, 70, 1);
    // Level 1 is marked by hand, which leaves level 4 as the sole one with a score the server
    // lacks.
    me().arrSynchMark[0] = 1;
    EXPECT_EQ(model().GET_pMeJsonLevelsNotSynch(), R"([ {"Level":"4", "Score":"70"} ])");

    struct Case {
        const char* text;
        std::vector<int> marked;  ///< Levels 1 to 9.
    };
    // Levels 1 and 4 have scores.
    const Case cases[]{
        {"4,7,", {1, 4}},      {",4,7", {1, 4}}, {"9", {1, 9}}, {"", {1}},
        {"4,x,99999", {1, 4}}, {"3001", {1}},    {"0", {1}},    {"-2,4", {1, 4}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        std::ranges::fill(me().arrSynchMark, 0);
        // Level 1 is marked beforehand and is expected in every result, even for "" and "0": the
        // text adds marks and clears none.
        me().arrSynchMark[0] = 1;
        model().SET_pMeLevelSynchedFromString(each.text);
        std::vector<int> marked;
        for (int level = 1; level <= 9; ++level) {
            if (me().arrSynchMark[std::size_t(level - 1)]) marked.push_back(level);
        }
        EXPECT_THAT(marked, ElementsAreArray(each.marked));
    }
}

TEST_F(AccountTest, TheKeycodeIsTheUnpaddedBase64OfThePackage) {
    Start(/*online=*/false);
    struct Case {
        const char* package;
        const char* base64;
        const char* keycode;
    };
    // Base64 works in groups of three bytes: two left over end in one "=", one left over in two.
    // The keycode drops these signs, and an empty package gives an empty keycode.
    const Case cases[]{
        {"com.example.sugarvane", kKeycode, kKeycode},
        {"ab", "YWI=", "YWI"},
        {"a", "YQ==", "YQ"},
        {"", "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.package);
        EXPECT_EQ(ServerGameController::Base64Encode(each.package), each.base64);
        // The keycode must follow the package as it is now. One worked out once and kept would
        // fail from the second case on.
        Configure::instance->strPackageID_AND = each.package;
        EXPECT_EQ(client().GetKeycode(), each.keycode);
    }
}

TEST_F(AccountTest, TheRequestLogNumbersItsEntries) {
    Answering("CreateUser", {200, R"({"index_id":3})"});
    Answering("GetUserInforFromServer", {200, "{}"});
    Start();
    // Requests and replies share one counter, and each entry ends in a space, the last one too.
    // The create's reply leaves no entry of its own.
    EXPECT_EQ(client().strLogDirect,
              "--->1. CreateUser --->2. GetUserInforFromServer --->3. GetUserInforFromServer-OK ");
}

TEST_F(AccountTest, TheRecordsJsonCopyAndTheFirstVersionsSaveBothWays) {
    Start(/*online=*/false);
    // The quotes in the name must come out escaped, or the copy could not be parsed again.
    me().strName = R"(Ann "the" Baker)";
    GameData::instance->SaveLevelStatistics(2, 640, 2);
    model().SavePlayerInfor2Client_DataMe();
    const std::string copy = world().preferences().GetString(Configure::KEY_JSON_PLAYERINFOR_ME);
    // level_score lists the scores by slot, so the 640 of level 2 stands second. Cutting the copy
    // to 160 characters keeps a failure message short.
    EXPECT_THAT(copy.substr(0, 160),
                testing::StartsWith(R"({"index_id":"0", "id_fb":"1111111111", )"
                                    R"("name":"Ann \"the\" Baker", "level":"1", "star":"2", )"
                                    R"("coin":"0", "index_icon":"12", "level_score":"0,640,0,)"));
    EXPECT_TRUE(copy.ends_with(",0\"}"));

    // Without the first version's mark there is nothing to take over.
    EXPECT_FALSE(client().CheckAndConvertOldJsonDataToXmlData());
    Preferences& preferences = world().preferences();
    preferences.SetString(Configure::KEY_OPEN_APP_FIRST_TIME, "1");
    // The "x" in level_score must keep its place as a 0. If it were skipped, the 300 of level 3
    // would slide to level 2.
    preferences.SetString(
        Configure::KEY_JSON_PLAYERINFOR_ME,
        R"({"index_id":"17","id_fb":"424242","name":"Old","level":"3","star":"7",)"
        R"("coin":"55","index_icon":"4","level_score":"900,x,300"})");
    // Counts come as text or as numbers. Both are read, and boosters the old save does not name
    // become 0.
    preferences.SetString(
        "GAME_DATA_SAVE",
        R"({"row_breaker":"2","begin_bomb_breaker":5,"level_statistics":[)"
        R"({"level_number":1,"level_star":3},{"level_number":3,"level_star":1}]})");
    EXPECT_TRUE(client().CheckAndConvertOldJsonDataToXmlData());
    EXPECT_EQ(me().iIndex_Id, 17);
    // The old save has no such flag; having an index_id of 17 is what tells that the account
    // exists on the server.
    EXPECT_TRUE(me().bIsCreateOnServer);
    EXPECT_EQ(me().strId_Fb(), "424242");
    EXPECT_EQ(me().iCoin, 55);
    EXPECT_EQ(me().get_stringBoosterCurrentValue(), "0v2v0v0v0v0v0v5");
    EXPECT_THAT(std::vector<int>(me().arrLevelScore.begin(), me().arrLevelScore.begin() + 4),
                testing::ElementsAre(900, 0, 300, 0));
    EXPECT_EQ(me().arrStar[0], 3);
    // The old save names no bonus either, yet level 1, with its three stars, ends up with the
    // mark.
    EXPECT_EQ(me().arrBonusMark[0], 1);
    // Both old entries are removed once taken over, so they cannot overwrite later progress on
    // another run.
    EXPECT_FALSE(preferences.HasKey(Configure::KEY_JSON_PLAYERINFOR_ME));
    EXPECT_FALSE(preferences.HasKey("GAME_DATA_SAVE"));
    // It was saved.
    Start(/*online=*/false);
    EXPECT_EQ(me().iIndex_Id, 17);
}

}  // namespace
}  // namespace sugarvane
