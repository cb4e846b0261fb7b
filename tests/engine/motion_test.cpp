/*
 * Checks tweens, curves, animator states and particles by playing a known number of frames, 60 to
 * the second, and comparing the result with the value worked out for that moment. Tweens and
 * animator tracks change the objects themselves, so those tests read positions, scales and
 * rotations, while the particle tests paint the world and count the quads.
 */
#include "engine/data/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/motion/animator.h"
#include "engine/motion/effect_pool.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

using TweenTest = WorldTest;
using AnimatorTest = WorldTest;

TEST_F(TweenTest, BeginsAfterTheCallAndEndsOnceAllHaveMoved) {
    Object& left = Add("left");
    Object& right = Add("cell").At({5, 5}).AddChild("right").At({-4, -5});
    Tween::MoveTo(left, {1, 0},
                  {.seconds = 0.2f,
                   .onStart = [&] { events.push_back("start"); },
                   .onComplete =
                       [&] {
                           // left got its tween first, yet right has already arrived, so callbacks
                           // wait until the frame's moves are done. MoveTo() aims at a world
                           // position: right reaches (0, 0) inside a cell at (5, 5).
                           events.push_back("end");
                           EXPECT_THAT(right.WorldPosition(), IsAt(0, 0));
                       }});
    Tween::MoveTo(right, {0, 0}, {.seconds = 0.2f});
    EXPECT_EQ(Happened(), "");
    Play(6);
    EXPECT_THAT(left.position, IsAt(0.5, 0));
    // 0.2 seconds are 12 frames, so after 11 the end is still to come.
    Play(5);
    EXPECT_EQ(Happened(), "start");
    Play();
    EXPECT_EQ(Happened(), "end");
    EXPECT_EQ(left.position, Vec2(1, 0));
    EXPECT_FALSE(Tween::IsRunning(left));
}

TEST_F(TweenTest, APathIsWalkedEvenlyAndASpringOvershootsAlongItsLastLeg) {
    Object &walker = Add("walker"), &bouncer = Add("bouncer");
    const std::vector<Vec2> path{{0, 0}, {3, 0}, {3, 0}, {3, -9}};
    Tween::MoveAlong(walker, path, {.seconds = 1});
    Tween::MoveAlong(bouncer, path, {.seconds = 1, .ease = Ease::Spring});
    Play(40);
    // The path is 12 long and 40 of 60 frames cover 8 of it, 3 across and 5 down. The repeated
    // point makes a leg without length, which must take no time.
    EXPECT_THAT(walker.position, IsAt(3, -5));
    EXPECT_FLOAT_EQ(bouncer.position.x, 3);
    // The spring is past the end by now and keeps to the line of the last leg, so y passes -9
    // while x stays 3.
    EXPECT_THAT(bouncer.position.y, testing::AllOf(testing::Lt(-9.1), testing::Gt(-9.5)));
    Play(20);
    EXPECT_EQ(bouncer.position, path.back());
}

TEST_F(TweenTest, ANameStopsOrReplacesOnlyThatTweenAndSilently) {
    Object& piece = Add("piece");
    const auto never = [&] { events.push_back("completed"); };
    Tween::RotateTo(piece, 90, {.name = "Turn", .onComplete = never});
    Tween::ScaleTo(piece, Vec2{3}, {.name = "Grow", .onComplete = never});
    Play(30);
    Tween::Stop(piece, "Turn");
    // Taking over the name Grow ends the running tween without its onComplete, just as Stop() does
    // for Turn.
    Tween::ScaleTo(piece, Vec2{0}, {.seconds = 0, .name = "Grow"});
    Play(60);
    EXPECT_FLOAT_EQ(piece.rotation, 45);
    EXPECT_EQ(piece.scale, Vec2{0});
    EXPECT_EQ(Happened(), "");
}

TEST_F(TweenTest, LoopsRideOnOtherMovesAndWaitWhileInactive) {
    Object &marker = Add("marker"), &arrow = Add("arrow");
    Tween::MoveBy(marker, {0, 2}, {.loop = Loop::PingPong});
    Tween::MoveBy(arrow, {0, -1}, {.loop = Loop::Restart});
    Play(30);
    Tween::MoveTo(marker, {7, 0}, {.seconds = 0.5f});
    Play(30);
    Play(15);
    // The loop's offset is added to the move's (7, 0). After 75 frames ping-pong has gone up 2 and
    // come back a quarter, to 1.5, while the restarted arrow is a quarter of the way down again.
    EXPECT_THAT(marker.position, IsAt(7, 1.5));
    EXPECT_THAT(arrow.position, IsAt(0, -0.25));
    marker.SetActive(false);
    Play(100);
    marker.SetActive(true);
    // The 100 inactive frames do not count. 45 frames complete the cycle of 120 that was under
    // way, and 50 more cycles would bring out any drift.
    Play(45 + 120 * 50);
    EXPECT_THAT(marker.position, IsAt(7, 0));
}

TEST_F(TweenTest, PunchesLeaveNoTraceWhateverTheyMeet) {
    Object& moves = Add("moves");
    for (int i = 0; i < 5; ++i) {
        Tween::PunchScale(moves, Vec2{1}, {});
        Play(8);
        EXPECT_GT(moves.scale.x, 1.2f);
    }
    Play(60);
    EXPECT_THAT(moves.scale, IsAt(1, 1));

    for (int i = 0; i < 5; ++i) {
        // With a name, a new punch cuts off the one before it, and what that one had added to the
        // scale must go too.
        Tween::PunchScale(moves, Vec2{1}, {.name = "Replaced"});
        Play(8);
    }
    Tween::ScaleTo(moves, Vec2{2}, {.seconds = 0.1f});
    Play(60);
    EXPECT_THAT(moves.scale, IsAt(2, 2));
}

