/*
 * Plays the map scenes in a headless game and checks both what the player sees and what is stored.
 * A test first sets progress through Reach, the preferences and Configure, then calls Open,
 * because the map takes its state from them as it loads. After that it steps frames, taps or calls
 * handlers, and reads the result from scene objects, preferences and managers. The managers
 * outlive a change of scene, so several maps can be opened in one test with the same player.
 * Delays are checked by looking shortly before and shortly after the moment something should
 * happen.
 */
#include <gmock/gmock.h>

#include "app/managers.h"
#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "engine/draw/visible.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "platform/headless.h"
#include "screens/map/avatar_character.h"
#include "screens/map/map_contents.h"
#include "screens/map/map_levels.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/map/map_tutorial.h"
#include "screens/map/switch_world.h"
#include "screens/map/ui_level.h"
#include "screens/rating/rating.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

using testing::IsEmpty;

/// Counts the cards that the map asks for.
class FakeTutorial final : public MapTutorial {
public:
    int shown = 0;
    void ShowOnMap() override { ++shown; }
};

/// A game with its managers, the six maps and stand-ins for the popups of other screens.
class MapTest : public testing::Test {
protected:
    MapTest() {
        // The first scene holds just the managers, so no map loads until a test calls Open, and
        // its state can be set before that.
        catalog.firstScene = "Start";
        catalog.scenes["Start"] = AddManagers;
        AddMapScenes(catalog);
        AddMapTemplates(catalog);
        for (const char* popup : {MapPopups::kLevel, MapPopups::kDailyRewards,
                                  MapPopups::kFreeCoinByVideo, MapPopups::kRate}) {
            // Each is a bare popup under the name the map asks for. A test sees that it was opened
            // by finding its "(Clone)".
            catalog.templates[popup] = [](Object& top) { Kit::MakePopup(top); };
        }
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .resources = resources.path(),
                                      .now = ParseIsoTime("2026-03-01T09:30:00Z")});
        Play(2);
        // The level that waits in the tests below has a file, as the shipped ones do.
        resources.Write("Levels/37.json", world().resources().LoadText("Levels/1").value_or(""));
        // No daily reward gets in the way, unless a test asks for one.
        world().preferences().SetString(MapKeys::kLastRewardTime, "2026-03-01T09:00:00Z");
    }

    World& world() { return game->world(); }
    static Configure& configure() { return *Configure::instance; }
    // Call this only after Open. It looks the instance up each time because the next Open loads
    // another scene, so a reference kept from before would be stale.
    static MapScene& map() { return *MapScene::Instance; }
    static PlayerUserInfor& me() { return *ClientGameController::Instance->pMe; }

    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) game->Step();
    }
    // The added half rounds to the nearest frame. A plain cast would lose a frame whenever the
    // product falls just short of a whole number.
    void PlaySeconds(float seconds) { Play(int(seconds * kFramesPerSecond + 0.5f)); }

    /// The player has won every level before `active`, with `stars` each.
    static void Reach(int active, int stars = 3) {
        PlayerUserInfor& player = me();
        // The arrays must have their full length before the loop writes to them by index.
        player.EnsureLevelArrays();
        // Level n is kept at index n - 1. Levels from `active` up are not touched, so a second
        // call with a smaller number leaves the old scores above it in place.
        for (int level = 1; level < active; ++level) {
            player.arrLevelScore[std::size_t(level - 1)] = 1000;
            player.arrStar[std::size_t(level - 1)] = std::uint8_t(stars);
        }
        // The player's own number is the last level won, one below the newest open level: Reach(5)
        // stores 4, and button 5 glows.
        player.iLevelActive = active - 1;
    }

    void Open(int world) {
        // `this->` is needed because the parameter hides the accessor of the same name.
        this->world().LoadScene(SceneOfWorld(world));
        Play(2);
    }

    UILevel& Level(int index) { return *map().LevelButton(index); }
    Object* Found(std::string_view path) { return world().Find(path); }
    int LastClick() { return world().preferences().GetInt(MapKeys::kLastClickLevel, -1); }

    /// Where the marker of the player stands, on the map's content.
    Vec2 MarkerOnContent() {
        const Object& content = *map().scrollContent;
        // The inverse of the content's transform takes the scrolling out again, so the result can
        // be compared directly with getLevelPos however far the map has scrolled.
        return content.ToWorld().Inverse() * map().objMeAvatarCharacter->object().WorldPosition();
    }

    /// A finger's tap on the middle of what the object shows.
    void Tap(const Object& object) {
        const std::vector<VisibleView> views = ListVisible(world());
        const auto seen = std::ranges::find_if(
            views, [&](const VisibleView& view) { return &view.view->object() == &object; });
        // The object itself must draw something; a parent whose picture sits on a child is not
        // found. A failure here leaves only this helper, and the test goes on without the tap.
        ASSERT_NE(seen, views.end()) << object.Path() << " is not on the screen";
        const Vec2 point = seen->placement.toScreen * seen->placement.box.Center();
        // Press and release are fed two frames apart, so the game handles them as separate events.
        // They carry a screen point and no object, so what lies on top at that point matters.
        world().input().Feed({InputEvent::Kind::Press, point});
        Play(2);
        world().input().Feed({InputEvent::Kind::Release, point});
        Play(2);
    }

    LogCapture log;
    TempFolder folder;
    TempFolder resources;
    // The game looks templates up here while it runs, and a test below relies on that by erasing
    // one. It is declared before `game` so that it is destroyed after it.
    Catalog catalog;
    std::optional<Headless> game;
};

