/*
 * Checks the reading of app lists and versions on plain text, then runs the game against a local
 * HTTP server and looks at what the run kept and showed. A service test fills `pages` first, calls
 * `Start`, and then reads the service, the three storages and the preferences that the run left
 * behind. The server's handler shares `pages` and `asked` with the test, so both are used under
 * `mutex`. Preferences outlast a `Start`, so a list kept by one run is what the next run begins
 * with.
 */
#include "services/promoted_apps.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/data/preferences.h"
#include "online/account_fixture.h"

namespace sugarvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Has to be the package that the running game takes for its own: a service test below expects the
// version in this entry to reach the service.
constexpr std::string_view kOwnPackage = "com.example.sugarvane";

/// The start of a PNG file that declares its size, and its end: all that the game looks at
/// before a picture is drawn.
std::string Png(std::uint32_t width, std::uint32_t height) {
    // PNG stores its numbers with the highest byte first: a width of 400, which is 0x190, becomes
    // the bytes 00 00 01 90.
    const auto big = [](std::uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    // The lengths are spelled out because both literals hold zero bytes, at which a plain C string
    // would end. The first 16 bytes are the signature (8), the chunk length (4) and the chunk type
    // (4), so width and height fill bytes 16 to 23 and the header chunk ends after byte 32.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + big(width) + big(height) +
           std::string("\x08\x06\0\0\0\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82", 21);
}

// `flags` goes into both advert fields. `extra` is pasted right before the closing brace, so it
// has to begin with a comma, as in `, "version": "1.0.7"`.
std::string Entry(std::string_view package, std::string_view flags = "0",
                  std::string_view extra = "") {
    // Doubled braces come out as single ones, and the numbered fields let one argument appear
    // several times.
    return fmt::format(R"({{"name": "App {0}", "description": "About {0}", "package": "{0}",
        "icon_url": "", "ss_url": "", "ads_power": "{1}", "ads_native": "{1}"{2}}})",
                       package, flags, extra);
}

// The entries are joined as they stand, without quoting, so a test can also slip in something that
// is no object.
std::string List(const std::vector<std::string>& entries) {
    return fmt::format(R"({{"data": [{}]}})", fmt::join(entries, ", "));
}

// Keeps the order of the list, so that an `ElementsAre` on the result checks the order too.
std::vector<std::string> Packages(const AppList& list) {
    std::vector<std::string> packages;
    for (const ListAppEntry& app : list.apps) packages.push_back(app.package);
    return packages;
}

// ---- Reading a list.

TEST(AppListTest, EntriesGoToTheirListsAndTheOwnEntryGivesTheStoreVersion) {
    // Six entries go in and four come out: the one whose package is the text "null" and the bare
    // string are dropped, and the others keep their order.
    const AppList list = ReadAppList(
        List({Entry("com.example.a"), Entry("null", "1"), Entry("com.example.both", "1"),
              Entry(kOwnPackage, "1", R"(, "version": "1.0.7", "version_code": "15")"),
              R"("not an entry")", Entry("com.example.odd", "yes")}),
        kOwnPackage);
    EXPECT_THAT(Packages(list),
                ElementsAre("com.example.a", "com.example.both", kOwnPackage, "com.example.odd"));
    EXPECT_EQ(list.ownVersion, "1.0.7");
    // The code arrives as the text "15" and is kept as a number.
    EXPECT_EQ(list.ownVersionCode, 15);
    // Only the app with both flags is promoted; this game never is, whatever its flags say.
    for (const ListAppEntry& app : list.apps) {
        EXPECT_EQ(app.power, app.package == "com.example.both") << app.package;
        EXPECT_EQ(app.native, app.package == "com.example.both") << app.package;
    }
    EXPECT_EQ(list.apps[0].name, "App com.example.a");
    EXPECT_EQ(list.apps[0].description, "About com.example.a");
}

