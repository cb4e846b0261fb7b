/*
 * Runs a windowless game with given options, calls `OpenStorePage` and compares the links that
 * come out. The windowless game reports an opened link as a log message, so the fixture redirects
 * the log and sorts what it hears into links and complaints.
 */
#include "services/store_page.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/scene/catalog.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The links that a windowless game opens, and its complaints.
class StorePageTest : public testing::Test {
protected:
    StorePageTest() {
        Log::Redirect([this](Log::Level level, std::string_view message) {
            // Has to match the wording of the log message, or `links` stays empty.
            constexpr std::string_view kOpened = "Link opened: ";
            if (message.starts_with(kOpened)) links.emplace_back(message.substr(kOpened.size()));
            if (level != Log::Level::Info) complaints.emplace_back(message);
        });
    }
    // The redirected handler holds a pointer to this fixture, so it has to go before the fixture
    // does.
    ~StorePageTest() override { Log::Redirect({}); }

    /// The links that `OpenStorePage` opens for `id` in a game with these options.
    std::vector<std::string> Opened(const std::string& id, std::string storeAddress,
                                    std::string server = {}) {
        Headless game(catalog, {.dataDir = folder.path(),
                                .server = std::move(server),
                                .settings = {"storeAddress=" + std::move(storeAddress)}});
        // Only the links are emptied; complaints add up over the whole test.
        links.clear();
        OpenStorePage(game.world(), id);
        return links;
    }

    TempFolder folder;
    Catalog catalog{"Empty", {{"Empty", [](Object&) {}}}, {}};
    std::vector<std::string> links;
    std::vector<std::string> complaints;
};

// Letters, digits and ". _ - ~" pass unchanged, and every other byte becomes a percent sign with
// two hex digits. An "&" left as it is would start a second parameter, and "#" would cut the query
// off. Encoding goes by UTF-8 byte, so "ä" gives two groups and the snowman three.
TEST_F(StorePageTest, AnIdCanOnlyEverBeTheIdOfTheLink) {
    const struct {
        const char* id;
        const char* query;
    } kIds[]{
        {"com.example.app", "com.example.app"},
        {"com.example_app-2~beta", "com.example_app-2~beta"},
        {"com.example&referrer=evil", "com.example%26referrer%3Devil"},
        {"com.example#top", "com.example%23top"},
        {"../../etc/passwd", "..%2F..%2Fetc%2Fpasswd"},
        {"com.example app", "com.example%20app"},
        {"com.example?x", "com.example%3Fx"},
        {"com.exämple.☃", "com.ex%C3%A4mple.%E2%98%83"},
        {"", ""},
    };
    for (const auto& [id, query] : kIds) {
        EXPECT_THAT(Opened(id, "https://store.test"),
                    ElementsAre(std::string("https://store.test/store/apps/details?id=") + query))
            << id;
    }
}

TEST_F(StorePageTest, TheStoreIsTheSettingOrElseTheGamesServerOrElseNone) {
    // The setting wins over the server, and its trailing slash is not doubled in the link.
    EXPECT_THAT(Opened("a.b", "http://127.0.0.1:8080/", "http://server.test"),
                ElementsAre("http://127.0.0.1:8080/store/apps/details?id=a.b"));
    EXPECT_THAT(Opened("a.b", "", "http://server.test"),
                ElementsAre("http://server.test/store/apps/details?id=a.b"));
    EXPECT_THAT(complaints, IsEmpty());
    // With neither address there is no link but one complaint; the check before this call makes
    // sure that the complaint is a new one.
    EXPECT_THAT(Opened("a.b", ""), IsEmpty());
    EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr("No store")));
}

}  // namespace
}  // namespace sugarvane
