/*
 * Checks how cameras, canvases, backdrops and textures adapt to the screen. Two scene names share
 * one builder, so any difference between them comes from the name and not from the objects. Enter
 * sets the screen size, loads the scene and runs one step, after which sizes and viewports can be
 * read. Notch, bottom strip and texture tests change the world's settings around that step and
 * check that the fitting follows them.
 */
#include <set>

#include "core/fitting/backdrops.h"
#include "core/fitting/camera_resolution.h"
#include "core/fitting/resource_manager.h"
#include "core/fitting/safe_area_camera.h"
#include "engine/data/resources.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "support/player_fixture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

constexpr const char* kMap = Configure::WORLD_3;
constexpr const char* kPlay = Configure::kPlayScene;

class FittingTest : public PlayerTest {
protected:
    FittingTest() { catalog.scenes[kMap] = catalog.scenes[kPlay] = BuildScene; }

    // CameraResolution gets its second camera and both canvases by hand, as these must exist
    // before their pointers are stored. The main camera sits on the same object as the component
    // and is not in the list.
    static void BuildScene(Object& scene) {
        Object& group = scene.AddChild("CameraGroup");
        Object& main = group.AddChild("Main");
        main.Add<Camera>();
        main.Add<SafeAreaCamera>();
        auto& resolution = main.Add<CameraResolution>();
        resolution.arrCameraSet = {group.AddChild("CameraUITop").Add<Camera>()};
        resolution.pCanvas_UITop_Scaler = scene.AddChild("Top").Add<Canvas>();
        resolution.pCanvas_UIPopup_Scaler = scene.AddChild("Popups").Add<Canvas>();
    }

    // The size is set before the load, so that the new scene's components meet the right screen in
    // their first step. A safe area has to be set before this call for the same reason.
    void Enter(const char* scene, Vec2 screen) {
        world().SetScreenSize(screen);
        world().LoadScene(scene);
        game->Step();
    }

    // Find's result is used without a check, so the name must belong to an object in the loaded
    // scene.
    Camera& CameraOf(const char* name) { return *world().Find(name)->Get<Camera>(); }
    Vec2 ReferenceOf(const char* name) {
        return world().Find(name)->Get<Canvas>()->referenceResolution;
    }
};

TEST_F(FittingTest, TheScreensShapePicksOrBlendsRows) {
    // Each row gives scene, screen, camera size and the heights of the top and popup canvases.
    // What counts is width over height: 1080 x 1920 is 0.5625, and the play scene and the map
    // answer it differently. The last two rows, 0.4 and 2, are the narrowest and widest shapes
    // tried.
    const std::tuple<const char*, Vec2, float, float, float> cases[]{
        {kPlay, {1080, 1920}, 7.93f, 1158, 1400},      {kMap, {1080, 1920}, 7.87f, 1280, 1391},
        {kMap, {1080, 2160}, 8.8997f, 1280, 1515.97f}, {kPlay, {650, 1000}, 7.9f, 1066, 1302.36f},
        {kMap, {720, 1000}, 5.84f, 1280, 1228},        {kMap, {7005, 10000}, 6.28f, 1280, 1228},
        {kPlay, {400, 1000}, 9.58f, 1314, 1616},       {kPlay, {2000, 1000}, 7.72f, 1103, 1280}};
    for (const auto& [scene, screen, size, topHeight, popupHeight] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", scene, screen.x / screen.y));
        Enter(scene, screen);
        EXPECT_NEAR(CameraOf("Main").orthographicSize, size, 0.0001);
        EXPECT_NEAR(CameraOf("CameraUITop").orthographicSize, size, 0.0001);
        // The reference width stays 720 on every screen; only the height changes.
        EXPECT_THAT(ReferenceOf("Top"), IsAt(720, topHeight));
        EXPECT_THAT(ReferenceOf("Popups"), IsAt(720, popupHeight));
    }
}

TEST_F(FittingTest, ANotchCutsTheTopOffTheCameras) {
    const Vec2 screen{1080, 2340};
    // A notch of 40 cuts 92 off the main camera in both scenes, but the map's interface camera
    // keeps the full screen. A notch of 20 cuts nothing.
    const std::tuple<const char*, float, float, float> cases[]{
        {kPlay, 40, 92, 92}, {kMap, 40, 92, 0}, {kPlay, 20, 0, 0}};
    for (const auto& [scene, notch, mainCut, interfaceCut] : cases) {
        world().SetSafeArea({{0, notch}, screen});
        Enter(scene, screen);
        EXPECT_EQ(CameraOf("Main").Viewport(), (Rect{{0, mainCut}, screen}));
        EXPECT_EQ(CameraOf("CameraUITop").Viewport(), (Rect{{0, interfaceCut}, screen}));
        // The stored height is what remains below the cut, 2340 - 92 = 2248 with the deeper notch,
        // while the width is left whole.
        EXPECT_EQ(Configure::instance->m_fScreenHeight, screen.y - mainCut);
        EXPECT_EQ(Configure::instance->m_fScreenWidth, screen.x);
    }
}

