/*
 * Plays the passage between scenes and the overlays that are kept across it: the fade, the loading
 * tip, the developer panel and the hidden scene, and ends with the rating texts. The scenes
 * changed to are empty, so what the tests find in the world comes from the managers and overlays
 * added in "Start". Transitions run on game time, so the tests step frames and look at chosen
 * moments of the fade. Stored preferences and the player's files decide what is opened or listed,
 * and are written before the call that reads them.
 */
#include <algorithm>
#include <climits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "engine/draw/canvas.h"
#include "engine/scene/world.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "screens/flow/developer_panel.h"
#include "screens/flow/loading_cookie.h"
#include "screens/flow/loading_tips.h"
#include "screens/flow/scene_names.h"
#include "screens/flow/transition.h"
#include "screens/splash_scene.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A game with its managers, the kept overlays, and empty scenes to change to.
class FlowTest : public PlayerTest {
protected:
    // Restart() comes last because the game it starts needs the scenes and templates already in
    // the catalog.
    FlowTest() {
        catalog.scenes["Start"] = [](Object& scene) {
            AddManagers(scene);
            AddLoadingTips(scene);
            AddDeveloperPanel(scene);
        };
        for (const char* name : Configure::kWorlds) catalog.scenes[name] = [](Object&) {};
        for (const char* name : {Configure::kPlayScene, kInfoScene}) {
            catalog.scenes[name] = [](Object&) {};
        }
        AddTipTemplates(catalog);
        AddLoadingImageTemplate(catalog);
        Restart();
    }

    void PlayFor(float seconds) {
        // The added half rounds to the nearest frame; the cast alone would drop a frame when the
        // product falls just below a whole number.
        for (int frame = 0; frame < int(seconds * kFramesPerSecond + 0.5f); ++frame) game->Step();
    }

    // Null when no transition runs, so a test that reads the opacity must be inside one.
    Object* Overlay() { return world().Find("TransitionCanvas/Background Layer"); }

    // A display of 0 counts as showing. The canvas is not checked for null, so it must still be
    // alive.
    bool TipShows() { return CanvasGuiController::Instance->canvas.IfLiving()->display == 0; }
};

TEST_F(FlowTest, AMapIsTheWorldLastVisitedOrElseTheFirst) {
    struct Case {
        const char* stored;
        const char* opened;
    };
    // No key, a name that is not one of the worlds, and an empty string all lead to the first
    // world; the stored fourth world is taken as it is.
    for (const Case& test :
         {Case{nullptr, Configure::WORLD_1}, Case{"2.MapScene_World4", Configure::WORLD_4},
          Case{"2.MapScene_World9", Configure::WORLD_1}, Case{"", Configure::WORLD_1}}) {
        // Clears what the previous case stored, without which "no key" could not be tested in any
        // other place than first.
        world().preferences().DeleteAll();
        if (test.stored) world().preferences().SetString(Configure::kLastWorldKey, test.stored);
        EXPECT_EQ(Transition::SceneToOpen(world(), Configure::kMapScene), test.opened)
            << (test.stored ? test.stored : "no key");
    }
    // The map's name alone stands for a choice of worlds; the play scene's name comes back
    // unchanged.
    EXPECT_EQ(Transition::SceneToOpen(world(), Configure::kPlayScene), Configure::kPlayScene);

    world().preferences().SetString(Configure::kLastWorldKey, Configure::WORLD_4);
    Transition::LoadLevel(world(), Configure::kMapScene, 1, kBlack);
    // With a duration of 1 the fade in takes half a second, so a quarter second gives an opacity
    // near 0.5. At 0.55 s the new scene is open, and at 1.1 s the overlay is gone.
    PlayFor(0.25f);
    ASSERT_TRUE(Overlay());
    EXPECT_NEAR(Overlay()->opacity, 0.5f, 0.05f);
    EXPECT_TRUE(world().Find("TransitionCanvas/Card")) << "the loading picture";
    PlayFor(0.3f);
    EXPECT_EQ(world().sceneName(), Configure::WORLD_4);
    PlayFor(0.55f);
    EXPECT_FALSE(world().Find("TransitionCanvas"));
    EXPECT_FALSE(TipShows()) << "only a level shows a tip";
}

