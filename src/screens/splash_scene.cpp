#include "screens/splash_scene.h"

#include "core/kit.h"
#include "core/settings/configure.h"
#include "engine/data/resources.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "screens/logo.h"

namespace sugarvane {
namespace {

using enum Track::Property;

void Loop(Object& object, Track::Property property, Curve curve) {
    Animator& animator = object.Add<Animator>();
    animator.initialState = "Loop";
    animator.AddState("Loop", {.tracks = {{"", property, std::move(curve)}}, .loops = true});
}

void AddCloud(Object& sky, const char* art, Vec2 position, float drift) {
    Object& cloud = Kit::AddPicture(sky, "Cloud", position, art).object();
    Loop(cloud, X, {{0, position.x}, {7, position.x + drift}, {14, position.x}});
}

void AddSprinkles(Object& canvas) {
    Object& top = canvas.AddChild("Sprinkles").At(Spot::kTop, {0, 30});
    top.Add<ParticleEmitter>(
        ParticleStyle{.sprites = {canvas.world().resources().LoadSprite("art/effects/sprinkle")},
                      .colors = {Color::Hex(0xff5c8a), Color::Hex(0xffd23e), Color::Hex(0x7ddc3a),
                                 Color::Hex(0xb873ff), Color::Hex(0xff9433), kWhite},
                      .count = 4,
                      .emitSeconds = 1,
                      .loops = true,
                      .headStart = 11,
                      .lifetime = {8, 11},
                      .area = {960, 0},
                      .speed = {70, 110},
                      .direction = {260, 280},
                      .width = {18, 26},
                      .rotation = {0, 180},
                      .spin = {-90, 90},
                      .opacityOverLife = {{0.85f, 1}, {1, 0}}});
}

/// Until the home screen and the maps exist, the splash goes straight on to a level.
class GoOnToPlay final : public Component {
public:
    void OnStart() override { StartRoutine(GoOn()); }

private:
    Routine GoOn() {
        co_await Seconds{3};
        world().LoadScene(Configure::kPlayScene);
    }
};

}  // namespace

void BuildSplashScene(Object& scene) {
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();

    Object& sky = Kit::AddPicture(canvas, "Sky", {}, "splash/sky").object().Stretched();
    Object& rays = Kit::AddPicture(sky, "Rays", {0, 240}, "effects/rays").object().Sized(Vec2{980});
    rays.opacity = 0.55f;
    Loop(rays, Rotation, {{0, 0}, {90, -360, Ease::Linear}});
    AddCloud(sky, "splash/cloud_1", {-276, 520}, 50);
    AddCloud(sky, "splash/cloud_2", {290, 404}, -40);

    Object& land =
        Kit::AddPicture(canvas, "Land", {}, "splash/land").object().At(Spot::kBottom, {});
    land.pivot = Spot::kBottom;
    TextStyle signature = Kit::Script(40, Color::Hex(0x3d1a10));
    signature.color = Kit::kCream;
    Kit::AddLabel(land, "Studio", {}, {360, 60}, "Lanternfold", signature)
        .object()
        .At(Spot::kBottom, {0, 50});

    AddSprinkles(canvas);
    AddLogo(canvas, {0, 66});
    canvas.Add<GoOnToPlay>();
}

}  // namespace sugarvane
