/*
 * Starts the server on a free local port and talks to it over HTTP as the game's devices would.
 * Each ServerTest has its own folder with a database, a clock that the test moves and a log kept
 * in memory. Requests go out through Post and Get, or through Ask, which adds the keycode and
 * expects a 200. Most checks read the answers, while Dump reads the database file directly to show
 * that a refused request left it as it was. Accounts get their ids in the order of creation, from
 * 1, so the tests name them outright.
 */
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/score_endpoints.h"
#include "server/server.h"
#include "support/temp_folder.h"

namespace sugarvane::serving {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kKeycode = "Y29tLmV4YW1wbGUuc3VnYXJ2YW5l";
constexpr const char* kScoreKey = "c4k3Cr4mb5";
constexpr std::int64_t kDay = 24 * 60 * 60;

// Takes the fields by value, so a set that is used again stays without a keycode. Params may hold
// a name twice, so the fields passed in should not have a keycode already.
httplib::Params Keyed(httplib::Params fields) {
    fields.emplace("keycode", kKeycode);
    return fields;
}

/// The index_ids of a list of player entries, in its order.
std::vector<std::int64_t> Ids(const json& entries) {
    std::vector<std::int64_t> ids;
    for (const json& entry : entries) ids.push_back(entry["index_id"]);
    return ids;
}

// Starts a server for each test and stops it afterwards. The database lies in a folder of the
// test's own, so accounts count from 1 again. A test may call Stop and Start itself, but only as a
// pair: Stop leaves `server` and `client` null, and the destructor calls Stop once more.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Start(); }
    ~ServerTest() override { Stop(); }