// The text "null", an empty text and a JSON number all count as no value. A text that is no number
// is different: "sixteen" gives a code of 0, not an absent one. Version and code are judged apart,
// so either can be there without the other.
TEST(AppListTest, TheOwnEntryGivesOnlyTheValuesThatItHas) {
    struct Case {
        std::string extra;
        std::optional<std::string> version;
        std::optional<int> code;
    };
    const Case cases[] = {
        {R"(, "version": "1.0.7", "version_code": "null")", "1.0.7", std::nullopt},
        {R"(, "version": "null", "version_code": "")", std::nullopt, std::nullopt},
        {R"(, "version": "", "version_code": "16")", std::nullopt, 16},
        {R"(, "version_code": "sixteen")", std::nullopt, 0},
        {R"(, "version": 2, "version_code": 16)", std::nullopt, std::nullopt},
    };
    for (const Case& each : cases) {
        const AppList list = ReadAppList(List({Entry(kOwnPackage, "0", each.extra)}), kOwnPackage);
        EXPECT_EQ(list.ownVersion, each.version) << each.extra;
        EXPECT_EQ(list.ownVersionCode, each.code) << each.extra;
    }
}

TEST(AppListTest, WhatIsNoListIsAnEmptyOneAndALongListIsCut) {
    // The root has to be an object and its `data` an array; each of these texts fails one of the
    // two, or is no JSON at all.
    for (const std::string_view text :
         {"", "garbage", "[]", "{}", R"({"data": {}})", R"({"data": "x"})", R"({"dat": []})"}) {
        EXPECT_THAT(ReadAppList(text, kOwnPackage).apps, IsEmpty()) << text;
        EXPECT_FALSE(IsAppListReply(text)) << text;
    }
    // An empty list is still a valid reply. `ReadAppList` gives no apps for this and for garbage
    // alike, so only `IsAppListReply` can tell them apart.
    EXPECT_TRUE(IsAppListReply(R"({"data": []})"));

    // A long list is read as far as the panel goes; one too large to keep is no list at all.
    const std::string shortEntries = List(std::vector<std::string>(2000, R"({"package": "p"})"));
    // These 2000 entries make about 36,000 characters, which is still accepted, though only the
    // first `kMostListedApps` are read.
    EXPECT_TRUE(IsAppListReply(shortEntries));
    EXPECT_THAT(ReadAppList(shortEntries, kOwnPackage).apps, SizeIs(kMostListedApps));
    // The same number of full entries comes to roughly 340,000 characters, so here it is the size
    // of the text and not the count that rules the reply out.
    const std::string longEntries = List(std::vector<std::string>(2000, Entry("com.example.x")));
    EXPECT_FALSE(IsAppListReply(longEntries));
}

// A version that can't be read becomes 0, which is below the built-in 2.9, so such a reply doesn't
// lead to a fetch. A trailing space spoils a text, and 1e300 doesn't fit a float. The comparison
// is exact: the text "2.9" has to give the very float 2.9f.
TEST(AppListTest, TheVersionIsANumberOrADecimalText) {
    const std::pair<std::string_view, float> cases[] = {
        {R"({"version": {"ver": 3.0}})", 3.0f},
        {R"({"version": {"ver": "2.9"}})", 2.9f},
        {R"({"version": {"ver": 4}})", 4.0f},
        {R"({"version": {"ver": "3.0 "}})", 0},
        {R"({"version": {"ver": "new"}})", 0},
        {R"({"version": {"ver": true}})", 0},
        {R"({"version": {"ver": 1e300}})", 0},
        {R"({"version": 3.0})", 0},
        {R"({"ver": 3.0})", 0},
        {"garbage", 0},
    };
    for (const auto& [text, version] : cases) EXPECT_EQ(ReadListVersion(text), version) << text;
}

// ---- The service in the game.

