/*
 * Plays popups and buttons frame by frame and checks what is on the canvas, how long it stays and
 * what was heard. Popups are opened through PopupOpener, and each dimming is the child just before
 * its popup, so child 0 is the first dimming. Happened() also empties its record, so an
 * expectation covers the time since the last one.
 */
#include "core/popups/animated_button.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "drive/session.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/scene/input.h"
#include "engine/widgets/scroll_view.h"
#include "support/log_capture.h"
#include "support/sound_fixture.h"

namespace sugarvane {
namespace {

class PopupTest : public HearingTest {
protected:
    PopupTest() {
        catalog.templates["Popups/Pause"] = Kit::MakePopup;
        catalog.templates["TargetPopup"] = Kit::MakeNotice;
        // This template makes no popup, so opening it has to fail although the template exists.
        catalog.templates["Plain"] = [](Object&) {};
        screen.Add<Canvas>();
        canvas.Add<Canvas>();
    }

    PopupOpener& OpenerOf(const char* path) { return screen.Add<PopupOpener>(path); }

    std::string OnTheCanvas() const {
        std::string names;
        for (const auto& child : canvas.children()) {
            if (child->IsActive()) names += child->name + ' ';
        }
        return names;
    }

    int FramesUntilAllAreGone() {
        int frames = 0;
        // The limit turns a popup that never leaves into a wrong number instead of an endless
        // loop.
        for (; !canvas.children().empty() && frames < 999; ++frames) Play();
        return frames;
    }

    Button& Listen(Button& button) {
        button.onClick.Connect(button, [this] { events.push_back("clicked"); });
        return button;
    }