    void Start() {
        ServerSetup setup;
        // The file stays when the server is stopped, so a server started again finds the same
        // data.
        setup.database = folder.path() / "server.sqlite";
        setup.settings = {kKeycode, kScoreKey, "1.0.7", "15"};
        setup.clock = [this] { return now.load(); };
        setup.log = [this](std::string_view line) {
            const std::lock_guard lock(logged);
            log.emplace_back(line);
        };
        server = std::make_unique<Server>(std::move(setup));
        // Port 0 asks for any free port. Bind returns the one it got, which may be another after
        // each Start, so the client is made anew for it.
        port = server->Bind(0);
        running = std::thread([this] { server->Run(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }

    // The order counts: Stop makes Run return, join waits for the thread that still uses the
    // server, and only then is the server destroyed. A thread object that is destroyed or assigned
    // to before its join would end the program.
    void Stop() {
        client.reset();
        server->Stop();
        running.join();
        server.reset();
    }

    // A status of -1 means that no answer came, and the body then holds httplib's name for the
    // error.
    struct Answer {
        int status = 0;
        std::string body;
    };

    /// Each request comes a second after the one before.
    Answer Post(const std::string& file, const httplib::Params& fields) {
        // No two requests made this way share a second, so the order of last activity is definite
        // where a list is sorted by it.
        ++now;
        const httplib::Result result = client->Post("/Lanternfold/" + file, fields);
        if (!result) return {-1, httplib::to_string(result.error())};
        return {result->status, result->body};
    }

    Answer Get(const std::string& path, const httplib::Headers& headers = {}) {
        ++now;
        const httplib::Result result = client->Get(path, headers);
        if (!result) return {-1, httplib::to_string(result.error())};
        return {result->status, result->body};
    }

    /// An account request that has to succeed.
    json Ask(const std::string& file, const httplib::Params& fields) {
        const Answer answer = Post(file, Keyed(fields));
        EXPECT_EQ(answer.status, 200) << file << ": " << answer.body;
        return json::parse(answer.body, nullptr, false);
    }

    /// Every row of every table, to see that a refused request changed nothing.
    std::string Dump() {
        sqlite3* database = nullptr;
        // This is a second connection beside the server's own: it sees what the server has
        // committed, not what a request has left open.
        sqlite3_open((folder.path() / "server.sqlite").c_str(), &database);
        std::string dump;
        const auto row = [](void* text, int columns, char** values, char**) {
            for (int i = 0; i < columns; ++i) {
                *static_cast<std::string*>(text) += values[i] ? values[i] : "NULL";
                *static_cast<std::string*>(text) += '|';
            }
            *static_cast<std::string*>(text) += '\n';
            return 0;
        };
        sqlite3_exec(database,
                     "SELECT * FROM accounts; SELECT * FROM level_scores; SELECT * FROM friends; "
                     "SELECT * FROM friend_requests; SELECT * FROM best_scores;",
                     row, &dump, nullptr);
        sqlite3_close(database);
        return dump;
    }

    TempFolder folder;
    // The test moves the clock while the server may read it from its own threads, hence the
    // atomic.
    std::atomic<std::int64_t> now = 1772366400;  // 2026-03-01 12:00 UTC
    std::mutex logged;
    std::vector<std::string> log;
    std::unique_ptr<Server> server;
    int port = 0;
    std::thread running;
    std::unique_ptr<httplib::Client> client;
};

// This is Base64 without the padding: "a" would be YQ== with it. Three letters fill a group, so
// "abc" comes out the same either way.
TEST(ServerSettingsTest, TheKeycodeIsTheGamesPackageIdInBase64) {
    EXPECT_EQ(Keycode("a"), "YQ");
    EXPECT_EQ(Keycode("ab"), "YWI");
    EXPECT_EQ(Keycode("abc"), "YWJj");
    const ServerSettings shipped = ReadSettings(SOURCE_DIR "/resources/settings.json");
    EXPECT_EQ(shipped.keycode, kKeycode);
    EXPECT_EQ(shipped.scoreKey.size(), 10u);
}

TEST(ServerSettingsTest, TheStoreOffersTheGamesOwnVersionUnlessToldOtherwise) {
    const std::string file = SOURCE_DIR "/resources/settings.json";
    const ServerSettings shipped = ReadSettings(file);
    const std::string own = json::parse(std::ifstream(file))["strAppVersion_AND"];
    EXPECT_EQ(shipped.storeVersion + "-" + shipped.storeVersionCode, own);

    TempFolder folder;
    json settings = json::parse(std::ifstream(file));
    // A storeVersion takes the place of the game's own version, and the spaces around both of its
    // parts are dropped.
    settings["storeVersion"] = " 1.0.7 - 15 ";
    folder.Write("settings.json", settings.dump());
    const ServerSettings told = ReadSettings(folder.path() / "settings.json");
    EXPECT_EQ(told.storeVersion, "1.0.7");
    EXPECT_EQ(told.storeVersionCode, "15");
}

TEST_F(ServerTest, TheMakersListPromotesTheSampleAppsWithPicturesOnTheServer) {
    const Answer version = Get("/GetVersion.php");
    EXPECT_EQ(version.status, 200);
    EXPECT_GT(json::parse(version.body)["version"]["ver"].get<double>(), 2.9);

    // The first request carries the Host that the client fills in itself, the second a text that
    // cannot be a host. Both must get picture addresses that start with this one.
    const std::string here = fmt::format("http://127.0.0.1:{}/promo/", port);
    // A Host header that is no host name does not get into the addresses.
    for (const httplib::Headers& headers : {httplib::Headers{}, {{"Host", "x\"/><b>"}}}) {
        const Answer answer = Get("/GetListApp.php", headers);
        ASSERT_EQ(answer.status, 200);
        const json apps = json::parse(answer.body)["data"];
        ASSERT_EQ(apps.size(), 18u);
        int promoted = 0;
        for (const json& app : apps) {
            for (const char* address : {"icon_url", "ss_url"}) {
                const std::string url = app[address];
                ASSERT_TRUE(url.starts_with(here)) << url;
                // Cuts the address down to its path: "/promo/" has 7 characters, so the cut falls
                // just before it and Get asks for /promo/ and what follows.
                const Answer picture = Get(url.substr(here.size() - 7));
                EXPECT_EQ(picture.status, 200) << url;
                EXPECT_TRUE(picture.body.starts_with("\x89PNG\r\n\x1a\n")) << url;
            }
            promoted += app["ads_power"] == "1" && app["ads_native"] == "1";
        }
        EXPECT_EQ(promoted, 4);
        // The game itself closes the list, and its version and code are those of the settings
        // given in Start.
        EXPECT_EQ(apps.back()["package"], "com.example.sugarvane");
        EXPECT_EQ(apps.back()["version"], "1.0.7");
        EXPECT_EQ(apps.back()["version_code"], "15");
    }
}

// An id that is not on the list gets a fixed text, and none of the pages may hold a script tag
// that came in with the request. The encoded slashes of the last case must not lead to a file. Its
// empty text is found in any body, so there only the status counts.
TEST_F(ServerTest, TheStoreHasAPageForEachListedAppOnly) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"/store/apps/details?id=com.example.jellyjump", 200,
         "com.example.jellyjump in the store (sample page)"},
        {"/store/apps/details?id=com.example.sugarvane", 200,
         "com.example.sugarvane in the store (sample page)"},
        {"/store/apps/details?id=%3Cscript%3Ealert(1)%3C%2Fscript%3E", 404, "no such app"},
        {"/store/apps/details?id=" + std::string(3000, 'x'), 404, "no such app"},
        {"/store/apps/details?id=", 404, "no such app"},
        {"/store/apps/details", 404, "no such app"},
        {"/promo/icon/99.png", 404, "no such picture"},
        {"/promo/icon/..%2F..%2Fsettings.json", 404, ""},
    };
    for (const auto& [path, status, text] : cases) {
        const Answer answer = Get(path);
        EXPECT_EQ(answer.status, status) << path.substr(0, 100);
        EXPECT_THAT(answer.body, testing::HasSubstr(text)) << path.substr(0, 100);
        EXPECT_THAT(answer.body, testing::Not(testing::HasSubstr("<script>")));
    }
    // The ampersand of the input is replaced, but those that the other replacements bring in are
    // left alone.
    EXPECT_EQ(EscapeHtml(R"(<a href="x">&'s)"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;s");
}

// This is one long story on one database: each step relies on those before it, from the order in
// which Ann, Bob and Cid get the ids 1, 2 and 3 to the friendships and the clock. Moving or
// leaving out a step can change the lists expected further on.
TEST_F(ServerTest, TwoDevicesBecomeFriendsAndRank) {
    // Ann's device makes her account, and finds it again.
    json ann = Ask("CreateUser.php", {{"imei_id", "device-ann"}});
    EXPECT_EQ(ann, json::parse(R"({"index_id": 1, "id_fb": "1111111111", "name": "Player_00001",
        "level": 0, "star": 0, "coin": 0, "index_icon": 12,
        "booster_value": "0v0v0v0v0v0v0v0", "json_levels": []})"));
    EXPECT_EQ(Ask("CreateUser.php", {{"imei_id", "device-ann"}})["index_id"], 1);

    // A level's best and the level reached only rise; the rest is as sent.
    const auto push = [this](const char* score, const char* coin, const char* levelActive) {
        const Answer answer =
            Post("PushLevelComplete.php", Keyed({{"index_id", "1"},
                                                 {"level", "1"},
                                                 {"score", score},
                                                 {"star", "3"},
                                                 {"coin", coin},
                                                 {"level_active", levelActive},
                                                 {"booster_value", "1v0v0v0v0v0v0v0"}}));
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "5011");
    };
    // The second push is lower in score and level but higher in coins: 1200 and level 1 stay, and
    // the coins go from 50 to 500.
    push("1200", "50", "1");
    push("900", "500", "0");
    ann = Ask("CreateUser.php", {{"imei_id", "device-ann"}});
    // Levels count from 0 in this list but from 1 in a push, so level 1 is "0" here. Both numbers
    // come as strings.
    EXPECT_EQ(ann["json_levels"], json::parse(R"([{"Level": "0", "Score": "1200"}])"));
    EXPECT_EQ(ann["level"], 1);
    EXPECT_EQ(ann["coin"], 500);

    // Bob's device brings progress, then its backlog, then progress from an older save.
    const auto bobWithProgress = [this](const char* level, const char* star, const char* name,
                                        const char* levels) {
        httplib::Params fields{{"imei_id", "device-bob"},
                               {"id_fb", ""},
                               {"name", name},
                               {"level_active", level},
                               {"star", star},
                               {"coin", "100"},
                               {"index_icon", "4"},
                               {"booster_value", "2v0v0v0v0v0v0v0"}};
        if (levels) fields.emplace("json_levels", levels);
        return Ask("CreateUser.php", fields);
    };
    json bob = bobWithProgress("3", "7", "Bob",
                               R"([ {"Level":"1","Score":"500"}, {"Level":"2","Score":"800"} ])");
    EXPECT_EQ(bob["index_id"], 2);
    EXPECT_EQ(bob["level_synch_result"], "1,2");
    // Level 2 is listed as taken although 300 is below its best of 800, which stays. A score may
    // come as a string or, like that of level 3, as a number.
    EXPECT_EQ(
        Ask("PushLevelToSynch.php",
            {{"index_id", "2"},
             {"json_levels", R"([ {"Level":"2","Score":"300"}, {"Level":"3","Score":1500} ])"}}),
        json::parse(R"({"level_synch_result": "2,3"})"));
    bob = bobWithProgress("2", "5", "Bobby", nullptr);
    EXPECT_EQ(bob, json::parse(R"({"index_id": 2, "id_fb": "1111111111", "name": "Bobby",
        "level": 3, "star": 7, "coin": 100, "index_icon": 4, "booster_value": "2v0v0v0v0v0v0v0",
        "json_levels": [{"Level": "0", "Score": "500"}, {"Level": "1", "Score": "800"},
                        {"Level": "2", "Score": "1500"}],
        "level_synch_result": ""})"));

    // Cid's name is cut before the character that would pass 64 bytes.
    EXPECT_EQ(Ask("CreateUser.php", {{"imei_id", "device-cid"}})["index_id"], 3);
    // The two bytes after the 63 letters are one character, which would end at byte 65. The cut
    // falls before it and takes the z along, so the 63 letters remain.
    const std::string longName = std::string(63, 'x') + "\xC3\xA9z";
    EXPECT_EQ(Post("UpdateUserInfor.php",
                   Keyed({{"index_id", "3"}, {"name", longName}, {"index_icon", "5"}}))
                  .body,
              "5011");
    // An update may bring level and stars alone, without name and icon. The 3 stars put Cid level
    // with Ann in the ranking by stars below.
    EXPECT_EQ(
        Post("UpdateUserInfor.php", Keyed({{"index_id", "3"}, {"level", "0"}, {"star", "3"}})).body,
        "5011");

    // Ann has no friends yet: the others are recommended, the latest active first.
    json social = Ask("GetUserInforFromServer.php", {{"index_id", "1"}});
    // Cid's update came after Bob's last request, so 3 stands before 2. Ann herself is not listed.
    EXPECT_THAT(Ids(social["ListUserRecommend"]), ElementsAre(3, 2));
    EXPECT_EQ(social["ListUserRecommend"][0]["name"], std::string(63, 'x'));
    EXPECT_THAT(social["ListUserFriends"], IsEmpty());
    EXPECT_THAT(Ids(social["ListUserFriends_5RandomActive"]), UnorderedElementsAre(2, 3));
    EXPECT_THAT(social["ListUserWaitForAcceptFriends"], IsEmpty());
    // By level Bob has 3, Ann 1 and Cid 0; by coins Ann has 500, Bob 100 and Cid none. The ranks
    // further down are those of the account that asks.
    EXPECT_THAT(Ids(social["ListUserTopLevel"]), ElementsAre(2, 1, 3));
    EXPECT_THAT(Ids(social["ListUserTopStar"]), ElementsAre(2, 1, 3));  // a tie by index_id
    EXPECT_THAT(Ids(social["ListUserTopCoin"]), ElementsAre(1, 2, 3));
    EXPECT_EQ(social["UserLevelRank"], 2);
    EXPECT_EQ(social["UserStarRank"], 2);
    EXPECT_EQ(social["UserCoinRank"], 1);

    // Ann asks Bob from the list (herself and no one are skipped), and Cid by id.
    json reload = Ask("SendRequestFriendFromListIDAndReload.php",
                      {{"index_id", "1"}, {"list_friend_index_id", "2,1,99"}});
    // Bob has a request pending now, so he is no longer recommended. The waiting list shows
    // requests received, not those sent, and so it is empty for Ann.
    EXPECT_THAT(Ids(reload["ListUserRecommend"]), ElementsAre(3));
    EXPECT_THAT(reload["ListUserWaitForAcceptFriends"], IsEmpty());
    const json exists = {{"result", "EXIST"}}, unknown = {{"result", "NO_EXIST"}};
    // The order matters: Ann's request to Cid is new the first time and gives EXIST after that.
    // Cid asking Ann gives EXIST as well, since an open request counts in both directions. Asking
    // oneself gives NO_EXIST, like an unknown id.
    const struct {
        const char* from;
        const char* to;
        json result;
    } requests[] = {
        {"1", "2", exists},  {"1", "99", unknown},
        {"1", "1", unknown}, {"1", "3", {{"result", "OK"}, {"name", std::string(63, 'x')}}},
        {"1", "3", exists},  {"3", "1", exists}};
    for (const auto& request : requests) {
        EXPECT_EQ(Ask("SendRequestFriendByID.php",
                      {{"index_id", request.from}, {"friend_index_id", request.to}}),
                  request.result)
            << request.from << " asks " << request.to;
    }

    // Bob sees Ann's request, and accepts it once.
    social = Ask("GetUserInforFromServer.php", {{"index_id", "2"}});
    EXPECT_THAT(Ids(social["ListUserWaitForAcceptFriends"]), ElementsAre(1));
    EXPECT_THAT(Ids(social["ListUserRecommend"]), ElementsAre(3));
    // The answer holds just the friend accepted now. Levels count from 1 here and scores are
    // numbers, unlike in the list from CreateUser.
    const json accepted =
        Ask("SendAcceptFriendFromID.php", {{"index_id", "2"}, {"friend_index_id", "1"}});
    EXPECT_THAT(Ids(accepted["ListUserFriends"]), ElementsAre(1));
    EXPECT_EQ(accepted["ListUserFriends"][0]["level_score"],
              json::parse(R"([{"level": 1, "score": 1200}])"));
    // Ann's request has been used up and Cid never asked Bob, so both calls succeed without a new
    // friend.
    for (const char* asker : {"1", "3"}) {
        EXPECT_EQ(
            Ask("SendAcceptFriendFromID.php", {{"index_id", "2"}, {"friend_index_id", asker}}),
            json::parse(R"({"ListUserFriends": []})"));
    }

    // Friends see each other's scores, and are no longer recommended.
    social = Ask("GetUserInforFromServer.php", {{"index_id", "2"}});
    EXPECT_THAT(Ids(social["ListUserFriends"]), ElementsAre(1));
    EXPECT_FALSE(social.contains("ListUserFriends_5RandomActive"));
    EXPECT_THAT(social["ListUserWaitForAcceptFriends"], IsEmpty());
    EXPECT_THAT(Ids(social["ListUserRecommend"]), ElementsAre(3));
    social = Ask("GetUserInforFromServer.php", {{"index_id", "1"}});
    EXPECT_THAT(Ids(social["ListUserFriends"]), ElementsAre(2));
    EXPECT_EQ(social["ListUserFriends"][0]["level_score"].size(), 3u);
    // Nobody is left to recommend to Ann: Bob is her friend, and her request to Cid is still open.
    EXPECT_THAT(social["ListUserRecommend"], IsEmpty());
    social = Ask("GetUserInforFromServer.php", {{"index_id", "3"}});
    EXPECT_THAT(Ids(social["ListUserWaitForAcceptFriends"]), ElementsAre(1));
    EXPECT_THAT(Ids(social["ListUserRecommend"]), ElementsAre(2));

    // Two days on, the day's rankings hold Bob alone, and the week's all three.
    now += 2 * kDay;
    // Asking counts as activity, so this request puts Bob in the day's lists, where he is first by
    // coins for want of others.
    social = Ask("GetUserInforFromServer.php", {{"index_id", "2"}});
    EXPECT_THAT(Ids(social["ListUserTopLevel"]), ElementsAre(2));
    EXPECT_EQ(social["UserCoinRank"], 1);
    json tops = Ask("GetTop10Week.php", {{"index_id", "2"}});
    EXPECT_THAT(Ids(tops["ListUserTopLevel_Week"]), ElementsAre(2, 1, 3));
    EXPECT_THAT(Ids(tops["ListUserTopCoin_Week"]), ElementsAre(1, 2, 3));
    EXPECT_EQ(tops["UserLevelRank_Week"], 1);
    EXPECT_EQ(tops["UserCoinRank_Week"], 2);

    // Six more days, and Cid has left the week's rankings, though not all time's.
    now += 6 * kDay;
    // Bob was last active six days ago and stays, while Cid, last active eight days ago, drops
    // out. Ann is in the list again through this very request.
    tops = Ask("GetTop10Week.php", {{"index_id", "1"}});
    EXPECT_THAT(Ids(tops["ListUserTopLevel_Week"]), ElementsAre(2, 1));
    EXPECT_THAT(Ids(tops["ListUserTopStar_Week"]), ElementsAre(2, 1));
    EXPECT_THAT(Ids(tops["ListUserTopCoin_Week"]), ElementsAre(1, 2));
    EXPECT_EQ(tops["UserStarRank_Week"], 2);
    tops = Ask("GetTop10AllTime.php", {{"index_id", "1"}});
    EXPECT_THAT(Ids(tops["ListUserTopStar_AllTime"]), ElementsAre(2, 1, 3));
    EXPECT_EQ(tops["UserLevelRank_AllTime"], 2);
    EXPECT_EQ(tops["UserCoinRank_AllTime"], 1);

    // All of it outlives the server.
    Stop();
    Start();
    EXPECT_EQ(Ask("CreateUser.php", {{"imei_id", "device-ann"}}), ann);
    EXPECT_THAT(Ids(Ask("GetUserInforFromServer.php", {{"index_id", "2"}})["ListUserFriends"]),
                ElementsAre(1));
}

TEST_F(ServerTest, AFacebookAccountFollowsTheProgress) {
    Ask("CreateUser.php", {{"imei_id", "device-ann"}});
    Ask("CreateUser.php", {{"imei_id", "device-bob"}});
    const auto link = [this](const char* index, const char* idFb) {
        return Ask("UpdateFacebookInfor.php",
                   {{"index_id", index}, {"imei_id", "device"}, {"id_fb", idFb}, {"name", "Ann"}});
    };
    const auto holder = [this](const char* device) {
        // Creating again for a known device finds its account, here to see which id it holds. An
        // account without a Facebook id shows 1111111111.
        return Ask("CreateUser.php", {{"imei_id", device}})["id_fb"];
    };
    // A link is answered with 5011.1. Sending 1111111111 takes the id off the account and is
    // answered with 5011.0.
    const json added = json::parse(R"({"code": "5011.1"})");
    const json removed = json::parse(R"({"code": "5011.0"})");

    // An id moves freely between accounts without progress.
    EXPECT_EQ(link("1", "fb-ann"), added);
    EXPECT_EQ(holder("device-ann"), "fb-ann");
    // Neither account has progress yet, so the id leaves Ann for Bob without a question.
    EXPECT_EQ(link("2", "fb-ann"), added);
    EXPECT_EQ(holder("device-ann"), "1111111111");
    EXPECT_EQ(link("2", "1111111111"), removed);
    EXPECT_EQ(holder("device-bob"), "1111111111");

    // Once Ann has progress, Bob is shown it instead.
    EXPECT_EQ(link("1", "fb-ann"), added);
    Post("PushLevelComplete.php", Keyed({{"index_id", "1"},
                                         {"level", "1"},
                                         {"score", "1000"},
                                         {"star", "2"},
                                         {"coin", "10"},
                                         {"level_active", "1"},
                                         {"booster_value", "1v1v1v1v1v1v1v1"}}));
    // 5011.2 links nothing: it hands over the data of the account that holds the id, for the
    // device to choose from. The checks after it show that both accounts keep the ids they had.
    EXPECT_EQ(link("2", "fb-ann"), json::parse(R"({"code": "5011.2", "server_data": {
        "index_id": 1, "id_fb": "fb-ann", "name": "Ann", "level": 1, "star": 2, "coin": 10,
        "index_icon": 12, "booster_value": "1v1v1v1v1v1v1v1",
        "level_score": [{"level": 1, "score": 1000}]}})"));
    EXPECT_EQ(holder("device-ann"), "fb-ann");
    EXPECT_EQ(holder("device-bob"), "1111111111");