// ---- Opening.

TEST_F(MapTest, AMapOpensOnTheLevelLastClickedWithThePlayersTotals) {
    Reach(127);
    me().iCoin = 12480;
    world().preferences().SetInt(MapKeys::kLastClickLevel, 120);
    Open(1);
    EXPECT_THAT(log.complaints, IsEmpty());
    EXPECT_EQ(map().coinText->text, "12,480");
    // 126 levels won with three stars each make 378.
    EXPECT_EQ(map().starText->text, "378");

    // The content moves down as the map scrolls up, so half the canvas minus its position is the
    // content height at the middle of the screen. Level 120 must lie there.
    const float shown = map().canvasHeight / 2 - map().scrollContent->position.y;
    EXPECT_NEAR(shown, map().getLevelPos(120).y, 0.5f);
    EXPECT_THAT(MarkerOnContent(), IsAt(map().getLevelPos(120).x, map().getLevelPos(120).y + 80));
    EXPECT_EQ(map().arrObjFriendsAvatarCharacter.size(), 0u);
}

TEST_F(MapTest, OnlyTheNewestLevelGlowsAndOnlyPlayedLevelsShowTheirStars) {
    Reach(5, 2);
    Open(1);
    for (int index = 1; index <= 7; ++index) {
        const UILevel& level = Level(index);
        EXPECT_EQ(level.level, index);
        EXPECT_EQ(level.object().Find("CurrentLevel(Clone)") != nullptr, index == 5) << index;
        EXPECT_EQ(level.star1->object().activeSelf(), index < 5) << index;
    }
    EXPECT_EQ(Level(4).status, MAP_LEVEL_STATUS::OPENED);
    // Level 4 was won with two stars, so sprite 0 is the look of a star earned and sprite 1 that
    // of a star missed.
    EXPECT_EQ(Level(4).star2->sprite, map().arrspriteStarStatus[0]);
    EXPECT_EQ(Level(4).star3->sprite, map().arrspriteStarStatus[1]);
    EXPECT_EQ(Level(5).status, MAP_LEVEL_STATUS::CURRENT);
    EXPECT_EQ(Level(6).status, MAP_LEVEL_STATUS::LOCKED);
    EXPECT_EQ(Level(6).background->sprite, map().arrspriteLevelStatus[2]);
}

