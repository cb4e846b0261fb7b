/*
 * Runs coroutines as routines of a component and checks in which frame they go on, what ends them
 * and when their locals are destroyed. An entry carries the frame number behind an @, so the
 * expected strings fix both order and time. StartRoutine() runs a routine up to its first wait
 * before it returns, which is why some entries bear the frame of the call.
 */
#include <fmt/core.h>

#include "support/world_fixture.h"

namespace sugarvane {
namespace {

struct Actor : Component {
    explicit Actor(std::vector<std::string>& diary) : events(diary) {}

    void Note(std::string_view what) {
        events.push_back(fmt::format("{}@{}", what, world().frame()));
    }

    // Both parameters are taken by value, as the coroutine still reads them after the call that
    // made it has returned.
    template <class Wait>
    Routine After(Wait wait, std::string what) {
        co_await std::move(wait);
        Note(what);
    }

    Routine Tour() {
        Note("begun");
        co_await EndOfFrame{};
        Note("end");
        co_await EndOfFrame{};
        Note("end");
        co_await After(Seconds{0.1f}, "inner");
        Note("outer");
        co_await Seconds{0};
        Note("zero");
        co_await EndOfFrame{};
        Note("end");
    }

    Routine Nothing() { co_return; }

    Routine ManyNothings() {
        for (int i = 0; i < 200'000; ++i) co_await Nothing();
        Note("done");
    }

    Routine Guarded() {
        // A shared_ptr runs its deleter even for a null pointer, so the note is written when the
        // routine's locals are destroyed. It uses the component, which must still exist then.
        const std::shared_ptr<void> guard(
            nullptr, [this](void*) { Note(IsEnding() ? "unwound" : "dropped"); });
        co_await Seconds{9};
    }

    std::vector<std::string>& events;
};

class RoutineTest : public WorldTest {
protected:
    Actor& actor = Add("actor").Add<Actor>(events);
};

TEST_F(RoutineTest, RunsAtOnceAndThenWaitsWholeFrames) {
    actor.StartRoutine(actor.Tour());
    EXPECT_EQ(Happened(), "begun@0");
    Play(20);
    // 0.1 seconds from the end of frame 2 are 6 frames, hence inner at 8, and the return to the
    // outer routine costs no frame. A wait of 0 seconds still takes one, and the end of frame 9
    // comes after it.
    EXPECT_EQ(Happened(), "end@1 end@2 inner@8 outer@8 zero@9 end@9");
}

TEST_F(RoutineTest, WaitsEndInTheOrderOfTheFrameAndThenOfTheirStart) {
    Play();
    actor.StartRoutine(actor.After(EndOfFrame{}, "end"));
    actor.StartRoutine(actor.After(NextFrame{}, "first"));
    actor.StartRoutine(actor.After(Seconds{0.01f}, "second"));
    actor.StartRoutine(actor.After(FixedStep{}, "fixed"));
    Play();
    EXPECT_EQ(Happened(), "fixed@2 first@2 second@2 end@2");
}

TEST_F(RoutineTest, AwaitsAStartedRoutineUntilItFinishesOrIsStopped) {
    const RoutineHandle quick = actor.StartRoutine(actor.After(Seconds{0.05f}, "quick"));
    const RoutineHandle slow = actor.StartRoutine(actor.After(Seconds{9}, "slow"));
    actor.StartRoutine(actor.After(quick, "afterQuick"));
    actor.StartRoutine(actor.After(slow, "afterSlow"));
    Play(5);
    slow.Stop();
    actor.StartRoutine(actor.After(quick, "alreadyOver"));
    Play(600);
    // Awaiting a finished routine goes on at once, as alreadyOver shows at 5. Stopping slow at 5
    // releases its awaiter in the next frame.
    EXPECT_EQ(Happened(), "quick@3 afterQuick@3 alreadyOver@5 afterSlow@6");
}

TEST_F(RoutineTest, EndsWithDeactivationButNotWithDisabling) {
    actor.StartRoutine(actor.After(NextFrame{}, "disabled"));
    actor.SetEnabled(false);
    Play();
    actor.StartRoutine(actor.After(NextFrame{}, "deactivated"));
    actor.object().SetActive(false);
    // Started on an inactive object, the tour does not even note begun, and reactivation brings
    // nothing back.
    actor.StartRoutine(actor.Tour());
    actor.object().SetActive(true);
    Play(3);
    EXPECT_EQ(Happened(), "disabled@1");
}

TEST_F(RoutineTest, AMethodOfADestroyedComponentEndsEvenUnderAnotherOwner) {
    Actor& other = Add("other").Add<Actor>(events);
    actor.StartRoutine(other.After(Seconds{0.1f}, "borrowed"));
    // Only the inner routine belongs to the destroyed component, so the outer one must be released
    // instead of waiting for ever.
    actor.StartRoutine(actor.After(other.After(Seconds{0.1f}, "awaited"), "wentOn"));
    actor.StartRoutine(other.Tour());
    other.object().Destroy();
    Play(20);
    EXPECT_EQ(Happened(), "begun@0 wentOn@2");
}

TEST_F(RoutineTest, LocalsAreUnwoundWhileTheirObjectStillExists) {
    actor.StartRoutine(actor.Guarded());
    actor.object().Destroy();
    Play();
    EXPECT_EQ(Happened(), "unwound@1");
}

TEST(WorldEndTest, ASharedServiceEndsWhileItsWorldIsStillWhole) {
    std::vector<std::string> events;
    {
        TempFolder folder;
        const Catalog nothing;
        Headless game(nothing, {.dataDir = folder.path()});
        Actor& service = game.world().keptRoot().Add<Actor>(events);
        service.StartRoutine(service.Guarded());
    }
    EXPECT_THAT(events, testing::ElementsAre("unwound@0"));
}

TEST_F(RoutineTest, NestedRoutinesThatNeverWaitDoNotGrowTheStack) {
    // All 200,000 awaits finish inside this call, so stack kept for every one of them would run
    // out.
    actor.StartRoutine(actor.ManyNothings());
    EXPECT_EQ(Happened(), "done@0");
}

}  // namespace
}  // namespace sugarvane
