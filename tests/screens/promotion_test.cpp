/*
 * Drives the home screen's promotions in a running game: the panel of other games, the single-app
 * popup, the question before quitting, the update prompt and the version label. The fixture builds
 * the home scene, makes sure the service and its lists are living and fills those lists by hand. A
 * test typically calls ListApps(), then GoHome(), then emits clicks by path and reads the
 * resulting objects. Opened store pages are observed through the log, which collects them in
 * links. App and server versions are set before GoHome(), since the prompt and labels are checked
 * straight after it.
 */
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/scene_names.h"
#include "screens/home/home_scene.h"
#include "screens/promotion/more_games.h"
#include "screens/promotion/native_game.h"
#include "screens/promotion/power_game.h"
#include "screens/promotion/update_prompt.h"
#include "services/promoted_apps.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// The home screen, with the promoted-apps service and its three lists as a test fills them.
class PromotionTest : public PlayerTest {
protected:
    PromotionTest() {
        // The scene gets an extra object with its own PopupOpener, so that tests can hand
        // AskBeforeQuitting() an opener found simply as "Quit".
        catalog.scenes[kHomeScene] = [](Object& scene) {
            BuildHomeScene(scene);
            scene.AddChild("Quit").Add<PopupOpener>(kQuitPopup);
        };
        AddHomeTemplates(catalog);
        AddMoreGameTemplates(catalog);
        AddQuitPopupTemplate(catalog);
        settings = {"storeAddress=http://store.test"};
        Restart();
        // Link messages lose their prefix and keep just the address, so tests can match its end.
        // Other messages are dropped.
        Log::Redirect([this](Log::Level, std::string_view message) {
            constexpr std::string_view kLink = "Link opened: ";
            if (message.starts_with(kLink)) links.emplace_back(message.substr(kLink.size()));
        });
        Object& kept = world().keptRoot().AddChild("Promotion");
        AddUnlessMade<ControllerServer>(kept);
        AddUnlessMade<MGAssetsStorage>(kept);
        AddUnlessMade<AGAssetsStorage>(kept);
        AddUnlessMade<NAVAssetsStorage>(kept);
        // Whatever the service has started settles first, and then each test lists its own.
        for (int frame = 0; frame < 30; ++frame) game->Step();
        service = ControllerServer::Instance;
        moreGames = MGAssetsStorage::Instance;
        powerGames = AGAssetsStorage::Instance;
        nativeGames = NAVAssetsStorage::Instance;
        // Starts each test from empty lists, which the test of the empty panel relies on, as it
        // never calls ListApps() itself.
        ListApps(0, 0);
    }

    /// The managers may have made the run's one already.
    template <class Holder>
    static void AddUnlessMade(Object& kept) {
        // Adding a second holder while one is living would leave two claiming the same Instance,
        // so the handle is asked first.
        if (!Holder::Instance.IfLiving()) kept.Add<Holder>();
    }

    // The log handler captures this fixture, so it has to go before links is destroyed and the
    // base class takes the game down.
    ~PromotionTest() override { Log::Redirect({}); }

    // Loads the scene afresh and gives it three frames to start its components and settle what
    // they show.
    void GoHome() {
        world().LoadScene(kHomeScene);
        for (int frame = 0; frame < 3; ++frame) game->Step();
    }

    /// `count` apps in each list, the first `filled` of them with their details.
    void ListApps(int count, int filled) {
        // The service's counts and the arrays of the three lists must agree, so they are always
        // set together here.
        service->iCountSS_MG = service->iCountSS_AG = service->iCountSS_NAV = count;
        moreGames->CreateArrayStructItems(count);
        powerGames->CreateArrayStructItems(count);
        nativeGames->CreateArrayStructItems(count);
        // Entries from `filled` up to `count` keep what CreateArrayStructItems() gave them, which
        // is how a test gets apps that are still loading. `filled` must not exceed `count`. Index
        // 0 becomes "Game 1" with package "com.example.game1".
        for (int index = 0; index < filled; ++index) {
            const std::string name = fmt::format("Game {}", index + 1);
            const std::string package = fmt::format("com.example.game{}", index + 1);
            moreGames->SetDataForStruct(index, picture, name, "Sweet", package);
            powerGames->SetDataForStruct(index, picture, name, package);
            nativeGames->SetDataForStruct(index, picture, name, package);
        }
    }

