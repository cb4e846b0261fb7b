// Whatever ends an object, from whichever callback, nothing runs on its behalf again.
#include "engine/base/signal.h"
#include "engine/motion/tween.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

/// Does one of everything, all the time, and writes to its own memory whenever it does.
struct Busybody : Component {
    // Must be set before the first deed: calling an empty std::function throws.
    std::function<void(const std::string&)> report;
    int deeds = 0;

    void Do(const std::string& deed) {
        ++deeds;
        report(deed);
    }

    // Both arguments are taken by value so that the coroutine keeps its own copies; a reference
    // could dangle after the first wait.
    template <class Wait>
    Routine Forever(Wait wait, std::string deed) {
        for (;;) {
            co_await wait;
            Do(deed);
        }
    }

    // While the inner routine waits, the outer one waits for it. An ending must stop the two
    // together.
    Routine Outer() {
        for (;;) co_await Inner();
    }

    Routine Inner() {
        co_await NextFrame{};
        Do("Nested");
    }

    // Starts itself again on completion, so there is a running tween at nearly any moment the
    // object may end.
    void Wiggle() {
        Tween::MoveBy(object(), {1, 0},
                      {.seconds = 0.05f,
                       .onStart = [this] { Do("TweenStart"); },
                       .onComplete =
                           [this] {
                               Do("TweenEnd");
                               Wiggle();
                           }});
    }

    void OnStart() override {
        StartRoutine(Forever(Seconds{0.05f}, "Seconds"));
        StartRoutine(Forever(NextFrame{}, "NextFrame"));
        StartRoutine(Forever(EndOfFrame{}, "EndOfFrame"));
        StartRoutine(Forever(FixedStep{}, "FixedStep"));
        StartRoutine(Outer());
        Wiggle();
    }

    void OnFrame() override { Do("Frame"); }
};

enum class Ending { Itself, ItsParent, SceneChange };

// The parameter names the deed from within which the object is ended.
class EndingTest : public WorldTest, public testing::WithParamInterface<const char*> {
protected:
    // Lets a busy object run, ends it in the middle of the chosen deed and collects whatever it
    // still does afterwards. An empty log is success.
    void Try(Ending ending) {
        Object& parent = Add("parent");
        const Handle<Busybody> body = parent.AddChild("body").Add<Busybody>();
        Signal<> signal;
        // The raw pointer is deliberate: unlike a handle it does not turn empty when the object
        // goes, so only the signal itself can prevent a late call.
        signal.Connect(*body, [raw = body.get()] { raw->Do("Signal"); });

        // The ten frames before the ending let the routines and tweens get under way.
        const std::int64_t from = world.frame() + 10;
        std::optional<std::int64_t> endedIn;
        body->report = [&](const std::string& deed) {
            // A scene change waits for the next frame; a destruction waits for nothing.
            if (endedIn && (ending != Ending::SceneChange || world.frame() > *endedIn)) {
                events.push_back(deed);
            }
            // Only the first matching deed ends the object, and it is not logged itself, since the
            // test above ran before endedIn was set.
            if (endedIn || deed != GetParam() || world.frame() < from) return;
            // Set before the ending, so that a deed done during the destruction already counts as
            // too late.
            endedIn = world.frame();
            if (ending == Ending::Itself) body->object().Destroy();
            if (ending == Ending::ItsParent) parent.Destroy();
            if (ending == Ending::SceneChange) world.LoadScene("Empty");
        };
        // About 30 frames remain after the ending, many times the 0.05 seconds that the slowest
        // deeds wait.
        for (int frame = 0; frame < 40; ++frame) {
            Play();
            signal.Emit();
        }
        // Guards against an empty log for the wrong reason: with a misspelt deed the object would
        // never be ended.
        EXPECT_TRUE(endedIn);
        EXPECT_FALSE(body);
        EXPECT_EQ(Happened(), "") << "ending " << int(ending);
    }
};

TEST_P(EndingTest, NothingRunsAfterwards) {
    for (const Ending ending : {Ending::Itself, Ending::ItsParent, Ending::SceneChange}) {
        Try(ending);
    }
}

// The names must match the texts passed to Do. They also become test names, in which GoogleTest
// allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(From, EndingTest,
                         testing::Values("Frame", "Seconds", "NextFrame", "EndOfFrame", "FixedStep",
                                         "Nested", "TweenStart", "TweenEnd", "Signal"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace sugarvane
