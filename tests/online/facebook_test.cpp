/*
 * Drives the Facebook session, the login button and two small helpers without a network. The fake
 * service notes each call and keeps the handlers it is given, so a test decides when the start, a
 * login or a graph reply completes, and in which order. The fixture puts a session on that service
 * into the game and notes its signals as short words. Reading the noted calls or signals also
 * empties them, so each check covers what happened since the last one. The tests compare these
 * notes with the player's record and the preferences.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "core/player/player_user_infor.h"
#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "online/facebook/facebook_controller.h"
#include "online/facebook/fb_graph.h"
#include "online/facebook/login_fb.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

/// A service that answers only when the test says so, and tells what was asked of it.
class FakeService final : public FacebookService {
public:
    // The test sets these flags and the token itself. A login through the fake does not touch
    // them, so a test can have a login result without a session, or a session despite a cancelled
    // login.
    bool initialized = false;
    bool loggedIn = false;
    std::optional<std::string> token;
    std::vector<std::string> calls;
    std::vector<std::string> permissions;  ///< Of the last login.

    // The handlers wait here until the test runs them. A new Init or login replaces the one before
    // it, and graph handlers are kept by their exact query text.
    std::function<void()> initComplete;
    LoginHandler login;
    std::map<std::string, GraphHandler> graph;

    // The second callback is ignored, so nothing in these tests depends on it.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        calls.push_back("init");
        initComplete = std::move(onInitComplete);
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void ActivateApp() override { calls.push_back("activate"); }
    void LogInWithReadPermissions(std::vector<std::string> asked, LoginHandler onResult) override {
        calls.push_back("login");
        permissions = std::move(asked);
        login = std::move(onResult);
    }
    // Both signs of a session go together, so code that asks for either one sees the logout.
    void LogOut() override {
        calls.push_back("logout");
        loggedIn = false;
        token.reset();
    }
    std::optional<std::string> AccessTokenUserId() const override { return token; }
    void GraphGet(std::string query, GraphHandler onResult) override {
        calls.push_back(query);
        graph[query] = std::move(onResult);
    }

    void CompleteInit() {
        // Set before the callback runs, since the callback may ask IsInitialized() or start a
        // login. The callback is taken out as it is called, so each CompleteInit needs an Init
        // before it.
        initialized = true;
        std::exchange(initComplete, {})();
    }
    void Answer(const std::string& query, FacebookGraphResult result) {
        ASSERT_TRUE(graph.contains(query)) << query;
        // The handler is moved out and its entry erased before the call, because it may send the
        // same query again. Erasing afterwards would throw away that new handler.
        auto handler = std::move(graph[query]);
        graph.erase(query);
        handler(result);
    }
    std::string Calls() {
        std::string line;
        // The exchange hands over the list and leaves an empty one behind; the loop keeps the old
        // list alive until it ends.
        for (const std::string& call : std::exchange(calls, {}))
            line += (line.empty() ? "" : " ") + call;
        return line;
    }
};

// These serve both as the expected calls and as keys to the waiting handlers, so they must match
// the session's queries character for character.
constexpr const char* kPicture = "/42/picture?g&width=128&height=128";
constexpr const char* kName = "/me?fields=id,name";

/// The game's managers, with the session on a fake service in place of the stand-in.
class FacebookTest : public PlayerTest {
protected:
    FacebookTest() {
        // The session that the game brought along has to go first; otherwise two of them would act
        // on the same record and signals.
        world().Find("FacebookController")->Destroy();
        game->Step();
        facebook = &Add(world(), service);
        // The signals are static members, shared by all sessions, so each is connected with this
        // session as its owner.
        const std::pair<Signal<>*, const char*> signals[] = {
            {&FacebookController::ActChangeFbStatusLogin, "status"},
            {&FacebookController::ActUpdateUserName, "name"},
            {&FacebookController::ActUpdateUserAvatar, "avatar"}};
        for (const auto& [signal, name] : signals) {
            signal->Connect(*facebook, [this, name = name] { events.push_back(name); });
        }
        // It starts the service as it starts.
        EXPECT_EQ(service.Calls(), "init");
    }

    static FacebookController& Add(World& world, FakeService& service) {
        Object& object = world.sceneRoot().AddChild("Session");
        FacebookController& made = object.Add<FacebookController>(service);
        // The step lets the new component start, and starting is what calls Init on the service.
        world.Step();
        return made;
    }

    /// Starts logged in as user 42, with both replies still to come.
    void LogInAs42() {
        service.CompleteInit();
        service.token = "42";
        service.loggedIn = true;
        facebook->LoginWithReadPermission();
        service.login({.cancelled = false, .rawResult = "{}", .error = {}});
        events.clear();
        service.calls.clear();
    }

    std::string Happened() {
        std::string line;
        for (const std::string& event : std::exchange(events, {}))
            line += (line.empty() ? "" : " ") + event;
        return line;
    }

    FakeService service;
    FacebookController* facebook = nullptr;
    std::vector<std::string> events;
};

TEST_F(FacebookTest, AFirstStartWithoutALinkStaysLoggedOutQuietly) {
    service.CompleteInit();
    EXPECT_EQ(service.Calls(), "activate");
    EXPECT_FALSE(facebook->bIsLoginSucess());
    // Setting the state it already has must raise no signal.
    facebook->set_bIsLoginSucess(false);
    EXPECT_EQ(Happened(), "");
}

// A stored id together with a live session is enough: no login is asked for, and the two reads go
// out before the app is activated.
TEST_F(FacebookTest, AStartWithALinkedRecordAndASessionReadsPictureAndNameAgain) {
    me().set_strId_Fb("42");
    service.loggedIn = true;
    service.token = "42";
    service.CompleteInit();
    EXPECT_EQ(service.Calls(), std::string(kPicture) + " " + kName + " activate");
    EXPECT_TRUE(facebook->bIsLoginSucess());
    // Just the status is told at this point, as name and picture are not known before their
    // replies arrive.
    EXPECT_EQ(Happened(), "status");

    // The replies come in either order, and each tells of its own part.
    service.Answer(kName, {.error = {}, .rawResult = R"({"id":"42","name":"Ann"})", .texture = {}});
    EXPECT_EQ(Happened(), "name");
    EXPECT_EQ(facebook->strFbUserName, "Ann");
    EXPECT_EQ(me().strName, "Ann");
    EXPECT_EQ(facebook->strFbUserID, "42");
    const Sprite picture = std::make_shared<Picture>(BlankBitmap(Vec2{128}));
    service.Answer(kPicture, {.error = {}, .rawResult = {}, .texture = picture});
    EXPECT_EQ(Happened(), "avatar");
    // Sprites are shared pointers, so this checks that the session and the record hold the very
    // picture from the reply, not a copy.
    EXPECT_EQ(facebook->spriteFbAvatar, picture);
    EXPECT_EQ(me().spriteAvata, picture);
}

TEST_F(FacebookTest, ALoginBeforeTheServiceIsReadyStartsItFirst) {
    // The login is remembered, not lost: the service is started once more, and the login goes out
    // when that start completes, ahead of the activation.
    facebook->LoginWithReadPermission();
    EXPECT_EQ(service.Calls(), "init");
    service.CompleteInit();
    EXPECT_EQ(service.Calls(), "login activate");
}

// The session decides whether the user is logged in, and the result decides what the caller hears.
// The two can differ: a cancelled login over a live session still counts as logged in, though the
// caller hears false.
TEST_F(FacebookTest, ALoginResultCountsOnlyWithASessionBehindIt) {
    struct Case {
        const char* what;
        FacebookLoginResult result;
        bool session;
        const char* calls;     // after the result
        const char* callback;  // what the caller heard
    };
    const std::string requests = std::string(kPicture) + " " + kName;
    // A cancel without a session leaves the caller without an answer. The error about another user
    // makes the session log out and log in again, and the caller hears nothing at that point
    // either.
    const Case cases[] = {
        {"accepted", {false, "{}", ""}, true, requests.c_str(), "true"},
        {"text without a session", {false, "{}", ""}, false, "", "false"},
        {"cancelled with a session", {true, "", ""}, true, requests.c_str(), "false"},
        {"cancelled", {true, "", ""}, false, "", "none"},
        {"another user",
         {true, "", FacebookController::kDifferentUserError},
         true,
         "logout login",
         "none"},
    };
    service.CompleteInit();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The token alone makes the session here; loggedIn stays false for all the cases.
        service.token = test.session ? std::optional<std::string>("42") : std::nullopt;
        std::string heard = "none";
        facebook->LoginWithReadPermission([&heard](bool ok) { heard = ok ? "true" : "false"; });
        // Drops the "login" that was just noted, so the check below sees what the result itself
        // set off.
        service.Calls();
        service.login(test.result);
        EXPECT_EQ(service.Calls(), test.calls);
        EXPECT_EQ(heard, test.callback);
        // Logged in exactly when the picture and the name were requested: in the first and the
        // third case.
        EXPECT_EQ(facebook->bIsLoginSucess(), std::string(test.calls) == requests);
        // Puts the state back for the next case and drops the requests nobody will answer.
        facebook->set_bIsLoginSucess(false);
        service.graph.clear();
    }
}

TEST_F(FacebookTest, AFailedNameRequestKeepsTheName) {
    me().strName = "Bea";
    LogInAs42();
    // An empty text, a text that is no JSON, a missing name and a name that is a number all count
    // as no name.
    for (const char* reply : {"", "not json", R"({"id":"42"})", R"({"name":7})"}) {
        SCOPED_TRACE(reply);
        service.Answer(kName, {.error = {}, .rawResult = reply, .texture = {}});
        EXPECT_EQ(me().strName, "Bea");
        EXPECT_EQ(facebook->strFbUserName, "");
        // Answer() used up the waiting handler, so the name is asked for again. The last round
        // leaves the request that the offline reply below needs.
        facebook->fbGet_UserInfor();
    }
    service.Answer(kName, {.error = "offline", .rawResult = {}, .texture = {}});
    EXPECT_EQ(me().strName, "Bea");
    // The session still links the record.
    EXPECT_EQ(me().strId_Fb(), "42");
}

TEST_F(FacebookTest, APictureReplyWithoutAPictureChangesNothing) {
    LogInAs42();
    const Sprite before = me().spriteAvata;
    // Neither an error nor a picture: the missing picture alone must stop the update, or the
    // record would lose its avatar.
    service.Answer(kPicture, {.error = {}, .rawResult = {}, .texture = {}});
    EXPECT_EQ(me().spriteAvata, before);
    EXPECT_EQ(facebook->spriteFbAvatar, nullptr);
    EXPECT_EQ(Happened(), "");
}

TEST_F(FacebookTest, LogoutForgetsTheSessionButNotTheName) {
    LogInAs42();
    service.Answer(kName, {.error = {}, .rawResult = R"({"id":"42","name":"Ann"})", .texture = {}});
    service.Answer(
        kPicture,
        {.error = {}, .rawResult = {}, .texture = std::make_shared<Picture>(BlankBitmap(Vec2{8}))});
    ASSERT_TRUE(me().bIsLoginFacebook);
    // Drops the signals of the two replies, so that the logout's own can be checked.
    Happened();

    facebook->SuccessLogout_ClearData();
    EXPECT_EQ(service.Calls(), "logout");
    EXPECT_EQ(Happened(), "status avatar name");
    EXPECT_FALSE(me().bIsLoginFacebook);
    EXPECT_EQ(me().strName, "Ann");
    // The picture goes back to the offline avatar of the chosen icon. Icons count from 1 and the
    // array from 0, so icon 1 is found at 0.
    EXPECT_EQ(me().spriteAvata, model().arrSpriteAvatarOffline.at(me().iIndex_Icon - 1));
    // Joined into one text, which is empty only if both the name and the id were forgotten.
    EXPECT_EQ(facebook->strFbUserName + facebook->strFbUserID, "");
    EXPECT_EQ(facebook->spriteFbAvatar, nullptr);
}

TEST_F(FacebookTest, TheLoginButtonLinksTheUserWhoseFirstNameAndIdItReads) {
    // Unlike the session's own name query, this one asks for first_name, so the two kinds of reply
    // are not interchangeable.
    constexpr const char* kUser = "/me?fields=id,first_name,picture.width(128).height(128)";
    service.CompleteInit();
    Object& holder = world().sceneRoot().AddChild("LoginFB");
    LoginFB& login = holder.Add<LoginFB>();
    Object& button = holder.AddChild("BtnLoginFB");
    login.loginfbbt = button;
    Preferences& preferences = world().preferences();
    EXPECT_EQ(preferences.GetInt("firstCoins"), 1);
    me().strName = "Bea";
    std::vector<std::string> pictures;
    // Notes whose picture the model asks for, which shows later that the failed replies asked for
    // none.
    model().onFacebookPictureWanted.Connect(
        *facebook,
        [&pictures](const std::string& userID, const auto&) { pictures.push_back(userID); });
    service.Calls();

    // Without a session nothing more is asked, and the button stays.
    login.LoginFacebook();
    EXPECT_THAT(service.permissions,
                testing::ElementsAre("public_profile", "email", "user_friends"));
    // The cancelled result finds no session, so no user query follows the login.
    service.login({.cancelled = true, .rawResult = {}, .error = {}});
    EXPECT_EQ(service.Calls(), "login");
    EXPECT_TRUE(button.activeSelf());

    service.loggedIn = true;
    service.token = "42";
    login.LoginFacebook();
    service.login({.cancelled = false, .rawResult = "{}", .error = {}});
    EXPECT_EQ(service.Calls(), std::string("login ") + kUser);
    EXPECT_FALSE(button.activeSelf());
    // The id and the login flag are stored as soon as the session is there, before the user reply
    // has come.
    EXPECT_EQ(preferences.GetString("userID"), "42");
    EXPECT_EQ(preferences.GetInt("loginfb"), 1);

    // A reply without the user's first name and id changes nothing.
    const FacebookGraphResult unread[]{
        {.error = "offline", .rawResult = {}, .texture = {}},
        {.error = {}, .rawResult = {}, .texture = {}},
        {.error = {}, .rawResult = "[1]", .texture = {}},
        {.error = {}, .rawResult = R"({"id":"42"})", .texture = {}},
        {.error = {}, .rawResult = R"({"first_name":"Cy"})", .texture = {}}};
    for (const FacebookGraphResult& reply : unread) {
        SCOPED_TRACE(reply.error + reply.rawResult);
        service.Answer(kUser, reply);
        EXPECT_EQ(me().strName, "Bea");
        EXPECT_FALSE(me().bIsLoginFacebook);
        // Asks for the user again, because Answer() has used up the query. The callback can be
        // called with an empty result since the session is still live. After the last round one
        // query is left for the good reply below.
        login.AuthCallback({});
        service.Calls();
    }

    service.Answer(kUser,
                   {.error = {}, .rawResult = R"({"id":"42","first_name":"Cy"})", .texture = {}});
    EXPECT_EQ(me().strName, "Cy");
    EXPECT_EQ(me().strId_Fb(), "42");
    EXPECT_TRUE(me().bIsLoginFacebook);
    EXPECT_EQ(LoginFB::userName, "Cy");
    EXPECT_EQ(preferences.GetString("userName"), "Cy");
    // The record's copy in the preferences is written as part of linking, without a separate save
    // by the caller.
    EXPECT_NE(preferences.GetString(Configure::KEY_JSON_PLAYERINFOR_ME), "");
    // The record's picture follows its new id.
    EXPECT_THAT(pictures, testing::ElementsAre("42"));
}

TEST(GraphUtilTest, GetPictureQuery) {
    struct Case {
        std::optional<int> width, height;
        std::optional<std::string> type;
        bool onlyURL;
        const char* query;
    };
    // A path without options stays bare. With at least one, "?g" opens the list and the options
    // follow as "&" pairs in a fixed order, leaving out those not given. Asking for the URL alone
    // adds redirect=false.
    for (const Case& test :
         {Case{128, 128, {}, false, "/42/picture?g&width=128&height=128"},
          Case{{}, {}, {}, false, "/42/picture"},
          Case{{}, 50, "square", true, "/42/picture?g&height=50&type=square&redirect=false"}}) {
        EXPECT_EQ(
            GraphUtil::GetPictureQuery("42", test.width, test.height, test.type, test.onlyURL),
            test.query);
    }
}

TEST(FBGraphTest, CacheFriendsCountsTheListOnly) {
    struct Case {
        const char* reply;
        std::optional<int> count;
    };
    // Entries are counted as they are, so the one without a first name counts too. An empty list
    // gives 0, while a reply with no list under "data" gives no count. The last reply is an array,
    // which has no "data" to look up, so its type must be checked first.
    for (const Case& test :
         {Case{R"({"data": []})", 0},
          Case{R"({"data": [{"id":"1","first_name":"A"}, {"id":"2"}]})", 2},
          Case{R"({"data": {"id":"1"}})", {}}, Case{R"({})", {}}, Case{R"([1, 2])", {}}}) {
        EXPECT_EQ(FBGraph::CacheFriends(nlohmann::json::parse(test.reply)), test.count)
            << test.reply;
    }
}

}  // namespace
}  // namespace sugarvane
