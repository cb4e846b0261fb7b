/*
 * Plays small scenes through a test world and compares the engine's calls, in order, with an exact
 * string. Components append their object's name and the event to one shared vector, and Happened()
 * yields what has gathered since its last call, so a bare call to it drops the setup's entries.
 * Where a check stands between the calls to Play() matters, as some changes act at once and others
 * by the end of a frame.
 */
#include <thread>

#include "engine/base/main_queue.h"
#include "engine/base/signal.h"
#include "engine/scene/collider.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

using LifecycleTest = WorldTest;

struct Diarist : Component {
    explicit Diarist(std::vector<std::string>& diary) : events(diary) {}

    void Note(const std::string& what) { events.push_back(object().name + "." + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    std::vector<std::string>& events;
};

struct Ticker : Diarist {
    using Diarist::Diarist;

private:
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
};

TEST_F(LifecycleTest, ASceneIsBuiltWholeAndThenCreatedEnabledAndStartedInOrder) {
    catalog.scenes["Two"] = [this](Object& scene) {
        scene.AddChild("a").Add<Ticker>(events);
        scene.AddChild("b").Add<Ticker>(events);
        Object& hidden = scene.AddChild("hidden");
        hidden.Add<Diarist>(events);
        hidden.SetActive(false);
        events.push_back("built");
    };
    Play();
    world.LoadScene("Two");
    Play();
    EXPECT_EQ(Happened(),
              "built a.create b.create a.enable b.enable a.start b.start a.fixed b.fixed a.frame "
              "b.frame");

    // The second call changes nothing, so a and b note one pause apiece. The hidden object notes
    // neither this nor the quit, as it has not been created yet.
    world.SetPaused(true);
    world.SetPaused(true);
    world.SetPaused(false);
    world.Quit();
    EXPECT_EQ(Happened(), "a.pause b.pause a.resume b.resume a.quit b.quit");

    world.sceneRoot().Find("hidden")->SetActive(true);
    EXPECT_EQ(Happened(), "hidden.create hidden.enable");
}

TEST_F(LifecycleTest, SwitchingOffAndOnNeitherStartsNorTicksTwice) {
    Object& parent = Add("parent");
    auto& ticker = parent.AddChild("a").Add<Ticker>(events);
    Play();
    Happened();

    parent.SetActive(false);
    parent.SetActive(true);
    Play();
    EXPECT_EQ(Happened(), "a.disable a.enable a.fixed a.frame");

    ticker.SetEnabled(false);
    Play();
    ticker.SetEnabled(true);
    Play();
    EXPECT_EQ(Happened(), "a.disable a.enable a.fixed a.frame");
}

TEST_F(LifecycleTest, ASecondHasSixtyFramesAndFiftyFixedSteps) {
    Add("a").Add<Ticker>(events);
    // 600 frames at 60 a second make 10 seconds, which hold 500 steps at 50 a second.
    Play(600);
    EXPECT_EQ(std::ranges::count(events, "a.frame"), 600);
    EXPECT_EQ(std::ranges::count(events, "a.fixed"), 500);
    EXPECT_EQ(world.now(), 10);
}

TEST_F(LifecycleTest, ADestroyedObjectIsSilentAtOnceAndFreedAtTheEndOfTheFrame) {
    Object& parent = Add("parent");
    const Handle<Ticker> child = parent.AddChild("a").Add<Ticker>(events);
    Play();
    Happened();

    child->object().Destroy();
    // The child is already going, so this must not note its end twice. The one added next is not
    // even created.
    parent.Destroy();
    parent.AddChild("late").Add<Diarist>(events);
    // Find() misses the child at once, but it is freed only as the frame ends, which empties the
    // handle.
    EXPECT_TRUE(child);
    EXPECT_EQ(world.Find("a"), nullptr);
    Play();
    EXPECT_EQ(Happened(), "a.disable a.destroy");
    EXPECT_FALSE(child);

    const Handle<Object> brief = Add("brief");
    brief->DestroyAfter(0.5f);
    Play(29);
    EXPECT_TRUE(brief);
    Play();
    EXPECT_FALSE(brief);
}

TEST_F(LifecycleTest, AManagerOutlivesItsSceneAndItsDuplicateNeverStarts) {
    struct Manager : Diarist {
        Manager(std::vector<std::string>& diary, Handle<Manager>& slot)
            : Diarist(diary), instance(slot) {}
        void OnCreate() override {
            // The first manager fills the slot. A later one finds it taken and destroys itself
            // before it is enabled, hence a destroy without a disable below.
            instance ? object().Destroy() : void(instance = this);
            object().KeepAcrossScenes();
        }
        Handle<Manager>& instance;
    };
    Handle<Manager> instance;
    catalog.scenes["Home"] = [&](Object& scene) {
        scene.AddChild("Managers").AddChild("manager").Add<Manager>(events, instance);
        scene.AddChild("local").Add<Diarist>(events);
    };
    world.LoadScene("Home");
    Play();
    const Handle<Manager> first = instance;
    Happened();

    world.LoadScene("Home");
    Play();
    EXPECT_EQ(Happened(),
              "local.disable local.destroy local.create local.enable local.start manager.destroy");
    EXPECT_EQ(world.Find("/manager"), &first->object());

    LogCapture log;
    world.LoadScene("Nowhere");
    Play();
    EXPECT_EQ(world.sceneName(), "Home");
    EXPECT_EQ(log.complaints.size(), 1u);
}

TEST_F(LifecycleTest, FindsActiveObjectsByNameAndPath) {
    catalog.templates["Prefabs/Popup"] = [](Object& popup) { popup.AddChild("Bg"); };
    Object& top = Add("Top");
    top.AddChild("Bar").AddChild("Other");
    Object& icon = top.AddChild("Bar").AddChild("Icon");
    top.AddChild("Hidden").SetActive(false);
    Object* popup = world.Instantiate("Prefabs/Popup", &top);

    // A leading slash ties the path to the root, which has no child Bar. Other paths may begin
    // deeper, but the steps must be direct children, so Top/Icon fails. Bar/Icon has to get past
    // the first Bar, which has no Icon.
    const std::pair<const char*, Object*> cases[]{
        {"Icon", &icon},        {"Bar/Icon", &icon},     {"/Top/Bar/Icon", &icon},
        {"/Bar/Icon", nullptr}, {"Top/Icon", nullptr},   {"Ic", nullptr},
        {"Hidden", nullptr},    {"Popup(Clone)", popup}, {"", nullptr}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(world.Find(path), expected) << path;
    EXPECT_EQ(popup->Find("Bg")->Path(), "Top/Popup(Clone)/Bg");
}

TEST_F(LifecycleTest, AnchorsPivotsAndParentsPlaceAnObject) {
    Object& panel = Add("panel").At({10, 0}).Sized({200, 100});
    panel.scale = Vec2{2};
    panel.rotation = 90;
    Object& corner = panel.AddChild("corner").At(Spot::kTopRight, {-10, -10}).Sized({20, 20});
    Collider& collider = corner.Add<Collider>();
    // The panel's corner is (100, 50) from its centre, and less 10 each way that is (90, 40).
    // Doubled it is (180, 80), turned by 90 degrees (-80, 180), and with the panel's own (10, 0)
    // it is (-70, 180).
    EXPECT_THAT(corner.WorldPosition(), IsAt(-70, 180));
    EXPECT_THAT(panel.AddChild("fill").Stretched({5, 10}).Box().Size(), IsAt(190, 80));

    corner.SetParent(Add("other").At({-5, 5}), Object::Keep::WorldPlacement);
    EXPECT_THAT(corner.WorldPosition(), IsAt(-70, 180));
    // 20 units at the kept scale of 2 span 40, so the box reaches from -90 to -50 and from 160 to
    // 200. Without that scale this point would miss.
    EXPECT_EQ(Collider::At(world, {-51, 199}), &collider);
    EXPECT_EQ(Collider::At(world, {-49, 180}), nullptr);
    corner.SetActive(false);
    EXPECT_EQ(Collider::At(world, {-70, 180}), nullptr);
}

TEST_F(LifecycleTest, ListenersMayChangeASignalWhileItIsRaised) {
    auto signal = std::make_unique<Signal<int>>();
    Object &first = Add("first"), &second = Add("second"), &third = Add("third");
    signal->Connect(first, [&](int round) {
        events.push_back("first");
        // The signal is destroyed while it is being raised. Returning here matters, as the lines
        // below would use the emptied pointer.
        if (round == 2) return signal.reset();
        signal->Disconnect(second);
        signal->Connect(third, [&](int) { events.push_back("third"); });
    });
    signal->Connect(second, [&](int) { events.push_back("second"); });
    signal->Emit(1);
    signal->Emit(2);
    // In round 1 second is cut off before its turn and third waits for the next round. In round 2
    // third is still called, although the signal is gone.
    EXPECT_EQ(Happened(), "first first third");
}

TEST_F(LifecycleTest, WorkFromAnotherThreadRunsInOrderOnTheMainLoop) {
    constexpr int kCount = 2000;
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    // Declared last, so the thread is joined before the data its closures refer to goes away.
    const std::jthread worker([&, queue = world.mainQueue()] {
        for (int i = 0; i < kCount; ++i) {
            // Run on another thread, a closure would store -i and break the rising order.
            queue->Post(
                [&, i] { order.push_back(std::this_thread::get_id() == mainThread ? i : -i); });
        }
    });
    while (order.size() < kCount) Play();
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

}  // namespace
}  // namespace sugarvane