    // Bob takes the cloud's progress, and with it the id.
    EXPECT_EQ(Ask("UserChooseDataToUpdateFb.php", {{"local_index_id", "2"},
                                                   {"cloud_index_id", "1"},
                                                   {"id_fb", "fb-ann"},
                                                   {"name", "Ann"},
                                                   {"level_active", "1"},
                                                   {"star", "2"},
                                                   {"coin", "10"},
                                                   {"booster_value", "1v1v1v1v1v1v1v1"},
                                                   {"user_choose", "use_cloud"}}),
              added);
    const json bob = Ask("CreateUser.php", {{"imei_id", "device-bob"}});
    EXPECT_EQ(bob["id_fb"], "fb-ann");
    EXPECT_EQ(bob["level"], 1);
    // The choice sends no level scores, so this one was copied from Ann's account.
    EXPECT_EQ(bob["json_levels"], json::parse(R"([{"Level": "0", "Score": "1000"}])"));
    EXPECT_EQ(holder("device-ann"), "1111111111");

    // Ann's device then keeps its own progress, and takes the id back.
    EXPECT_EQ(link("1", "fb-ann")["server_data"]["index_id"], 2);
    // Keeping the local progress needs none of the progress fields. The id moves, and Bob's level
    // stays as it is.
    EXPECT_EQ(Ask("UserChooseDataToUpdateFb.php", {{"local_index_id", "1"},
                                                   {"cloud_index_id", "2"},
                                                   {"id_fb", "fb-ann"},
                                                   {"name", "Ann"},
                                                   {"user_choose", "keep_local"}}),
              removed);
    EXPECT_EQ(holder("device-ann"), "fb-ann");
    EXPECT_EQ(Ask("CreateUser.php", {{"imei_id", "device-bob"}})["level"], 1);

