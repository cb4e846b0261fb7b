/*
 * Checks which sounds and tunes are heard, and how the two switches silence them. The fixture
 * registers small scenes with a tune, with switches or with both; the tests enter them, tap the
 * buttons and compare the log of played effects and the state of the silent audio device. The
 * switches keep their state in the preferences, so it carries over from one scene to the next.
 * Reading the log with Happened also empties it, so a check sees just what was played since the
 * one before.
 */
#include <bit>
#include <set>

#include "core/sound/background_music.h"
#include "core/sound/sound_switches.h"
#include "core/sound/switch_buttons.h"
#include "drive/inspect.h"
#include "drive/session.h"
#include "engine/data/preferences.h"
#include "engine/data/resources.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/button.h"
#include "support/sound_fixture.h"

namespace sugarvane {
namespace {

// "Home" and "Map" share one tune and have switches, "Play" has another tune and no switches, and
// "Quiet" has switches but no tune. The tests rely on these differences.
class SoundTest : public HearingTest {
protected:
    SoundTest() {
        for (const char* name : {"Home", "Map"}) {
            catalog.scenes[name] = [](Object& scene) {
                BackgroundMusic::AddTo(scene, BackgroundMusic::kHomeTune);
                AddSwitches(scene);
            };
        }
        catalog.scenes["Play"] = [](Object& scene) {
            BackgroundMusic::AddTo(scene, BackgroundMusic::kPlayTune);
        };
        catalog.scenes["Quiet"] = AddSwitches;
    }

    static void AddSwitches(Object& scene) {
        Object& canvas = scene.AddChild("Canvas");
        canvas.Add<Canvas>();
        SoundButton::AddTo(canvas, "BtnSound", {-100, 0});
        MusicButton::AddTo(canvas, "BtnMusic", {100, 0});
    }

    // The scene is entered during the frame played here; without it the old scene would still be
    // standing when the caller looks.
    void Enter(const char* scene) {
        world.LoadScene(scene);
        Play();
    }

    void Tap(const char* name) { Session(game).Tap(FindTapPoint(world, name)); }
    // The icon sits two levels below the button. The result of Find is dereferenced unchecked, so
    // the button must be in the current scene.
    Object& IconOf(const std::string& button) { return *world.Find(button + "/Face/Icon"); }
    std::string Shown(const char* button) { return IconOf(button).Get<Image>()->sprite->name(); }