    Object* Find(std::string_view path) { return world().Find(path); }
    bool Shows(std::string_view path) { return Find(path) != nullptr; }
    // Needs an object with a Text at the path, as neither lookup is checked for null; assert
    // Shows() first where the object may be missing.
    std::string TextOf(std::string_view path) { return Find(path)->Get<Text>()->text; }
    // Emits the click directly, so neither the pointer's position nor a press animation plays a
    // part.
    void Tap(std::string_view path) { Find(path)->Get<Button>()->onClick.Emit(); }

    Handle<ControllerServer> service;
    Handle<MGAssetsStorage> moreGames;
    Handle<AGAssetsStorage> powerGames;
    Handle<NAVAssetsStorage> nativeGames;
    // Every filled entry shares this one picture, so comparing sprites with it shows that the
    // listed icon itself reached the widget.
    Sprite picture = std::make_shared<Picture>(BlankBitmap(Vec2{4}));
    std::vector<std::string> links;
};

TEST_F(PromotionTest, TheMoreGamesPanelHasARowForEveryAppAsItIsWhenOpened) {
    ListApps(17, 2);
    world().preferences().SetString("Version", "2.9");
    GoHome();
    EXPECT_FALSE(Shows("MoreGames/Panel"));
    ASSERT_TRUE(Shows("BtnMoreGames"));
    Tap("BtnMoreGames");
    // If the second opening kept the rows of the first, the content would have 34 children below
    // instead of 17.
    Tap("BtnMoreGames");  // opening again builds the rows afresh
    game->Step();

    Object& content = *MoreGameController::Instance->m_pRectContent;
    // Seventeen rows make 3000 and the empty list in the next test makes 110, which comes to 170
    // for each row.
    EXPECT_EQ(content.size.y, 3000);
    EXPECT_EQ(content.children().size(), 17u);
    EXPECT_EQ(TextOf("MoreGames/Panel/Version"), "Version 2.9");
    EXPECT_EQ(TextOf("App 1/Face/Name"), "Game 1");
    EXPECT_EQ(TextOf("App 1/Face/Description"), "Sweet");
    EXPECT_EQ(Find("App 1/Face/Icon")->Get<Image>()->sprite, picture);
    // Only indices 0 and 1 were filled, so the third row still has its placeholder name.
    EXPECT_EQ(TextOf("App 3/Face/Name"), "App Name Loading...");
    EXPECT_NE(Find("App 3/Face/Icon")->Get<Image>()->sprite, nullptr) << "the row's own icon";
    EXPECT_FALSE(Shows("MoreGames/Panel/List/Empty"));

    // The row without details is tapped first. The later match on exactly one link would also fail
    // if this tap had opened something.
    Tap("App 3");
    EXPECT_THAT(links, IsEmpty()) << "an app that has not come yet has no page";
    Tap("App 2");
    EXPECT_THAT(links, ElementsAre(EndsWith("id=com.example.game2")));

    Tap("MoreGames/Panel/BtnClose");
    EXPECT_FALSE(Shows("MoreGames/Panel"));
}

TEST_F(PromotionTest, AnEmptyMoreGamesPanelSaysSo) {
    // An empty `stored` stands for a preference that was never written. Both that and the
    // unreadable "soon" are expected to show as version 0.
    struct Case {
        std::optional<Preferences::Value> stored;
        const char* shown;
    };
    GoHome();
    for (const Case& test : {Case{{}, "Version 0"}, Case{std::string("3"), "Version 3"},
                             Case{"2.95", "Version 2.95"}, Case{"soon", "Version 0"}}) {
        // Without this the value of the previous case would still be there when a case wants the
        // key absent.
        world().preferences().DeleteKey("Version");
        if (const auto* text = test.stored ? std::get_if<std::string>(&*test.stored) : nullptr) {
            world().preferences().SetString("Version", *text);
        } else if (test.stored) {
            world().preferences().SetInt("Version", std::get<int>(*test.stored));
        }
        // Opens the panel again without closing it, and the label must be right at once, with no
        // frame in between.
        MoreGameController::Instance->EnableMoreGame();
        EXPECT_EQ(TextOf("MoreGames/Panel/Version"), test.shown);
    }
    EXPECT_EQ(MoreGameController::Instance->m_pRectContent->size.y, 110);
    EXPECT_TRUE(Shows("MoreGames/Panel/List/Empty"));
}