TEST_F(MapTest, ALockedButtonIgnoresTapsAndAnOpenOneOpensItsLevel) {
    Reach(5);
    // The map opens around this level, which brings buttons 3 and 7 onto the screen, where Tap can
    // find them.
    world().preferences().SetInt(MapKeys::kLastClickLevel, 5);
    Open(1);
    PlaySeconds(0.5f);
    // The player's marker stands over the button above the newest.
    Tap(Level(7).background->object());
    EXPECT_FALSE(Found("LevelPopup(Clone)"));
    EXPECT_EQ(LastClick(), 5);

    Tap(Level(3).background->object());
    EXPECT_TRUE(Found("LevelPopup(Clone)"));
    // An open button stores the click, loads the level and moves the marker, all within the frames
    // of the tap itself.
    EXPECT_EQ(LastClick(), 3);
    EXPECT_EQ(LevelLoader::instance->level, 3);
    EXPECT_THAT(MarkerOnContent(), IsAt(map().getLevelPos(3).x, map().getLevelPos(3).y + 80));
}

// ---- Scrolling and the worlds.

TEST_F(MapTest, TheWayToEachWorldShowsOnceItsFirstLevelIsOpen) {
    // Level 2001 is the first of world 5, as 4 * 500 + 1. The way from 4 to 5 is therefore open,
    // while world 6 would need level 2501. Ways back to earlier worlds show as well.
    Reach(2001);
    const std::tuple<int, const char*, bool> cases[]{{4, "BtnToWorld5", true},
                                                     {4, "BtnToWorld3", true},
                                                     {5, "BtnToWorld6", false},
                                                     {5, "BtnToWorld4", true}};
    for (const auto& [world, button, shown] : cases) {
        Open(world);
        EXPECT_EQ(Found(button) != nullptr, shown) << world << " " << button;
    }
    // World 5 is still open here, as the last one of the loop.
    EXPECT_TRUE(Found("WorldEnd/GateShut")) << "the way to world 6 stands shut";
}

TEST_F(MapTest, BeyondItsWorldTheTargetIsTheWorldsLastLevelAndTheMapOpensAtItsGate) {
    Reach(700);
    world().preferences().SetInt(MapKeys::kLastClickLevel, 640);
    world().preferences().SetString(Configure::kLastWorldKey, Configure::WORLD_2);
    Open(2);
    // Level 700 is button 200 of world 2, since positions are asked for by the number within the
    // world.
    EXPECT_THAT(map().TargetPosition(), IsAt(map().getLevelPos(200).x, map().getLevelPos(200).y));

    Found("BtnToWorld1")->Get<SwitchWorldController>()->OnClickBtnSwitchWorld();
    // No frame has run since the click, so the handler must store both values at once. Level 500
    // is the last of world 1, which makes that map open at the end the player comes back through.
    EXPECT_EQ(LastClick(), 500);
    EXPECT_EQ(world().preferences().GetString(Configure::kLastWorldKey), Configure::WORLD_1);
    Open(1);
    EXPECT_THAT(map().TargetPosition(), IsAt(map().getLevelPos(500).x, map().getLevelPos(500).y));
    const Object& end = *map().pTransSwitchWorld->parent();
    const Vec2 camera = map().GetPositionCurrentCamera();
    EXPECT_NEAR(camera.y, end.LocalPosition().y + 800, 0.5f);
    // So near the top, the map opens at its very end.
    const ScrollView& scroll = *map().scrollView;
    // 1 is the top of the scroll range.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1);
}