    // A new device that names the id does not take it from an account with progress.
    const json cid = Ask("CreateUser.php", {{"imei_id", "device-cid"},
                                            {"id_fb", "fb-ann"},
                                            {"name", "Cid"},
                                            {"level_active", "0"},
                                            {"star", "0"},
                                            {"coin", "0"},
                                            {"index_icon", "1"},
                                            {"booster_value", "0v0v0v0v0v0v0v0"}});
    EXPECT_EQ(cid["id_fb"], "1111111111");
    EXPECT_EQ(holder("device-ann"), "fb-ann");
}

TEST_F(ServerTest, TheScoreServerKeepsEachBestForAGoodHash) {
    const auto add = [this](const char* id, const char* score, const char* star,
                            std::string hash = "") {
        // The hash is made of id, level, score and key, in this order and with nothing between
        // them. A hash passed in takes its place.
        if (hash.empty()) hash = Md5Hex(std::string(id) + "7" + score + kScoreKey);
        return Get(
            fmt::format("/sugarvane/score/addscore.php?fb_id={}&level=7&score={}&star={}"
                        "&hash={}",
                        id, score, star, hash));
    };
    const auto scores = [this](const char* level, std::string hash = "") {
        if (hash.empty()) hash = Md5Hex(level + std::string(kScoreKey));
        return Get(fmt::format("/sugarvane/score/getscore.php?fb_ids=fb1_fb2_fb3&level={}&hash={}",
                               level, hash));
    };
    // This hash is written out, so the server is also held to a value that Md5Hex did not work out
    // here.
    EXPECT_EQ(add("fb1", "100", "2", "5b44118b38f23e48075bac46d0fcce9c").body, "OK");
    // A lower score changes nothing, even with more stars: the stars go with the best score, so
    // 100 with 2 stays until 150 with 3 comes.
    EXPECT_EQ(add("fb1", "90", "3").body, "OK");
    EXPECT_EQ(add("fb3", "50", "1").body, "OK");
    const std::string before = Dump();
    EXPECT_EQ(add("fb2", "999", "3", Md5Hex("fb27999")).status, 403);
    EXPECT_EQ(scores("7", Md5Hex("7")).status, 403);
    EXPECT_EQ(Dump(), before);
    // Entries are id, score and stars. An id without a score, fb2 here, is left out, and if none
    // has one the answer is empty.
    EXPECT_EQ(scores("7").body, "fb1_100_2 fb3_50_1");
    EXPECT_EQ(scores("8").body, "");
    EXPECT_EQ(add("fb1", "150", "3").body, "OK");
    EXPECT_EQ(scores("7").body, "fb1_150_3 fb3_50_1");

    // The log names the request, never its fields.
    const std::lock_guard lock(logged);
    // The path goes into the log without its query. The lock is held until the test body ends, so
    // no request may follow: the server's call to the log would wait for it.
    EXPECT_EQ(log.front(), "GET /sugarvane/score/addscore.php 200");
    for (const std::string& line : log) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(kScoreKey)));
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("hash")));
    }
}