TEST_F(FlowTest, ALevelFadesInAFlashWhateverTheDurationAndShowsATipWhileItLoads) {
    // The 3 would mean a slow fade if it counted here, yet the overlay is fully opaque after 0.2
    // s.
    Transition::LoadLevel(world(), Configure::kPlayScene, 3, kBlack);
    PlayFor(0.1f);
    EXPECT_GT(Overlay()->opacity, 0.4f);
    EXPECT_LT(Overlay()->opacity, 1);
    EXPECT_FALSE(TipShows());
    PlayFor(0.1f);
    EXPECT_EQ(Overlay()->opacity, 1);
    EXPECT_TRUE(TipShows());
    // One child means that a single tip was made for this change.
    EXPECT_EQ(world().Find("CanvasGuiController/Guide")->children().size(), 1u);

    // Counted from the call, the play scene is open at 1.4 s, the tip still shows at 2.8 s and is
    // hidden at 3.05 s, and the overlay is gone at 3.25 s.
    PlayFor(1.2f);
    EXPECT_EQ(world().sceneName(), Configure::kPlayScene);
    PlayFor(1.4f);  // most of the scene's second and the rest
    EXPECT_TRUE(TipShows());
    PlayFor(0.25f);
    EXPECT_FALSE(TipShows()) << "hidden as the fade out begins";
    PlayFor(0.2f);
    EXPECT_FALSE(world().Find("TransitionCanvas"));
}

TEST_F(FlowTest, AChangeAskedForDuringAnotherIsIgnored) {
    Transition::LoadLevel(world(), Configure::kMapScene, 1, kBlack);
    PlayFor(0.2f);
    // Asked for 0.2 s into the first change, before its scene has opened.
    Transition::LoadLevel(world(), Configure::kPlayScene, 1, kBlack);
    PlayFor(0.5f);
    EXPECT_EQ(world().sceneName(), Configure::WORLD_1);
    // Longer than a whole change to a level takes, so a request that had been queued instead of
    // dropped would have opened the play scene by now.
    PlayFor(3.5f);
    EXPECT_EQ(world().sceneName(), Configure::WORLD_1);
    EXPECT_FALSE(world().Find("TransitionCanvas"));

    Transition::LoadLevel(world(), Configure::kPlayScene, 1, kBlack);
    PlayFor(3.5f);
    EXPECT_EQ(world().sceneName(), Configure::kPlayScene) << "once it is over, the next one runs";
}

TEST_F(FlowTest, OnlyAnUnbrokenRunOfTapsOpensTheHiddenScene) {
    SceneTransition& button = world().sceneRoot().AddChild("Button").Add<SceneTransition>();
    // This many taps are not yet enough, and the tap outside ends the run, so the single tap after
    // it counts from the start again.
    for (int tap = 0; tap < SceneTransition::kHiddenSceneTaps; ++tap) button.ClickInside();
    button.ClickOutSide();
    button.ClickInside();
    PlayFor(0.1f);
    EXPECT_NE(world().sceneName(), kInfoScene);
    // Together with the tap before the pause this makes kHiddenSceneTaps + 1 in a row, so time
    // passing between taps does not break a run.
    for (int tap = 0; tap < SceneTransition::kHiddenSceneTaps; ++tap) button.ClickInside();
    PlayFor(0.1f);
    EXPECT_EQ(world().sceneName(), kInfoScene);
}