TEST_F(MapTest, TheFindButtonShowsWhileTheNewestLevelIsOffTheScreenAndScrollsBackToIt) {
    Reach(300);
    world().preferences().SetInt(MapKeys::kLastClickLevel, 300);
    Open(1);
    EXPECT_FALSE(map().foundTarget->activeSelf());
    // This jumps to the start of the map, far from level 300. One frame must be enough for the
    // button to appear.
    map().scrollContent->position.y = 0;
    Play();
    ASSERT_TRUE(map().foundTarget->activeSelf());
    // The picture is on the child, and Tap needs an object that draws.
    Tap(*map().foundTarget->Find("Face"));
    PlaySeconds(1.3f);
    const float shown = map().canvasHeight / 2 - map().scrollContent->position.y;
    EXPECT_NEAR(shown, map().TargetPosition().y, 0.5f);
    EXPECT_FALSE(map().foundTarget->activeSelf());
}

// ---- The level that waits.

TEST_F(MapTest, AWaitingLevelOpensBeforeThePlayersEyesAndThenItsPopup) {
    Reach(37);
    // The marker starts one level before the waiting one, so its move to 37 can be seen.
    world().preferences().SetInt(MapKeys::kLastClickLevel, 36);
    configure().autoPopup = 37;
    FakeTutorial& tutorial = world().sceneRoot().AddChild("Tutorial").Add<FakeTutorial>();
    // It is added to the scene that is open now, so without this Open would destroy it along with
    // that scene.
    tutorial.object().KeepAcrossScenes();
    MapTutorial::instance = tutorial;
    Open(1);
    const UILevel& level = Level(37);
    // Level 37 is already open in the player's data, yet its button keeps the locked look until
    // the effect has played.
    EXPECT_EQ(level.background->sprite, map().arrspriteLevelStatus[2]) << "the locked look";
    // The lookup is repeated on each call, because the effect does not exist until the map creates
    // it.
    const auto effect = [&] { return level.button->Find("LevelActiveAction(Clone)"); };

    // Counted from here, the effect appears between 0.7 and 0.8 seconds, the click moves to 37
    // between 2.2 and 2.3, the marker has arrived by 3.3, and the popup opens between 3.3 and 3.5.
    // The short steps enclose each moment, so changing one delay in the scene shifts the checks
    // after it.
    PlaySeconds(0.7f);
    EXPECT_FALSE(effect());
    PlaySeconds(0.1f);
    ASSERT_TRUE(effect());
    EXPECT_EQ(effect()->SiblingIndex(), 1);
    EXPECT_EQ(effect()->Get<Animator>()->state(), "Show");

    PlaySeconds(1.4f);
    EXPECT_EQ(LastClick(), 36);
    PlaySeconds(0.1f);
    EXPECT_EQ(LastClick(), 37);
    PlaySeconds(1);
    EXPECT_THAT(MarkerOnContent(), IsAt(map().getLevelPos(37).x, map().getLevelPos(37).y + 80));
    EXPECT_EQ(effect()->Get<Animator>()->state(), "Stand");

    EXPECT_FALSE(Found("LevelPopup(Clone)"));
    PlaySeconds(0.2f);
    EXPECT_TRUE(Found("LevelPopup(Clone)"));
    // The waiting level is forgotten only some time after its popup has opened, and by then the
    // tutorial has been asked for exactly once.
    EXPECT_EQ(configure().autoPopup, 37);
    PlaySeconds(0.5f);
    EXPECT_EQ(configure().autoPopup, 0);
    EXPECT_EQ(tutorial.shown, 1);
    EXPECT_TRUE(tutorial.bIsHelp);
}