    SilentAudio& audio = game.audio();
};

TEST_F(SoundTest, EveryClipHasAFileOfItsOwn) {
    // The cast reads the struct of clips as an array, which compiles only while it holds exactly
    // 46 of them. Whoever adds a clip must change the number, and the new clip is then covered by
    // the loops below.
    const auto clips = std::bit_cast<std::array<AudioClip, 46>>(AudioClips{});
    EXPECT_EQ(std::set(clips.begin(), clips.end()).size(), clips.size());
    for (const AudioClip clip : clips) EXPECT_TRUE(world.resources().LoadSound(clip)) << clip;
    for (const char* tune : {BackgroundMusic::kHomeTune, BackgroundMusic::kPlayTune}) {
        EXPECT_TRUE(world.resources().LoadSound(tune)) << tune;
    }
}

TEST_F(SoundTest, ACascadeSoundWaitsThreeTenthsOfASecondEvenAcrossScenesOrUnheard) {
    // 18 frames at 60 a second are the 0.3 seconds of the wait. Both sounds are asked for in each
    // pass but heard in the first one only, although each pass also loads a scene.
    for (int frame = 0; frame < 18; ++frame) {
        sounds.DropAudio();
        sounds.BombExplodeAudio();
        Enter("Empty");
    }
    // A swap has no such wait, so two in the same frame are both heard.
    sounds.SwapAudio();
    sounds.SwapAudio();
    EXPECT_EQ(Happened(), "drop bombExplode swap swap");
    sounds.DropAudio();
    EXPECT_EQ(Happened(), "drop");

    world.preferences().SetInt("sound_on", 0);
    // Asked for while the sound is off, the rainbow is not heard but still begins its wait. That
    // is why the second call, with the sound on again, stays silent too.
    sounds.RainbowAudio();
    sounds.SwapAudio();
    world.preferences().SetInt("sound_on", 1);
    sounds.RainbowAudio();
    // An empty clip is ignored.
    sounds.PlaySingleSound({});
    EXPECT_EQ(Happened(), "");
}

TEST_F(SoundTest, TheAutoplayCrushesEveryCookieAloud) {
    for (const bool autoPlaying : {true, false}) {
        sounds.boardIsAutoPlaying = [autoPlaying] { return autoPlaying; };
        for (int i = 0; i < 2; ++i) sounds.CookieCrushAudioBonus();
        EXPECT_EQ(Happened(), autoPlaying ? "cookieCrush cookieCrush" : "");
        // Outside autoplay the second call falls into the wait of the first, so one crush is
        // heard. No frame is played between the passes, so the calls silenced during autoplay
        // cannot have begun a wait.
        for (int i = 0; i < 2; ++i) sounds.CookieCrushAudio();
        EXPECT_EQ(Happened(), autoPlaying ? "" : "cookieCrush");
    }
}

TEST_F(SoundTest, ATunePlaysOnUntilASceneHasAnotherOrNone) {
    Enter("Home");
    Enter("Map");
    EXPECT_EQ(audio.music, BackgroundMusic::kHomeTune);
    // One start for two scenes: the tune ran on and was not begun anew.
    EXPECT_EQ(audio.musicStarts, 1);
    Enter("Play");
    EXPECT_EQ(audio.music, BackgroundMusic::kPlayTune);

    BackgroundMusic::Instance->FadeOut();
    Play(29);
    // A fade of 60 even steps stands at 1 - 29/60, about 0.52, after 29 frames; the 40 that follow
    // take it well past its end.
    EXPECT_NEAR(audio.musicVolume, 0.5, 0.02);
    Play(40);
    EXPECT_EQ(audio.musicVolume, 0);
    Enter("Quiet");
    EXPECT_EQ(audio.music, "");
    // The earlier fade must not cling to the player: a tune that starts again does so at full
    // volume.
    Enter("Home");
    EXPECT_EQ(audio.musicVolume, 1);
}

TEST_F(SoundTest, EachSwitchMutesItsOwnSoundAndHoldsInTheNextScene) {
    Enter("Home");
    EXPECT_EQ(Shown("BtnMusic"), "art/icons/music_on");
    Tap("BtnMusic");
    EXPECT_EQ(Happened(), "buttonClick");
    EXPECT_EQ(audio.musicVolume, 0);
    EXPECT_EQ(audio.effectVolume, 1);
    EXPECT_EQ(Shown("BtnMusic"), "art/icons/music_off");

    // Filling in the defaults must not overwrite a choice already made. The music switched off
    // above has to stay off, as the volumes further down show.
    Add("Defaults").Add<InitialPlayerPrefs>();
    EXPECT_EQ(world.preferences().GetInt("sound_on"), 1);
    Enter("Map");
    // Fading in must not lift the mute.
    BackgroundMusic::Instance->FadeIn();
    Tap("BtnSound");
    // The switch takes effect before its own click is played: turning the sound off makes no
    // click, turning it on below does.
    EXPECT_EQ(Happened(), "");
    EXPECT_EQ(audio.musicVolume + audio.effectVolume, 0);

    Enter("Quiet");
    EXPECT_EQ(Shown("BtnSound"), "art/icons/sound_off");
    Tap("BtnSound");
    Tap("BtnMusic");
    EXPECT_EQ(Happened(), "buttonClick buttonClick");
    EXPECT_EQ(audio.effectVolume, 1);

    // This changes the picture alone. The icon now shows "off" while the stored preference still
    // says 1.
    IconOf("BtnMusic").Get<MusicButton>()->ToggleSprite();
    EXPECT_EQ(Shown("BtnMusic"), "art/icons/music_off");
    EXPECT_EQ(world.preferences().GetInt("music_on"), 1);
}

}  // namespace
}  // namespace sugarvane