TEST(CurveTest, ASmoothCurvePassesItsKeysWithoutACornerAndHoldsItsEnds) {
    const Curve curve = Curve::Smooth({{0, 1}, {0.2f, -1}, {1, 6}});
    const auto slope = [&](float from) {
        return (curve.At(from + 1e-3f) - curve.At(from)) / 1e-3f;
    };
    EXPECT_EQ(curve.At(-1), 1);
    EXPECT_EQ(curve.At(0.2f), -1);
    EXPECT_EQ(curve.At(2), 6);
    EXPECT_NEAR(slope(0), 0, 0.3);
    // The slope at the middle key is that between its neighbours, (6 - 1) / (1 - 0) = 5, just
    // before the key and just after it. At both ends the curve is flat.
    EXPECT_NEAR(slope(0.199f), 5, 0.3);
    EXPECT_NEAR(slope(0.2f), 5, 0.3);
    EXPECT_NEAR(slope(0.999f), 0, 0.3);
}

TEST_F(AnimatorTest, StatesPoseAtOnceHoldTheirEndAndFollowTheQueue) {
    using enum Track::Property;
    Object& body = world.sceneRoot().AddChild("body", [](Object& built) {
        built.AddChild("arm").AddChild("hand");
        Animator& animator = built.Add<Animator>();
        animator.initialState = "Open";
        animator.AddState("Open", {{{"", Scale, {{0, 0}, {0.5f, 1}}}}})
            .AddState("Show", {{{"arm/hand", Active, {{0, 0}, {0.25f, 1, Ease::Hold}}}}})
            .AddState("Wave", {.tracks = {{"arm", Rotation, {{0, 0}, {1, 60, Ease::Linear}}}},
                               .loops = true});
    });
    Animator& animator = *body.Get<Animator>();
    animator.onFinished.Connect(body, [&](const std::string& state) { events.push_back(state); });
    // No frame has been played yet: the initial state poses the object as it is added.
    EXPECT_EQ(body.scale, Vec2{0});
    Play(90);
    EXPECT_EQ(body.scale, Vec2{1});
    EXPECT_EQ(animator.state(), "Open");

    animator.Play("Show");
    animator.Queue("Wave");
    // Hold keeps the value 0 until the key at 0.25 seconds, which is frame 15, so at 14 the hand
    // is still inactive and cannot be found.
    Play(14);
    EXPECT_EQ(world.Find("hand"), nullptr);
    Play(1 + 75);
    EXPECT_NE(world.Find("hand"), nullptr);
    // Frame 15 ends Show and lets Wave in. 75 frames are 1.25 rounds of its loop, and a quarter of
    // 60 degrees is 15.
    EXPECT_FLOAT_EQ(body.Find("arm")->rotation, 15);
    EXPECT_EQ(Happened(), "Open Show");

    body.Find("arm")->Destroy();
    Play(2);
    body.SetActive(false);
    body.SetActive(true);
    EXPECT_EQ(animator.state(), "Open");
}

class ParticleTest : public WorldTest {
protected:
    ParticleTest() {
        // Kept across scenes, so that painting still has a camera after LoadScene().
        world.keptRoot().AddChild("Camera").Add<Camera>();
        catalog.templates["Crumbs"] = [this](Object& effect) {
            effect.Add<ParticleEmitter>(style);
        };
    }

    std::size_t Drawn() {
        DrawList list;
        Paint(world, list);
        return list.quads.size();
    }

    ParticleStyle style{.sprites = {world.resources().LoadSprite("art/effects/sprinkle")},
                        .count = 12,
                        .lifetime = {0.5f}};
};

TEST_F(ParticleTest, ThePoolReusesFinishedEffectsAndSurvivesASceneChange) {
    auto& pool = world.Shared<EffectPool>();
    pool.Preload("Crumbs", 1);
    EXPECT_EQ(Drawn(), 0u);
    const Handle<Object> first = pool.Spawn("Crumbs", {1, 1});
    const Handle<Object> second = pool.Spawn("Crumbs", {0, 0});
    EXPECT_EQ(Drawn(), 24u);
    Play(31);
    EXPECT_EQ(Drawn(), 0u);
    EXPECT_THAT(pool.Spawn("Crumbs", {0, 0}), testing::AnyOf(first.get(), second.get()));
    EXPECT_EQ(Drawn(), 12u);

    world.LoadScene("Empty");
    Play();
    EXPECT_EQ(Drawn(), 0u);
    pool.Spawn("Crumbs", {0, 0});
    EXPECT_EQ(Drawn(), 12u);
    // The next number is still the first of a stream seeded with 1, so the particles took none
    // from it.
    EXPECT_EQ(world.random().Next(), Random(1).Next()) << "decoration drew from the game's stream";
}

TEST_F(ParticleTest, AStoppedFountainRunsDry) {
    style.emitSeconds = 1;
    style.loops = true;
    auto& fountain = Add("fountain").Add<ParticleEmitter>(style);
    // 12 particles a second that live half a second keep 6 in the air. After Stop() no more come:
    // 15 frames leave 3, and 16 more clear them.
    Play(602);
    EXPECT_EQ(Drawn(), 6u);
    fountain.Stop();
    Play(15);
    EXPECT_EQ(Drawn(), 3u);
    Play(16);
    EXPECT_FALSE(fountain.IsPlaying());
}

}  // namespace
}  // namespace sugarvane