TEST_F(MapTest, ADueRatingPromptComesBeforeTheWaitingLevelUnlessThePlayerHasRatedEnough) {
    Reach(37);
    configure().m_iNumLevelPlayed = 12;
    // Model 0 asks every time. Model 1 would ask once a run, and this test opens the map several
    // times in one run.
    configure().iMapScene_Show_Model = 0;
    // The waiting level is set anew on each call, because an earlier opening may have used it up.
    // Erasing the template lasts for the rest of the test, so the call without a popup has to come
    // last.
    const auto opens = [this](int rateCount, bool withPopup) {
        world().preferences().SetInt(RatingKeys::kRateCount, rateCount);
        if (!withPopup) catalog.templates.erase(MapPopups::kRate);
        configure().autoPopup = 37;
        Open(1);
        const bool due = map().m_bIsNeedShowRate;
        // Two seconds are past the 0.8 by which the effect appears, and well before the level's
        // own popup.
        PlaySeconds(2);
        return std::tuple(due, Found("RatePopup(Clone)") != nullptr,
                          Found("Level 37/Button/LevelActiveAction(Clone)") != nullptr);
    };
    // The due flag is set even here, so the count of ratings is weighed separately when the prompt
    // would open.
    EXPECT_EQ(opens(5, true), std::tuple(true, false, true)) << "rated enough: the level opens";
    EXPECT_EQ(opens(0, true), std::tuple(true, true, false)) << "the prompt first";
    // The event is raised directly, without going through the prompt's buttons; the map waits for
    // it before it opens the level.
    RatePopupController::OnOpenLevelPopup.Emit();
    PlaySeconds(1);
    EXPECT_TRUE(Found("Level 37/Button/LevelActiveAction(Clone)")) << "then the level";
    EXPECT_EQ(opens(0, false), std::tuple(true, false, true)) << "no prompt to wait for";
}

TEST_F(MapTest, TheMarkerWalksToTheNextWorldsGateOnceTheWorldsLastLevelIsWon) {
    for (const bool won : {true, false}) {
        Reach(501);
        // Reach fills in a win of level 500 on both rounds, so the second takes it back: its score
        // at index 499 and the player's number.
        if (!won) {
            me().arrLevelScore[499] = 0;
            me().iLevelActive = 499;
        }
        world().preferences().SetInt(MapKeys::kLastClickLevel, 500);
        Open(1);
        // The gate is brought into the content's coordinates, the same ones MarkerOnContent uses.
        const Vec2 gate =
            map().scrollContent->ToWorld().Inverse() * map().pTransSwitchWorld->WorldPosition();
        const Vec2 start = MarkerOnContent();
        // The marker rests for at least 1.9 seconds and must have arrived by 3.6, standing 100
        // above the gate.
        PlaySeconds(1.9f);
        EXPECT_THAT(MarkerOnContent(), IsAt(start.x, start.y));
        PlaySeconds(1.7f);
        const Vec2 end = won ? gate + Vec2{0, 100} : start;
        EXPECT_THAT(MarkerOnContent(), IsAt(end.x, end.y)) << won;
    }
}

// ---- Markers.

TEST_F(MapTest, FriendsStandOnTheirLevelsOnTheirOwnWorldOnly) {
    ClientGameController& model = *ClientGameController::Instance;
    model.pList_UserFriends = {{.strName = "Ada", .iLevelActive = 1200}};
    // Bea's level also lies in world 3, yet one marker is expected there while Ada is listed. This
    // second list is used only when the first is empty, as the end of the test shows.
    model.pList_UserFriends_5RandomActive = {{.strName = "Bea", .iLevelActive = 1100}};
    Reach(1300);
    const std::pair<int, std::size_t> cases[]{{2, 0}, {3, 1}, {4, 0}};
    for (const auto& [world, markers] : cases) {
        Open(world);
        // The player, at level 1300, is in world 3 too but is not counted here; that marker is
        // kept apart.
        EXPECT_EQ(map().arrObjFriendsAvatarCharacter.size(), markers) << world;
    }
    Open(3);
    const AvatarCharacterController& friendMarker = *map().arrObjFriendsAvatarCharacter.front();
    EXPECT_EQ(friendMarker.txName->text, "Ada");
    EXPECT_EQ(friendMarker.txLevel->text, "Level 1200");
    EXPECT_TRUE(friendMarker.m_imgAvata->sprite) << "a friend without a picture has a built-in one";

    model.pList_UserFriends.clear();
    Open(3);
    ASSERT_EQ(map().arrObjFriendsAvatarCharacter.size(), 1u);
    EXPECT_EQ(map().arrObjFriendsAvatarCharacter.front()->txName->text, "Bea");
}