    static inline const Vec2 kMiddle{360, 640};
    Object& screen = Add("Screen");
    Object& canvas = Add(kPopupCanvas);
};

TEST_F(PopupTest, EachPopupHasItsDimmingDirectlyBehindIt) {
    Listen(Kit::AddButton(screen, "Behind", {}, "Play"));
    PopupOpener& opener = OpenerOf("Popups/Pause");
    ASSERT_TRUE(opener.OpenPopupOnce());
    EXPECT_EQ(Happened(), "");
    Play();
    EXPECT_FALSE(opener.OpenPopupOnce());
    opener.OpenPopup(/*playSound=*/false);
    EXPECT_EQ(OnTheCanvas(), "PopupBackground Pause(Clone) PopupBackground Pause(Clone) ");

    // The button lies under this point, but the dimming takes the tap. The one sound heard belongs
    // to the first opening, as the second was silent.
    Session(game).Tap(kMiddle);
    EXPECT_EQ(Happened(), "buttonClick");
    Play(24);
    EXPECT_EQ(canvas.children()[2]->opacity, 1);
    EXPECT_EQ(canvas.children()[2]->Box(), canvas.Box());
}

TEST_F(PopupTest, ClosingAnimatesOnlyFromItsOwnStateButAlwaysEndsOnTime) {
    // Each row gives the path, the closing method, the animator state right after it, the frames
    // from that call until the canvas is empty, and the sound. A method that does not fit the
    // popup's state leaves the animation alone, yet the popup still goes.
    const std::tuple<const char*, void (Popup::*)(), const char*, int, const char*> cases[]{
        {"Popups/Pause", &Popup::Close, "Close", 30, "buttonClick"},
        {"Popups/Pause", &Popup::CloseNoSound, "Close", 30, ""},
        {"Popups/Pause", &Popup::Closed, "Open", 42, "buttonClick"},
        {"TargetPopup", &Popup::ClosedNoSound, "Closed", 42, ""},
        {"TargetPopup", &Popup::RemoveBackground, "Opened", 175, ""}};
    for (const auto& [path, close, state, frames, heard] : cases) {
        Popup& popup = *OpenerOf(path).OpenPopup(false);
        Play(5);
        (popup.*close)();
        EXPECT_EQ(popup.object().Get<Animator>()->state(), state);
        Play(14);
        EXPECT_EQ(canvas.children()[0]->opacity, 0);
        EXPECT_EQ(14 + FramesUntilAllAreGone(), frames) << state;
        EXPECT_EQ(Happened(), heard);
    }
}

TEST_F(PopupTest, ClosingTwiceDoesNotBringThePopupBack) {
    Popup& popup = *OpenerOf("Popups/Pause").OpenPopup(false);
    popup.Close();
    Play(20);
    // After 20 frames the popup has faded out. A second call must neither restart the fade nor the
    // clock: 20 + 10 makes the usual 30.
    popup.Close();
    EXPECT_EQ(popup.object().opacity, 0);
    EXPECT_EQ(FramesUntilAllAreGone(), 10);
}

TEST_F(PopupTest, ADoubleTapOnAButtonThatClosesItsPopupCountsOnce) {
    Popup& popup = *OpenerOf("Popups/Pause").OpenPopup(false);
    Listen(Kit::AddButton(popup.object(), "Btn", {}, "Pay"))
        .onClick.Connect(popup, &Popup::CloseNoSound);
    Play(30);
    // Three taps take 12 frames, longer than the 7 a click needs, so later presses fall into the
    // closing.
    for (int tap = 0; tap < 3; ++tap) {
        for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
            world.input().Feed({kind, kMiddle});
            Play(2);
        }
    }
    FramesUntilAllAreGone();
    EXPECT_EQ(Happened(), "clicked");
}

TEST_F(PopupTest, TheDimmingIsNeverLeftBehind) {
    Object& popup = OpenerOf("Popups/Pause").OpenPopup(false)->object();
    popup.SetActive(false);
    EXPECT_EQ(OnTheCanvas(), "");
    popup.SetActive(true);
    EXPECT_EQ(OnTheCanvas(), "PopupBackground Pause(Clone) ");
    popup.Destroy();
    EXPECT_EQ(FramesUntilAllAreGone(), 1);

    const LogCapture log;
    for (const char* path : {"Plain", "Missing"}) EXPECT_FALSE(OpenerOf(path).OpenPopup(false));
    // Whatever the failed openings put on the canvas is gone after one frame.
    EXPECT_EQ(FramesUntilAllAreGone(), 1);
    canvas.Destroy();
    EXPECT_FALSE(OpenerOf("Popups/Pause").OpenPopup(false));
    // One complaint each for the template without a popup, the missing template and the missing
    // canvas.
    EXPECT_EQ(log.complaints.size(), 3u);
}

TEST_F(PopupTest, AButtonClicksOnceATenthOfASecondAfterThePress) {
    auto& button = dynamic_cast<AnimatedButton&>(Listen(Kit::AddButton(screen, "Btn", {}, "Go")));
    world.input().Feed({InputEvent::Kind::Press, kMiddle});
    // The click comes in the seventh frame after the press, while the finger is still down.
    Play(6);
    EXPECT_EQ(Happened(), "");
    Play();
    EXPECT_EQ(Happened(), "clicked");
    world.input().Feed({InputEvent::Kind::Release, kMiddle});
    Play(10);

    button.interactable = false;
    Session(game).Tap(kMiddle);
    // Press() goes past the input, so this checks the disabled button itself.
    button.SetEnabled(false);
    button.Press();
    Play(10);
    EXPECT_EQ(Happened(), "");
}

TEST_F(PopupTest, DraggingAListByOneOfItsButtonsDoesNotClickIt) {
    ScrollView& list = Kit::AddList(screen, "List", {}, {400, 128});
    Listen(Kit::AddButton(list.content->AddChild("Row").Sized({400, 112}), "Btn", {}, "Add"));
    Play();
    Session(game).Drag(kMiddle, kMiddle - Vec2{0, 30});
    // Long enough for a delayed click to show, had the drag not called it off.
    Play(60);
    EXPECT_EQ(Happened(), "");
    Session(game).Tap(kMiddle);
    EXPECT_EQ(Happened(), "clicked");
}

}  // namespace
}  // namespace sugarvane