TEST_F(ServerTest, ABadRequestIsRefusedAndChangesNothing) {
    Ask("CreateUser.php", {{"imei_id", "device-ann"}});
    Ask("CreateUser.php", {{"imei_id", "device-bob"}});
    Ask("UpdateFacebookInfor.php",
        {{"index_id", "1"}, {"imei_id", "device-ann"}, {"id_fb", "fb-ann"}, {"name", "Ann"}});
    // This push would be taken as it stands, so the one changed field explains each refusal.
    const httplib::Params push{{"index_id", "1"},    {"level", "1"}, {"score", "10"},
                               {"star", "1"},        {"coin", "1"},  {"level_active", "1"},
                               {"booster_value", ""}};
    // The push with one field changed, or left out when the value is empty.
    const auto pushWith = [&push](const char* name, const std::string& value) {
        httplib::Params fields = Keyed(push);
        fields.erase(name);
        if (!value.empty()) fields.emplace(name, value);
        return fields;
    };
    const auto synch = [](std::string levels) {
        return Keyed({{"index_id", "1"}, {"json_levels", levels}});
    };
    // Bob's choice, for Ann's Facebook id.
    const auto choose = [](const char* cloud, const char* choice) {
        return Keyed({{"local_index_id", "2"},
                      {"cloud_index_id", cloud},
                      {"id_fb", "fb-ann"},
                      {"name", "Bob"},
                      {"user_choose", choice}});
    };
    std::string manyLevels = "[";
    // All of these entries name level 1, which is fine by itself, so it is their number that gets
    // refused. The last comma then turns into the closing bracket.
    for (int i = 0; i < 3001; ++i) manyLevels += R"({"Level":"1","Score":"1"},)";
    manyLevels.back() = ']';
    std::string manyIds = "2";
    for (int i = 0; i < 100; ++i) manyIds += ",2";
    // The status tells the reason: 403 for the keycode, 400 for fields that are missing, malformed
    // or out of range, 404 for an unknown account or endpoint, 409 for an id that belongs
    // elsewhere and 413 for too large a body. 2147483648 is one more than a signed 32-bit number
    // holds. The list whose second level has no score also shows that its good first level is not
    // kept.
    const struct {
        const char* what;
        std::string file;
        httplib::Params fields;
        int status;
    } cases[] = {
        {"no keycode", "GetUserInforFromServer.php", {{"index_id", "1"}}, 403},
        {"an empty keycode",
         "GetUserInforFromServer.php",
         {{"keycode", ""}, {"index_id", "1"}},
         403},
        {"another keycode",
         "GetUserInforFromServer.php",
         {{"keycode", "Y29tLmV4YW1wbGU"}, {"index_id", "1"}},
         403},
        {"no index_id", "GetUserInforFromServer.php", Keyed({}), 400},
        {"a word for an index_id", "GetTop10Week.php", Keyed({{"index_id", "one"}}), 400},
        {"a number and more", "GetTop10Week.php", Keyed({{"index_id", "1 "}}), 400},
        {"an index_id of 0", "GetTop10Week.php", Keyed({{"index_id", "0"}}), 400},
        {"an unknown index_id", "GetTop10AllTime.php", Keyed({{"index_id", "99"}}), 404},
        {"an index_id past 2^31", "GetTop10Week.php", Keyed({{"index_id", "2147483648"}}), 400},
        {"a huge index_id", "GetTop10Week.php", Keyed({{"index_id", "99999999999999999999999"}}),
         400},
        {"no coin", "PushLevelComplete.php", pushWith("coin", ""), 400},
        {"too many coins", "PushLevelComplete.php", pushWith("coin", "1000000001"), 400},
        {"a negative score", "PushLevelComplete.php", pushWith("score", "-1"), 400},
        {"level 3001", "PushLevelComplete.php", pushWith("level", "3001"), 400},
        {"booster counts past 64 bytes", "PushLevelComplete.php",
         pushWith("booster_value", std::string(65, '1')), 400},
        {"json_levels that are no JSON", "PushLevelToSynch.php", synch("[{\"Level\":"), 400},
        {"json_levels that are no list", "PushLevelToSynch.php",
         synch(R"({"Level":"4","Score":"1"})"), 400},
        {"a level without a score", "PushLevelToSynch.php",
         synch(R"([{"Level":"4","Score":"1"},{"Level":"5"}])"), 400},
        {"level 0", "PushLevelToSynch.php", synch(R"([{"Level":"0","Score":"1"}])"), 400},
        {"a score that is no number", "PushLevelToSynch.php",
         synch(R"([{"Level":"4","Score":"lots"}])"), 400},
        {"3001 levels", "PushLevelToSynch.php", synch(manyLevels), 400},
        {"a create with half of the progress", "CreateUser.php",
         Keyed({{"imei_id", "device-new"}, {"name", "Dan"}}), 400},
        {"a create without a device", "CreateUser.php", Keyed({{"imei_id", ""}}), 400},
        {"an icon past 20", "UpdateUserInfor.php",
         Keyed({{"index_id", "1"}, {"name", "Ann"}, {"index_icon", "21"}}), 400},
        {"another device's id", "UpdateUserInfor.php",
         Keyed({{"index_id", "1"},
                {"imei_id", "device-bob"},
                {"id_fb", ""},
                {"name", "Ann"},
                {"level_active", "0"},
                {"star", "0"},
                {"coin", "0"},
                {"index_icon", "1"},
                {"booster_value", ""}}),
         409},
        {"101 ids", "SendRequestFriendFromListIDAndReload.php",
         Keyed({{"index_id", "1"}, {"list_friend_index_id", manyIds}}), 400},
        {"a word among the ids", "SendRequestFriendFromListIDAndReload.php",
         Keyed({{"index_id", "1"}, {"list_friend_index_id", "2,x"}}), 400},
        {"an unknown friend to accept", "SendAcceptFriendFromID.php",
         Keyed({{"index_id", "1"}, {"friend_index_id", "99"}}), 404},
        {"a cloud that does not hold the id", "UserChooseDataToUpdateFb.php",
         choose("2", "keep_local"), 409},
        {"an unknown choice", "UserChooseDataToUpdateFb.php", choose("1", "both"), 400},
        {"a body over 1 MB", "CreateUser.php",
         Keyed({{"imei_id", "device-new"}, {"name", std::string(1 << 20, 'a')}}), 413},
        {"an unknown endpoint", "DeleteUser.php", Keyed({{"index_id", "1"}}), 404},
    };
    for (const auto& refused : cases) {
        // Taken afresh for each case, so that a change is put down to the request that made it.
        const std::string before = Dump();
        const Answer answer = Post(refused.file, refused.fields);
        EXPECT_EQ(answer.status, refused.status) << refused.what << ": " << answer.body;
        EXPECT_FALSE(answer.body.empty()) << refused.what;
        EXPECT_EQ(Dump(), before) << refused.what;
    }

    // The largest backlog is taken.
    std::string allLevels = "[";
    std::string allNumbers;
    for (int level = 1; level <= 3000; ++level) {
        // Doubled braces come out as single ones, so level 2 is sent with the score 20. The
        // numbers are gathered next to it in the form in which the answer should list them.
        allLevels += fmt::format(R"({{"Level": "{}", "Score": "{}"}},)", level, level * 10);
        allNumbers += fmt::format("{}{}", level == 1 ? "" : ",", level);
    }
    allLevels.back() = ']';
    EXPECT_EQ(Ask("PushLevelToSynch.php", {{"index_id", "2"}, {"json_levels", allLevels}}),
              json({{"level_synch_result", allNumbers}}));

    // A failure inside the server undoes the whole request, and this endpoint says so.
    sqlite3* database = nullptr;
    // The trigger is put in from outside while the server runs, and from then on no friend request
    // can be stored.
    sqlite3_open((folder.path() / "server.sqlite").c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TRIGGER broken BEFORE INSERT ON friend_requests "
                 "BEGIN SELECT RAISE(ABORT, 'broken'); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    const std::string before = Dump();
    const Answer failed =
        Post("SendRequestFriendByID.php", Keyed({{"index_id", "1"}, {"friend_index_id", "2"}}));
    // This endpoint tells of the failure in the body, under status 200, while the one for a list
    // of ids answers 500. Neither leaves anything behind.
    EXPECT_EQ(failed.status, 200);
    EXPECT_EQ(json::parse(failed.body), json::parse(R"({"result": "ERROR"})"));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Post("SendRequestFriendFromListIDAndReload.php",
                   Keyed({{"index_id", "1"}, {"list_friend_index_id", "2"}}))
                  .status,
              500);
    EXPECT_EQ(Dump(), before);
}