TEST_F(MapTest, AMarkerWearsTheMedalOfItsPlaceAndNoneOutsideTheFirstThree) {
    Open(1);
    AvatarCharacterController& marker = *map().objMeAvatarCharacter;
    const std::pair<int, const char*> cases[]{
        {0, "---"}, {1, "G--"}, {2, "-S-"}, {3, "--C"}, {4, "---"}};
    for (const auto& [rank, medals] : cases) {
        // One marker goes through all the ranks, so each call must also take off the medal of the
        // call before.
        marker.setRank(rank);
        std::string shown;
        for (const auto& [medal, letter] :
             {std::pair{marker.objRankGold, 'G'}, std::pair{marker.objRankSilver, 'S'},
              std::pair{marker.objRankCopper, 'C'}}) {
            shown += medal->activeSelf() ? letter : '-';
        }
        EXPECT_EQ(shown, medals) << rank;
    }
}

// ---- The daily reward, the back key and the map's own popups.

TEST_F(MapTest, TheDailyRewardOpensByItselfOnTheFirstMapOfARunOnly) {
    // This is 30 hours ahead of the game's clock, which the rule treats as due.
    world().preferences().SetString(MapKeys::kLastRewardTime, "2026-03-02T15:30:00.0000000Z");
    Open(1);
    EXPECT_TRUE(map().m_ObjMaskDisableTouch->activeSelf());
    PlaySeconds(1.1f);
    EXPECT_TRUE(Found("DailyRewardsPopup(Clone)"));
    EXPECT_FALSE(map().m_ObjMaskDisableTouch->activeSelf());

    // An unreadable time is due as well, so only the limit of once a run keeps the popup shut
    // here.
    world().preferences().SetString(MapKeys::kLastRewardTime, "not a time");
    Open(2);
    PlaySeconds(1.1f);
    EXPECT_FALSE(Found("DailyRewardsPopup(Clone)")) << "not again in this run";
}

TEST_F(MapTest, TheBackKeyClosesTheLevelsPopupOrElseLeavesTheGame) {
    Open(1);
    map().ShowLevelPopupFromLevelUI();
    Play();
    world().input().Feed({InputEvent::Kind::Back});
    Play();
    EXPECT_FALSE(world().quitRequested());
    // The popup takes a moment to close, and only once it is gone does the next press of the key
    // quit.
    PlaySeconds(0.6f);
    EXPECT_FALSE(Found("LevelPopup(Clone)"));
    world().input().Feed({InputEvent::Kind::Back});
    Play();
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(MapTest, TheSettingsShowTheVersionAndTheLivesWaitForNoOtherPopup) {
    Open(1);
    Tap(*Found("BtnSetting/Face"));
    PlaySeconds(0.5f);
    const Object* settings = Found("SettingMapPopup(Clone)");
    ASSERT_TRUE(settings);
    EXPECT_THAT(Found("SettingMapPopup(Clone)/Panel/VersionWell/Version")->Get<Text>()->text,
                testing::StartsWith("Version "));
    EXPECT_TRUE(Found("SettingMapPopup(Clone)/Panel/BtnSound"));
    EXPECT_TRUE(Found("SettingMapPopup(Clone)/Panel/BtnMusic"));

    // The test never closes the settings popup, and the lives still open at the end. It is the
    // free coins popup that holds them back.
    map().CoinButtonClick();
    Play();
    map().LifeButtonClick();
    Play();
    EXPECT_FALSE(Found("LifePopup(Clone)")) << "while the free coins are open";
    Found("FreeCoinByVideo(Clone)")->Destroy();
    Play();
    map().LifeButtonClick();
    Play();
    EXPECT_TRUE(Found("LifePopup(Clone)"));
}

}  // namespace
}  // namespace sugarvane