TEST_F(PromotionTest, WithoutAppsThePowerGameAndTheNativePanelStayClosed) {
    ListApps(1, 1);
    GoHome();
    EXPECT_TRUE(Shows("BtnPowerGame"));
    ListApps(0, 0);
    // The button follows the list in a running scene: one frame after the count drops to 0 it is
    // gone, without loading the scene again.
    game->Step();
    EXPECT_FALSE(Shows("BtnPowerGame")) << "it goes as the list empties";
    AdsGameController::Instance->EnableAdsGame();
    EXPECT_FALSE(Shows("PowerGame/Popup"));
    // False means that no question was opened, so the caller is free to go on quitting. The step
    // after it would give a requested popup time to appear.
    EXPECT_FALSE(AskBeforeQuitting(*Find("Quit")->Get<PopupOpener>()));
    game->Step();
    EXPECT_FALSE(Shows(World::InstanceName(kQuitPopup)));
}

TEST_F(PromotionTest, ThePowerGameShowsAnAppAndItsNoQuits) {
    ListApps(4, 4);
    GoHome();
    ASSERT_TRUE(Shows("BtnPowerGame"));
    Tap("BtnPowerGame");
    ASSERT_TRUE(Shows("PowerGame/Popup/Panel"));
    const AdsGameController& popup = *AdsGameController::Instance;
    // Which of the four apps is shown is left open. The test checks only the common prefix, then
    // compares the widgets and the link with the popup's own fields.
    EXPECT_THAT(popup.m_strName, testing::StartsWith("Game "));
    EXPECT_EQ(TextOf("PowerGame/Popup/Panel/Name"), popup.m_strName);
    EXPECT_EQ(popup.m_ImgSS->sprite, picture);
    EXPECT_EQ(TextOf("PowerGame/Popup/Panel/BtnNo/Face/Label"), "Quit");

    Tap("PowerGame/Popup/Panel/BtnYes");
    EXPECT_THAT(links, ElementsAre(EndsWith("id=" + popup.m_strPackName)));
    EXPECT_TRUE(Shows("PowerGame/Popup")) << "it stays open";
    Tap("PowerGame/Popup/Panel/BtnClose");
    EXPECT_FALSE(Shows("PowerGame/Popup"));
    EXPECT_FALSE(world().quitRequested());

    // The popup is opened again because BtnClose only shut it. BtnNo is the button that asks the
    // world to quit.
    Tap("BtnPowerGame");
    Tap("PowerGame/Popup/Panel/BtnNo");
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(PromotionTest, TheQuestionBeforeQuittingShowsAnAppAndTheBackKeyAnswersStay) {
    ListApps(4, 1);  // the others are still loading
    GoHome();
    PopupOpener& opener = *Find("Quit")->Get<PopupOpener>();
    const std::string popup = World::InstanceName(kQuitPopup);
    std::set<std::string> names;
    // Repeated openings give both kinds of entry a turn, the one filled app and the three still
    // loading. The set keeps each name once and in order, so "App Name Loading..." comes before
    // "Game 1".
    for (int time = 0; time < 12; ++time) {
        ASSERT_TRUE(AskBeforeQuitting(opener));
        game->Step();
        ASSERT_TRUE(Shows(popup));
        names.insert(TextOf(popup + "/Panel/NativeAd/Name"));
        // The same call that opens the question answers it when it is already open. It returns
        // true both times, as the key press has been dealt with.
        EXPECT_TRUE(AskBeforeQuitting(opener)) << "the back key answers it";
        // Forty frames let the popup finish closing, so that the next round opens a new one.
        for (int frame = 0; frame < 40; ++frame) game->Step();
        EXPECT_FALSE(Shows(popup));
    }
    EXPECT_THAT(names, ElementsAre("App Name Loading...", "Game 1"));
    EXPECT_FALSE(world().quitRequested());

    AskBeforeQuitting(opener);
    game->Step();
    // No frame runs between the two taps and the label check, so the popup is still there for all
    // of them.
    Tap(popup + "/Panel/NativeAd/BtnYes");
    Tap(popup + "/Panel/BtnNo");
    EXPECT_EQ(TextOf(popup + "/Panel/BtnNo/Face/Label"), "Quit");
    EXPECT_TRUE(world().quitRequested());
}

// The build number after the dash decides, here against 15. "1.0.6-14" is one update behind and
// "1.0.5 -3" is 15 - 3 = 12 behind. An equal or higher number gets no offer, and neither does a
// version with no number or with "beta" in its place.
TEST_F(PromotionTest, TheUpdatePromptOffersOnlyANewerBuild) {
    struct Case {
        const char* version;
        bool offered;
        const char* current = "";
        const char* last = "";
        const char* updates = "";
    };
    service->m_strServerVersion_AND = "1.0.7";
    service->m_iServerVersionCode_AND = 15;
    for (const Case& test :
         {Case{"1.0.6-14", true, "1.0.6 - 14", "1.0.7 - 15", "1"},
          Case{"1.0.5 -3", true, "1.0.5 - 3", "1.0.7 - 15", "12"}, Case{"1.0.7-15", false},
          Case{"1.0.8-16", false}, Case{"1.0.6", false}, Case{"1.0.6-beta", false}}) {
        // The first offer leaves "1.0.7_15" set to 1, which would spoil the expected 0 of the
        // cases without an offer.
        world().preferences().DeleteAll();
        Configure::instance->strAppVersion_AND = test.version;
        GoHome();
        EXPECT_EQ(Shows("BtnUpdateGame"), test.offered) << test.version;
        EXPECT_EQ(Shows("UpdatePopup/Panel"), test.offered) << test.version;
        EXPECT_EQ(world().preferences().GetInt("1.0.7_15"), test.offered ? 1 : 0) << test.version;
        if (!test.offered) continue;
        // The button shows the version text as it was set, while the popup shows it split and
        // spaced anew: "1.0.5 -3" becomes "1.0.5 - 3".
        EXPECT_EQ(TextOf("BtnUpdateGame/Face/Current"), test.version);
        EXPECT_EQ(TextOf("BtnUpdateGame/Face/Last"), "1.0.7 - 15");
        EXPECT_EQ(TextOf("BtnUpdateGame/Badge/Label"), test.updates);
        EXPECT_EQ(TextOf("UpdatePopup/Panel/Versions/CurrentVersion"), test.current);
        EXPECT_EQ(TextOf("UpdatePopup/Panel/Versions/LastVersion"), test.last);
    }
}

TEST_F(PromotionTest, TheUpdateButtonsLeadToTheGamesOwnPage) {
    service->m_iServerVersionCode_AND = 2;
    GoHome();
    const std::string own = "id=" + world().device().facts().applicationId;
    Tap("UpdatePopup/Panel/BtnUpdateNow");
    EXPECT_FALSE(Shows("UpdatePopup/Panel"));
    Tap("BtnUpdateGame");
    EXPECT_THAT(links, ElementsAre(EndsWith(own), EndsWith(own)));

    // The preferences are kept here, so this also shows that what the first visit stored does not
    // silence the prompt.
    GoHome();
    ASSERT_TRUE(Shows("UpdatePopup/Panel")) << "it asks again at every start of the screen";
    Tap("UpdatePopup/Panel/BtnNoThanks");
    EXPECT_FALSE(Shows("UpdatePopup/Panel"));
    EXPECT_TRUE(Shows("BtnUpdateGame"));
}

TEST_F(PromotionTest, TheVersionLabelShowsTheBuildWhenThereIsOne) {
    const std::pair<const char*, const char*> cases[]{{"1.0.0-1", "Version 1.0.0 - 1"},
                                                      {"1.0.5", "Version 1.0.5"}};
    for (const auto& [version, label] : cases) {
        // Set before the scene is loaded, as the label is read right after. "1.0.0-1" is shown
        // with spaces round the dash, and a version without a build stays as it is.
        Configure::instance->strAppVersion_AND = version;
        GoHome();
        EXPECT_EQ(TextOf("VersionLabel"), label);
    }
}

}  // namespace
}  // namespace sugarvane