TEST_F(FlowTest, CoinsFromTheDeveloperPanelStayWithinWhatASaveHolds) {
    struct Case {
        int before;
        const char* typed;
        int after;
    };
    CrackController& panel = *CrackController::Instance;
    // Signs are understood, and text that is no number adds nothing. 10 - 25 stops at 0, and
    // INT_MAX - 5 plus 2147483647 stops at INT_MAX, where a plain int sum would overflow.
    for (const Case& test :
         {Case{10, "15", 25}, Case{10, "+5", 15}, Case{10, "-25", 0}, Case{10, "lots", 10},
          Case{10, "", 10}, Case{INT_MAX - 5, "2147483647", INT_MAX}}) {
        data().SavePlayerCoin(test.before);
        panel.pInputCoin->SetText(test.typed);
        panel.ClickAddCoin();
        EXPECT_EQ(data().GetPlayerCoin(), test.after) << test.before << " + " << test.typed;
    }
}

TEST_F(FlowTest, TheDeveloperPanelListsThePlayersFileAndAtMostAHundredLevels) {
    CrackController& panel = *CrackController::Instance;
    // Joins the texts of the whole branch, so the checks do not depend on how many Text widgets
    // the listing is split into.
    const auto listing = [&panel] {
        std::string text;
        for (const Text* part : panel.objContain->GetAllInBranch<Text>()) text += part->text;
        return text;
    };
    struct Case {
        int levels;
        int listed;
    };
    // Numbering starts at 0, so 101 levels list 0 to 99: the checks below look for 99 and for the
    // absence of 100. One case lies exactly on the limit.
    for (const Case test : {Case{3, 3}, Case{100, 100}, Case{101, 100}}) {
        std::string xml = "<Levels><Group>";
        for (int level = 0; level < test.levels; ++level) {
            xml += fmt::format(R"(<Level iLevel="{}"/>)", level);
        }
        folder.Write(PathOf(kLevelsFile), xml + "</Group></Levels>");
        panel.OnClickBtn_LoadLevelData();
        // Gives the panel time to fill in its listing after the click.
        PlayFor(0.3f);
        const std::string text = listing();
        EXPECT_EQ(std::ranges::count(text, '\n'), test.listed) << test.levels << " levels";
        EXPECT_THAT(text, HasSubstr(fmt::format(R"(iLevel="{}")", test.listed - 1)));
        EXPECT_THAT(text, Not(HasSubstr(fmt::format(R"(iLevel="{}")", test.listed))));
    }

    // The player's file replaces the levels listed before it and is not added to them.
    panel.OnClickBtn_LoadUserData();
    PlayFor(0.3f);
    EXPECT_THAT(listing(), HasSubstr(me().strName));
    EXPECT_THAT(listing(), Not(HasSubstr("iLevel")));
}

TEST_F(FlowTest, TheRatingTextsComeFromTheDeviceLanguageAndKeepWhatAFileLacks) {
    Configure& configure = *Configure::instance;
    // There is a text for French in general, and the region in "fr_CA" does not keep it from being
    // found.
    ReadRateGameStrings(world().resources(), "fr_CA", configure);
    EXPECT_EQ(configure.dialog_rate_title3, "Donnez-moi 5 étoiles");

    // The French title from the call above is overwritten with the English one, so a missing
    // language is not the same as a missing string.
    ReadRateGameStrings(world().resources(), "he", configure);
    EXPECT_EQ(configure.dialog_rate_title3, "Rate me 5 stars") << "a language without a file";

    resources.Write("rategame/languages/values-de/strings.xml",
                    R"(<resources><string name="dialog_rate_nothanks3">Nein</string></resources>)");
    resources.Write("rategame/languages/values-it/strings.xml", "<resources><string");
    // A marker that no file contains: if it survives, the German file without that string left the
    // field alone.
    configure.dialog_rate_title3 = "before";
    ReadRateGameStrings(world().resources(), "de", configure);
    EXPECT_EQ(configure.dialog_rate_nothanks3, "Nein");
    EXPECT_EQ(configure.dialog_rate_title3, "before");
    // This file breaks off inside a tag. "Nein" is left from the German file, so no English text
    // is loaded in its place either.
    ReadRateGameStrings(world().resources(), "it", configure);
    EXPECT_EQ(configure.dialog_rate_nothanks3, "Nein") << "an unreadable file changes nothing";
}

}  // namespace
}  // namespace sugarvane