/// The game against a maker's server of the test's own, which answers each path as `pages`
/// says and 404 otherwise.
class PromotedAppsTest : public AccountTest {
protected:
    // The handler runs on a thread of the server while the test's thread steps the game, hence the
    // lock around both containers.
    PromotedAppsTest() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            // Noted before the lookup, so a path that ends in a 404 counts as asked for too.
            asked.push_back(request.path);
            const auto found = pages.find(request.path);
            const Answer given = found == pages.end() ? Answer{404, "no"} : found->second;
            response.status = given.status;
            // Lists and pictures go out under the same content type, so the type tells the game
            // nothing about the body.
            response.set_content(given.body, "application/octet-stream");
        });
    }

    // Replaces an earlier answer for the same path, which lets a test change the server between
    // two runs.
    void Page(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        pages[path] = std::move(answer);
    }

    // The version is pasted in bare, so "3.0" is sent as a JSON number; a text would need its own
    // quotes.
    void ServerVersion(std::string_view version) {
        Page("/GetVersion.php", {200, fmt::format(R"({{"version": {{"ver": {}}}}})", version)});
    }

    // Looks at all requests since `asked` was last cleared, so a test with several runs clears it
    // after each of them.
    bool Asked(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return std::ranges::find(asked, path) != asked.end();
    }

    // Lists name their pictures by full address, so a path has to be joined to the address of the
    // running server.
    std::string Url(std::string_view path) const { return serving.Url() + std::string(path); }

    // Looked up at each call, so that checks after a second `Start` read the instance that is set
    // by then.
    static ControllerServer& service() { return *ControllerServer::Instance; }
    static bool IsDefault(const Sprite& picture) {
        // The first test keeps a missing picture from passing as the default when both are null.
        return picture && picture == service().m_spriteDefault;
    }
    static std::vector<AGAppItemInfo>& powerApps() {
        return AGAssetsStorage::Instance->m_pStructItem;
    }
    static std::vector<NAVAppItemInfo>& nativeApps() {
        return NAVAssetsStorage::Instance->m_pStructItem;
    }
    static std::vector<MGAppItemInfo>& moreGames() {
        return MGAssetsStorage::Instance->m_pStructItem;
    }

    Preferences& preferences() { return world().preferences(); }

    // Both halves matter: a newer version kept beside the old list would stop later runs from
    // fetching the list that belongs to it.
    bool KeepsTheBuiltInList() {
        return DataManager::GetClientVersion(preferences()) == 2.9f &&
               DataManager::GetClientDataListApp(preferences()) == DataManager::strDefaultData;
    }

    // Keyed by the path with its leading slash; guarded by `mutex`.
    std::map<std::string, Answer> pages;
    std::vector<std::string> asked;
};

TEST_F(PromotedAppsTest, TheFirstStartOfflineShowsTheBuiltInSamples) {
    Start(/*online=*/false);
    EXPECT_EQ(preferences().GetString(DataManager::kFirstTimeKey), "No");
    EXPECT_TRUE(KeepsTheBuiltInList());

    EXPECT_EQ(service().iCountSS_AG, 4);
    EXPECT_EQ(service().iCountSS_NAV, 4);
    // The full list holds the flagged apps as well: the first power app is its entry 13, and the
    // last native one is its final entry, 16.
    EXPECT_EQ(service().iCountSS_MG, 17);
    ASSERT_THAT(powerApps(), SizeIs(4));
    ASSERT_THAT(nativeApps(), SizeIs(4));
    ASSERT_THAT(moreGames(), SizeIs(17));
    for (const MGAppItemInfo& app : moreGames()) {
        EXPECT_TRUE(IsDefault(app.spriteIcon)) << app.strName;
        EXPECT_THAT(app.strPack, testing::StartsWith("com.example.")) << app.strName;
        EXPECT_THAT(app.strDescription, testing::StartsWith("Sample: ")) << app.strName;
    }
    for (const AGAppItemInfo& app : powerApps()) EXPECT_TRUE(IsDefault(app.spriteSS));
    EXPECT_EQ(powerApps()[0].strPack, moreGames()[13].strPack);
    EXPECT_EQ(nativeApps()[3].strName, moreGames()[16].strName);
    EXPECT_EQ(service().m_strServerVersion_AND, "1.1.01");
    EXPECT_EQ(service().m_iServerVersionCode_AND, 1);
}

