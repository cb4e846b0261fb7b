#include "screens/rating/rating.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/managers.h"
#include "board/level_loader.h"
#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "platform/headless.h"
#include "platform/store_review_stand_in.h"
#include "screens/map/map_popups.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"
#include "support/advert_fixture.h"
#include "support/game_analytics_fixture.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The address in the fixture's settings ends in a slash, and the page must still have a single
// slash after the host.
constexpr const char* kStorePage = "http://store.test/store/apps/details?id=com.example.sugarvane";

/// A run with its managers, in which both rating prompts and the plain buttons can be tapped on
/// level 20. The advert manager asks the store's stand-in for its review sheet.
class RatingTest : public testing::Test {
protected:
    RatingTest() {
        AddRateTemplates(catalog, MapPopups::kRate);
        // The templates are added first, so the popup is in the catalog when the game is made from
        // it.
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .settings = {"storeAddress=http://store.test/"}});
        // This frame comes before the log is redirected, so messages from starting up count
        // neither as links nor as complaints.
        Play(1);
        Log::Redirect([this](Log::Level level, std::string_view message) {
            constexpr std::string_view kOpened = "Link opened: ";
            if (message.starts_with(kOpened)) links.emplace_back(message.substr(kOpened.size()));
            // Keeps everything that is not plain information, which is how the language test
            // notices a file that fails to load.
            if (level != Log::Level::Info) complaints.emplace_back(message);
        });
        Object& adverts = world().sceneRoot().AddChild("AdmobManager");
        adverts.Add<AdmobManager>(
            AdvertServices{.firstNetwork = networks.first,
                           .secondNetwork = networks.second,
                           .storeReview = &adverts.Add<StoreReviewStandIn>()});
        analytics = &world().sceneRoot().AddChild("GameAnalytics").Add<FakeGameAnalytics>();
        // Points the shared instance at the fake, so events sent through it end up in designs.
        GameAnalytics::instance = *analytics;
        Object& menuObject = world().sceneRoot().AddChild("MenuRate");
        menu = &menuObject.Add<MenuRate>();
        buttons = &menuObject.Add<Rate>();
        LevelLoader::instance->level = 20;
        Play(1);
    }

    // The handler writes to links and complaints. Both are declared after `game` and so are
    // destroyed before it, which is why the handler must go before the game is taken down.
    ~RatingTest() override { Log::Redirect({}); }

    World& world() { return game->world(); }
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) game->Step();
    }

    // The default of -1 tells a tally that was never written from one that holds 0.
    int RateCount() { return world().preferences().GetInt(RatingKeys::kRateCount, -1); }
    bool ReviewShown() { return world().Find("SampleReview") != nullptr; }
    std::vector<std::string> Designs() { return std::exchange(analytics->designs, {}); }
    std::vector<std::string> Links() { return std::exchange(links, {}); }

    // The frame lets the popup start before it is used. The reference holds only until the popup
    // closes and is destroyed.
    RatePopupController& OpenPopup() {
        Object* top = world().Instantiate(MapPopups::kRate);
        Play(1);
        return *top->Get<RatePopupController>();
    }

    // Declared before `game`, so the data folder outlives the run that uses it.
    TempFolder folder;
    Catalog catalog{"Start", {{"Start", AddManagers}}, {}};
    std::optional<Headless> game;
    AdvertFixture networks;
    FakeGameAnalytics* analytics = nullptr;
    MenuRate* menu = nullptr;
    Rate* buttons = nullptr;
    std::vector<std::string> links;
    std::vector<std::string> complaints;
};

TEST_F(RatingTest, TheFirstRateTapEverAsksForTheReviewSheetAndEveryLaterOneOpensTheStorePage) {
    menu->OnClickBtnYes();
    EXPECT_EQ(RateCount(), 1);
    EXPECT_THAT(Designs(), ElementsAre("CLICK_RATE_BYInApp:ASK_MENU_PLAYSCENE:LEVEL_20"));
    // Four frames fall short of the tenth of a second and ten go past it. The event and the count,
    // by contrast, are there straight after the tap.
    Play(4);
    EXPECT_FALSE(ReviewShown()) << "the sheet waits a tenth of a second";
    Play(6);
    EXPECT_TRUE(ReviewShown());
    EXPECT_FALSE(menu->object().activeSelf()) << "the menu has gone";
    EXPECT_THAT(Links(), IsEmpty());

    world().Find("SampleReview/Panel/BtnReviewLater")->Get<Button>()->onClick.Emit();
    Play(40);
    EXPECT_FALSE(ReviewShown());

    // The popup of the map counts in the same tally.
    OpenPopup().OnClickBtn_Rate();
    // The menu's tap made it 1 and the popup's makes it 2, so the popup takes the store page, and
    // its event says BYURL instead of BYInApp.
    EXPECT_EQ(RateCount(), 2);
    EXPECT_THAT(Links(), ElementsAre(kStorePage));
    EXPECT_THAT(Designs(), ElementsAre("CLICK_RATE_BYURL:ASK_MENU_MAPSCENE:LEVEL_20"));
    // Twice as long as the first sheet needed to appear.
    Play(20);
    EXPECT_FALSE(ReviewShown()) << "the review sheet is offered once";
}