TEST_F(ServerTest, ManyDevicesAtOnceGetAnAccountEach) {
    std::vector<std::thread> devices;
    std::mutex made;
    std::set<std::int64_t> ids;
    // No more devices than httplib's queue of 5 connections, which would make the others wait
    // a second.
    for (int device = 0; device < 4; ++device) {
        // `device` is copied, as the loop moves on while the thread runs. Each thread has a client
        // of its own and does not go through Post, so the clock stands still.
        devices.emplace_back([&, device] {
            httplib::Client own("127.0.0.1", port);
            for (int account = 0; account < 20; ++account) {
                const auto result =
                    own.Post("/Lanternfold/CreateUser.php",
                             Keyed({{"imei_id", fmt::format("device-{}-{}", device, account)}}));
                // The lock is taken after the answer has come, so the requests of the threads can
                // still overlap.
                const std::lock_guard lock(made);
                if (result && result->status == 200)
                    ids.insert(json::parse(result->body)["index_id"].get<std::int64_t>());
            }
        });
    }
    for (std::thread& device : devices) device.join();
    EXPECT_EQ(ids.size(), 80u);
    // Eighty different ids, counted from 1 and with 80 as the largest, leave no number out.
    EXPECT_EQ(*ids.rbegin(), 80);
}

}  // namespace
}  // namespace sugarvane::serving