TEST_F(PromotedAppsTest, OnlyANewerVersionFetchesTheList) {
    Page("/GetListApp.php", {200, List({Entry("com.example.new", "1")})});
    // The order matters. After the last case the preferences hold version 3.0 and one app, so a
    // case placed behind it would no longer begin with 2.9 and the 17 samples. An equal version is
    // not newer, and a version in a reply with status 500 doesn't count.
    const std::pair<Answer, bool> cases[] = {
        {{200, R"({"version": {"ver": 2.9}})"}, false},
        {{200, R"({"version": {"ver": "2.9"}})"}, false},
        {{200, "garbage"}, false},
        {{500, R"({"version": {"ver": 3.0}})"}, false},
        {{200, R"({"version": {"ver": "3.0"}})"}, true},
    };
    // The list that the server offers is kept only by the last case.
    for (const auto& [reply, fetches] : cases) {
        SCOPED_TRACE(reply.body);
        Page("/GetVersion.php", reply);
        Start();
        EXPECT_EQ(Asked("/GetListApp.php"), fetches);
        EXPECT_THAT(moreGames(), SizeIs(fetches ? 1 : 17));
        EXPECT_EQ(DataManager::GetClientVersion(preferences()), fetches ? 3.0f : 2.9f);
        const std::scoped_lock lock(mutex);
        asked.clear();
    }
}

// A refused reply must not save the version either. The kept version stays at 2.9, so the offered
// 3.0 is still newer in the next round and the list is asked for again.
TEST_F(PromotedAppsTest, AListReplyThatIsNoListIsKeptNeitherNorShown) {
    ServerVersion("3.0");
    // The last of these has a proper list as its body and is refused for its status alone.
    const Answer bad[] = {
        {200, R"({"list": []})"},
        {200, R"([{"data": []}])"},
        {200, "<html>oops</html>"},
        {200, ""},
        {500, List({Entry("com.example.error")})},
    };
    for (const Answer& reply : bad) {
        SCOPED_TRACE(reply.body);
        Page("/GetListApp.php", reply);
        Start();
        EXPECT_TRUE(Asked("/GetListApp.php"));
        EXPECT_TRUE(KeepsTheBuiltInList());
        // Unlike an offline start, a failed fetch shows no apps in this run, although the built-in
        // list is still in the preferences.
        EXPECT_EQ(service().iCountSS_MG, 0);
        EXPECT_THAT(moreGames(), IsEmpty());
        EXPECT_THAT(log.complaints, Contains("Error when request data from server!"));
        log.complaints.clear();
        const std::scoped_lock lock(mutex);
        asked.clear();
    }

    // The next good reply is taken, and kept: the run after it, the server has nothing newer.
    const std::string good = List({Entry("com.example.good", "1"), Entry("null")});
    Page("/GetListApp.php", {200, good});
    Start();
    EXPECT_EQ(DataManager::GetClientVersion(preferences()), 3.0f);
    // The reply is kept word for word, with its "null" entry; that entry is dropped only when the
    // list is read.
    EXPECT_EQ(DataManager::GetClientDataListApp(preferences()), good);
    ASSERT_THAT(moreGames(), SizeIs(1));
    EXPECT_EQ(moreGames()[0].strPack, "com.example.good");
    // With this page failing, the one app shown by the next run can only come from the
    // preferences.
    Page("/GetListApp.php", {500, ""});
    Start();
    EXPECT_THAT(moreGames(), SizeIs(1));
}

TEST_F(PromotedAppsTest, AKeptListThatIsDamagedShowsNoApps) {
    // This run comes first because a first start writes the built-in list, which would replace the
    // damaged one if it were saved earlier.
    Start(/*online=*/false);
    DataManager::SaveServerData2Client(preferences(), 2.9f, R"({"data": [{"package": )");
    Start(/*online=*/false);
    EXPECT_EQ(service().iCountSS_MG, 0);
    EXPECT_THAT(moreGames(), IsEmpty());
    EXPECT_THAT(powerApps(), IsEmpty());
}