TEST_F(RatingTest, NeverAskingAgainIsKeptAndLeavesTheTallyOfTapsAlone) {
    // Starts from 3 so that both a reset and an extra count would show.
    world().preferences().SetInt(RatingKeys::kRateCount, 3);
    menu->OnClickBtnNerver();
    EXPECT_EQ(world().preferences().GetInt(RatingKeys::kNeverRate), 1);
    EXPECT_EQ(RateCount(), 3);
    EXPECT_FALSE(menu->object().activeSelf());
    EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(RatingTest, EachWayOutOfTheMapsPopupClosesItAndLetsTheMapGoOn) {
    using Way = void (RatePopupController::*)();
    for (const Way way :
         {&RatePopupController::OnClickBtn_No, &RatePopupController::OnClickBtn_Dislike,
          &RatePopupController::OnClickBtn_Rate}) {
        int goesOn = 0;
        Object& listener = world().sceneRoot().AddChild("Map");
        // The handler refers to goesOn, which lives for one pass of the loop. The listener is
        // therefore destroyed before the pass ends.
        RatePopupController::OnOpenLevelPopup.Connect(listener, [&goesOn] { ++goesOn; });
        RatePopupController& popup = OpenPopup();
        (popup.*way)();
        Play(40);
        EXPECT_EQ(goesOn, 1);
        EXPECT_FALSE(world().Find("RatePopup(Clone)"));
        listener.Destroy();
        Play(1);
    }
    // Three popups were closed, and the first counted tap takes the tally from unwritten to 1.
    EXPECT_EQ(RateCount(), 1) << "only the rate button counts";
}

TEST_F(RatingTest, ThePlainButtonsOpenTheStorePageAndSayWhereTheyWere) {
    using Tap = void (Rate::*)();
    // The home screen's event carries no level, while the others end with the level the fixture
    // set.
    const std::pair<Tap, const char*> kButtons[]{
        {&Rate::Rate1Game_HomeScene, "CLICK_RATE:HOME_SCENE"},
        {&Rate::Rate1Game_MapScene, "CLICK_RATE:MAP_SCENE:LEVEL_20"},
        {&Rate::Rate1Game_MenuPause, "CLICK_RATE:MENU_PAUSE:LEVEL_20"},
        {&Rate::Rate1Game_MenuWin, "CLICK_RATE:MENU_WIN:LEVEL_20"},
        {&Rate::Rate1Game_AskMenu, "CLICK_RATE:ASK_MENU:LEVEL_20"},
    };
    for (const auto& [tap, event] : kButtons) {
        (buttons->*tap)();
        EXPECT_THAT(Designs(), ElementsAre(event));
        EXPECT_THAT(Links(), ElementsAre(kStorePage)) << event;
    }
    EXPECT_EQ(RateCount(), -1) << "no tap of a prompt";
}

TEST_F(RatingTest, TheTestLoadersGoThroughEveryLanguageAndThenStayWithEnglish) {
    Configure& configure = *Configure::instance;
    RatePopupController& popup = OpenPopup();
    // Positions count from 0, so the first call loads position 0 and the 41st loads position 40.
    for (int call = 1; call <= 41; ++call) popup.NextLanguage();
    EXPECT_EQ(configure.dialog_rate_nothanks3, "Không, cảm ơn") << "position 40";
    EXPECT_THAT(complaints, IsEmpty()) << "every language of the list has its file";
    popup.NextLanguage();
    EXPECT_EQ(configure.dialog_rate_nothanks3, "No, thanks") << "position 41, and after";
    popup.ChangeLanguageForTest("fr");
    EXPECT_EQ(configure.dialog_rate_nothanks3, "Non, merci");
}

TEST_F(RatingTest, ArabicReadsTheWaysOutFromTheRight) {
    RatePopupController& popup = OpenPopup();
    Object& no = *popup.object().Find("Panel/BtnNo");
    // Arabic comes first, so the French case also shows the button moving back to the left. The
    // position is read without a frame in between.
    const std::pair<const char*, float> kLanguages[]{{"ar", 1}, {"fr", -1}, {"ja", -1}, {"th", -1}};
    for (const auto& [language, side] : kLanguages) {
        popup.ChangeLanguageForTest(language);
        EXPECT_EQ(no.position.x, side * RatePopupController::kWayOutX) << language;
    }
}

}  // namespace
}  // namespace sugarvane