TEST_F(FittingTest, BackdropsFillTheView) {
    Enter(kPlay, {1080, 1920});
    // The view is 2 * 7.93 = 15.86 units high and 0.5625 times as wide; divided by 1.6 this gives
    // a scale of about 5.58 by 9.91.
    const Vec2 exact = Vec2{1080.f / 1920, 1} * (2 * 7.93f) / 1.6f;
    const std::vector<Sprite>& pictures = model().arrSpriteAvatarOffline;

    Object& veil = world().sceneRoot().AddChild("Veil");
    veil.Add<SpriteView>(pictures[0]);
    veil.Add<BGHelpScale>();
    // There is no SpriteView on this object, so the steps below also show that the component copes
    // without a picture.
    world().sceneRoot().AddChild("Nothing to show").Add<ScaleToScreenSize>();

    std::set<Sprite> shown;
    // The picture is drawn at random. If all four are equally likely, 40 draws miss one of them
    // about once in 25000 runs.
    for (int i = 0; i < 40; ++i) {
        Object& back = world().sceneRoot().AddChild("Back");
        const SpriteView& view = back.Add<SpriteView>();
        back.Add<ScaleToScreenSize>().bg = {pictures[0], pictures[1], pictures[2], pictures[3]};
        game->Step();
        shown.insert(view.sprite);
        // ScaleToScreenSize adds 0.05 in both directions to the exact fit; BGHelpScale, checked
        // below, adds nothing.
        EXPECT_THAT(back.scale, IsAt(exact.x + 0.05f, exact.y + 0.05f));
    }
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_THAT(veil.scale, IsAt(exact.x, exact.y));
}

TEST_F(FittingTest, AStripKeptFreeAtTheFootTakesTheGameAndItsBackdropsAboveIt) {
    const Vec2 screen{1080, 1920};
    const float strip = 168.75f;
    for (const float notch : {0.f, 40.f}) {
        SCOPED_TRACE(notch);
        world().SetSafeArea({{0, notch}, screen});
        Enter(kPlay, screen);
        Object& veil = world().sceneRoot().AddChild("Veil");
        veil.Add<SpriteView>(model().arrSpriteAvatarOffline[0]);
        veil.Add<BGHelpScale>();
        Canvas& whole = world().sceneRoot().AddChild("Whole").Add<Canvas>();
        // This canvas opts out of the strip and must keep the full screen when the others shrink.
        whole.wholeScreen = true;
        game->Step();
        const float top = notch > 0 ? 92 : 0;

        // Set after the scene has already run, so the cameras have to notice the change and not
        // just read it at the start.
        world().SetBottomInset(strip);
        game->Step();
        const Rect above{{0, top}, {screen.x, screen.y - strip}};
        EXPECT_EQ(CameraOf("Main").Viewport(), above);
        EXPECT_EQ(CameraOf("CameraUITop").Viewport(), above);
        Placement placement;
        world().Find("Popups")->Get<Canvas>()->Place(placement);
        // Only the foot is cut from a canvas, to 1920 - 168.75 = 1751.25; its top stays at 0 even
        // with a notch, unlike the cameras'.
        EXPECT_EQ(placement.clip, (Rect{{0, 0}, {screen.x, screen.y - strip}}));
        whole.Place(placement);
        EXPECT_EQ(placement.clip, (Rect{{0, 0}, screen}));
        // Read again after the strip appears, because the expected scale depends on the camera's
        // present size and on the shape of the smaller viewport.
        const float size = CameraOf("Main").orthographicSize;
        const Vec2 seen = above.Size() * (2 * size / above.Size().y) / 1.6f;
        EXPECT_THAT(veil.scale, IsAt(seen.x, seen.y)) << "the veil still fills the view";

        world().SetBottomInset(0);
        game->Step();
        EXPECT_EQ(CameraOf("Main").Viewport(), (Rect{{0, top}, screen}));
    }
}

TEST_F(FittingTest, TexturesAreReplacedInTurnBySmallOnesOnASmallScreen) {
    // Two different pictures stand in for the full and the small version, so that the bytes show
    // which one was loaded.
    const std::string full = *world().resources().LoadPictureBytes("art/app_icon");
    const std::string small = *world().resources().LoadPictureBytes("art/icons/coin");
    resources.Write("sky.png", full);
    resources.Write("360p/sky.png", small);
    const Sprite untouched = model().arrSpriteAvatarOffline[0];
    const Sprite replaced = model().arrSpriteAvatarOffline[1];
    const std::uint64_t before = untouched->id();

    // 699 is the last height that takes the 360p picture and 700 the first that takes the full
    // one. The small one goes first, so each pass has a real change to make.
    for (const auto& [height, bytes] : {std::pair{699, small}, {700, full}}) {
        world().SetScreenSize({360, height});
        // The first name has no picture behind it; its sprite must stay as it is, and the entry
        // after it must still be handled.
        world().sceneRoot().AddChild("Swap").Add<ResourceManager>(
            std::vector<MyTexture>{{"nowhere", untouched}, {"sky", replaced}});
        game->Step();
        // One step is not enough to reach the second entry; it has its new picture only after
        // three more.
        EXPECT_NE(replaced->source()(), bytes);
        for (int frame = 0; frame < 3; ++frame) game->Step();
        EXPECT_EQ(replaced->source()(), bytes);
    }
    EXPECT_EQ(untouched->id(), before);
}

}  // namespace
}  // namespace sugarvane