TEST_F(PromotedAppsTest, EachAppIsShownInItsListsWithItsPicture) {
    ServerVersion("3.0");
    // The two pictures differ in size, so an icon and a screenshot that changed places would be
    // noticed.
    Page("/icon.png", {200, Png(96, 96)});
    Page("/shot.png", {200, Png(400, 240)});
    Page("/GetListApp.php",
         {200, List({
                   Entry("com.example.quiet"),
                   R"({"package": "com.example.both", "name": "Both", "ads_power": "1",
                       "ads_native": "2", "icon_url": ")" +
                       Url("/icon.png") + R"(", "ss_url": ")" + Url("/shot.png") + R"("})",
                   Entry("null", "1"),
                   Entry(kOwnPackage, "1", R"(, "version": "1.0.7", "version_code": "15")"),
               })});
    Start();

    EXPECT_EQ(service().m_strServerVersion_AND, "1.0.7");
    EXPECT_EQ(service().m_iServerVersionCode_AND, 15);
    // Of four entries the "null" one is dropped. The game's own entry stays in the full list but
    // is missing from the two promoted ones in spite of its flags, and a flag of "2" counts as
    // set.
    ASSERT_THAT(moreGames(), SizeIs(3));
    ASSERT_THAT(powerApps(), SizeIs(1));
    ASSERT_THAT(nativeApps(), SizeIs(1));
    EXPECT_EQ(moreGames()[1].strName, "Both");
    EXPECT_EQ(moreGames()[2].strPack, kOwnPackage);
    EXPECT_EQ(powerApps()[0].strPack, "com.example.both");
    EXPECT_EQ(nativeApps()[0].strName, "Both");
    ASSERT_NE(moreGames()[1].spriteIcon, nullptr);
    EXPECT_EQ(moreGames()[1].spriteIcon->size(), Vec2(96, 96));
    ASSERT_NE(powerApps()[0].spriteSS, nullptr);
    EXPECT_EQ(powerApps()[0].spriteSS->size(), Vec2(400, 240));
    EXPECT_EQ(nativeApps()[0].spriteSS->size(), Vec2(400, 240));
    EXPECT_TRUE(IsDefault(moreGames()[0].spriteIcon));
}

TEST_F(PromotedAppsTest, APictureThatIsNoneOrTooLargeIsTheDefault) {
    ServerVersion("3.0");
    const std::string bytes = Png(64, 64);
    // Cuts the picture after its header chunk (8 bytes of signature and 25 of chunk) and puts the
    // filler there. The header still declares 64 by 64, so only the number of bytes can rule it
    // out.
    const std::string oversized = bytes.substr(0, 33) +
                                  std::string(ControllerServer::kMostPictureBytes, '\0') +
                                  bytes.substr(33);
    // The good picture has to stay first, since the checks below expect the default from index 1
    // on. The others each have one flaw: "/missing.png" has good bytes under a 404, "/wide.png" is
    // one pixel over the limit, and "/cut.png" ends inside the header chunk, after the width and
    // height.
    const std::pair<std::string, Answer> pictures[] = {
        {"/fine.png", {200, bytes}},
        {"/missing.png", {404, bytes}},
        {"/text.png", {200, "hello"}},
        {"/heavy.png", {200, oversized}},
        {"/wide.png", {200, Png(ControllerServer::kLongestPictureSide + 1, 10)}},
        {"/cut.png", {200, bytes.substr(0, 30)}},
    };
    std::vector<std::string> entries;
    for (const auto& [path, answer] : pictures) {
        Page(path, answer);
        entries.push_back(
            fmt::format(R"({{"package": "com.example{}", "icon_url": "{}"}})", path, Url(path)));
    }
    // Addresses of other kinds are never asked for.
    const std::string elsewhere = "ftp" + Url("/ftp.png").substr(4);
    Page("/ftp.png", {200, bytes});
    entries.push_back(R"({"package": "ftp", "icon_url": ")" + elsewhere + R"("})");
    entries.push_back(R"({"package": "file", "icon_url": "file:///etc/passwd"})");
    entries.push_back(R"({"package": "none", "icon_url": 7})");
    Page("/GetListApp.php", {200, List(entries)});
    Start();

    // A bad picture doesn't cost an app its place: all nine entries are listed.
    ASSERT_THAT(moreGames(), SizeIs(entries.size()));
    EXPECT_FALSE(IsDefault(moreGames()[0].spriteIcon));
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_TRUE(IsDefault(moreGames()[i].spriteIcon)) << entries[i];
    }
    // The heavy picture was requested and then turned down, so its default doesn't come from a
    // request that was left out.
    EXPECT_TRUE(Asked("/heavy.png"));
    EXPECT_FALSE(Asked("/ftp.png"));
}

}  // namespace
}  // namespace sugarvane
