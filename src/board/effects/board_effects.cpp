/*
 * Builds the board's visual effects in code and files them in the catalog under the paths by which
 * they are instantiated. AddBoardEffects pairs each path with a builder, and a builder receives an
 * empty object and fills it with emitters, pictures and, where something has to move, an animator
 * with its clip. Small style makers give the particles their common looks, and the builders adjust
 * the result. One-shot bursts end with their last particle, beams are destroyed by whoever placed
 * them, shows time their own end, and glows and markers loop. BuildPraise stands apart: it fills
 * an object handed to it directly and is not put in the catalog here.
 */
#include "board/effects/board_effects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/combo_action.h"
#include "board/draw_layers.h"
#include "core/kit.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace sugarvane {
namespace {

using enum Track::Property;

// One row of the colour table: the name goes into the effect paths, the tint into the builders.
struct CookieColour {
    std::string_view name;
    Color tint;
};

/// Colours 1 to 6.
constexpr std::array<CookieColour, 6> kColours{{{"Blue", Color::Hex(0x3aa0ff)},
                                                {"Green", Color::Hex(0x4fd046)},
                                                {"Orange", Color::Hex(0xff9a2e)},
                                                {"Purple", Color::Hex(0xb35cff)},
                                                {"Red", Color::Hex(0xff3b5c)},
                                                {"Yellow", Color::Hex(0xffd83a)}}};

// Moves each channel, alpha included, the given share of the way. A share of 0 gives the first
// colour and 1 the second; a channel going from 0.2 to 1 at 0.55 ends at 0.64.
constexpr Color Mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

constexpr Color Light(Color color) {
    return Mix(color, kWhite, 0.55f);
}
constexpr Color Dark(Color color) {
    return Mix(color, kBlack, 0.25f);
}

/// For light that is added: bright, and still of its colour.
constexpr Color Glare(Color color) {
    return Mix(color, kWhite, 0.3f);
}

constexpr Color kGold = Color::Hex(0xffd83a);
constexpr Color kDeepGold = Color::Hex(0xffa91f);
constexpr Color kPaleGold = Color::Hex(0xfff2b0);
constexpr Color kDough = Color::Hex(0xe9b872);
constexpr Color kBakedDough = Color::Hex(0xc4843f);
constexpr Color kPink = Color::Hex(0xff8fbf);
constexpr Color kPalePink = Color::Hex(0xffd3e6);

// The six cookie tints in their light versions, returned as a fresh list that the caller may
// extend, as BuildRainbowBurst does.
std::vector<Color> Rainbow() {
    std::vector<Color> colours;
    for (const CookieColour& colour : kColours) colours.push_back(Light(colour.tint));
    return colours;
}

Sprite Art(const Object& object, std::string_view name) {
    return object.world().resources().LoadSprite(std::string("art/effects/").append(name));
}

std::vector<Sprite> Crumbs(const Object& object) {
    return {Art(object, "crumb_1"), Art(object, "crumb_2"), Art(object, "crumb_3")};
}

// Gives each emitter a child object of its own, so that one effect can hold several with different
// layers and orders. Within a layer the higher order is drawn in front, which is how crumbs come
// to lie over their flash.
ParticleEmitter& AddEmitter(Object& parent, std::string name, ParticleStyle style,
                            int layer = DrawLayer::kEffects, int order = 0) {
    auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>(std::move(style));
    emitter.sortingLayer = layer;
    emitter.sortingOrder = order;
    return emitter;
}

/// A picture stretched to `size` world units by its own object's scale, so that a clip can
/// scale the parent from 0 to 1. A size of 0 keeps the art's own.
SpriteView& AddArt(Object& parent, std::string name, Sprite art, Vec2 size, Color tint = kWhite,
                   bool additive = false, int order = 0) {
    Object& object = parent.AddChild(std::move(name));
    auto& view = object.Add<SpriteView>(std::move(art));
    const Vec2 natural = view.NaturalSize();
    // Art that is 2 units wide and wanted at 1.4 gets a scale of 0.7. The tests on the natural
    // size keep a picture without extent from causing a division by zero, and the scale is then
    // left alone.
    if (size.x > 0 && natural.x > 0 && natural.y > 0) object.scale = size / natural;
    view.color = tint;
    view.additive = additive;
    view.sortingLayer = DrawLayer::kEffects;
    view.sortingOrder = order;
    return view;
}

/// Plays on enable, and again whenever the animator posts it at its first pose: a clip turns it
/// on at `time`, having turned it off at 0.
Track SwitchOn(std::string path, float time) {
    // An ease belongs to the key it leads up to. Hold therefore keeps the value at 0 until the
    // time is reached and then jumps to 1, with nothing in between.
    return {std::move(path), Active, {{0, 0}, {time, 1, Ease::Hold}}};
}

Animator& AddShow(Object& object, std::string state, Clip clip) {
    auto& animator = object.Add<Animator>();
    // The name is copied here, before the next line moves it into the animator. The other way
    // round the initial state would be taken from a moved-from string.
    animator.initialState = state;
    animator.AddState(std::move(state), std::move(clip));
    return animator;
}

// ---- Bursts, one play each, which the effect pool takes back when the last particle is gone.

/// Brightens the middle for an instant; not quite white, for a cascade adds many together.
ParticleStyle Flash(const Object& object, Color tint, float width, float seconds = 0.22f) {
    // The width is multiplied by the size curve, so a flash of width 1.5 starts at about 0.68
    // units and ends at 2.1, wider than the number passed in. Callers choose the width with that
    // growth in mind.
    return {.sprites = {Art(object, "glow")},
            .colors = {tint},
            .count = 1,
            .lifetime = {seconds},
            .width = {width},
            .sizeOverLife = {{0, 0.45f}, {1, 1.4f, Ease::Out}},
            .opacityOverLife = {{0, 0.75f}, {1, 0, Ease::In}},
            .additive = true};
}

/// Flung out, slowed by the air and pulled down as they tumble.
ParticleStyle Flung(std::vector<Sprite> sprites, std::vector<Color> colours, int count,
                    Spread speed, Spread width, Spread lifetime) {
    // A spread with two numbers is a range from which each particle draws its own value, so no two
    // fly quite alike. The strong drag ends the outward rush early, and then gravity takes over.
    // Opacity stays full for the first 60 per cent of the life, so the pieces read as solid before
    // they fade.
    return {.sprites = std::move(sprites),
            .colors = std::move(colours),
            .count = count,
            .lifetime = lifetime,
            .area = {0.3f, 0.3f},
            .speed = speed,
            .gravity = {0, -6},
            .drag = 5.5f,
            .width = width,
            .rotation = {0, 360},
            .spin = {-540, 540},
            .sizeOverLife = {{0, 1}, {1, 0.55f, Ease::Linear}},
            .opacityOverLife = {{0.6f, 1}, {1, 0}}};
}

/// Twinkles that swell and shrink as they fly.
ParticleStyle Sparks(std::vector<Sprite> sprites, std::vector<Color> colours, int count,
                     Spread speed, Spread width, Spread lifetime) {
    // There is no gravity here, so sparks stay on their line while drag slows them. They are added
    // as light by default; callers with coloured art switch that off afterwards.
    return {.sprites = std::move(sprites),
            .colors = std::move(colours),
            .count = count,
            .lifetime = lifetime,
            .area = {0.2f, 0.2f},
            .speed = speed,
            .drag = 4.5f,
            .width = width,
            .rotation = {0, 90},
            .spin = {-240, 240},
            .sizeOverLife = {{0, 0.3f}, {0.2f, 1, Ease::Out}, {1, 0, Ease::In}},
            .opacityOverLife = {{0.7f, 1}, {1, 0}},
            .additive = true};
}

void BuildCookieExplosion(Object& effect, Color tint) {
    // The flash keeps order 0 and the two crumb emitters share order 1, so the crumbs fly in front
    // of the light.
    AddEmitter(effect, "Flash", Flash(effect, Glare(tint), 1.5f, 0.25f));
    AddEmitter(effect, "Crumbs",
               Flung(Crumbs(effect), {tint, Light(tint), Dark(tint)}, 12, {3, 6.5f}, {0.18f, 0.32f},
                     {0.4f, 0.55f}),
               DrawLayer::kEffects, 1);
    AddEmitter(
        effect, "Dough",
        Flung(Crumbs(effect), {kDough, kBakedDough}, 5, {2, 4.5f}, {0.14f, 0.24f}, {0.35f, 0.5f}),
        DrawLayer::kEffects, 1);
}

// Four layers on top of each other: light, shock ring, then sparks and crumbs together. The ring
// grows to 2.9 units, about three cells of 0.96, which matches the three by three cells that a
// bomb clears.
void BuildBombBlast(Object& effect, Color tint) {
    AddEmitter(effect, "Flash", Flash(effect, Glare(tint), 2.6f, 0.3f));
    AddEmitter(effect, "Shock",
               {.sprites = {Art(effect, "blast")},
                .colors = {Glare(tint)},
                .count = 1,
                .lifetime = {0.45f},
                .width = {2.9f},
                .sizeOverLife = {{0, 0.2f}, {1, 1, Ease::Out}},
                .opacityOverLife = {{0, 1}, {0.45f, 0.9f}, {1, 0, Ease::In}},
                .additive = true},
               DrawLayer::kEffects, 1);
    AddEmitter(effect, "Sparks",
               Sparks({Art(effect, "star_small"), Art(effect, "sparkle")}, {kWhite, Light(tint)},
                      14, {5, 9}, {0.2f, 0.4f}, {0.3f, 0.5f}),
               DrawLayer::kEffects, 2);
    AddEmitter(effect, "Crumbs",
               Flung(Crumbs(effect), {tint, Light(tint), Dark(tint), kDough}, 14, {4, 8},
                     {0.18f, 0.32f}, {0.45f, 0.6f}),
               DrawLayer::kEffects, 2);
}

// Light and sparks only, with no crumbs and no direction of its own. The line that was cleared is
// shown by the beam placed along with it.
void BuildStripedBurst(Object& effect, Color tint) {
    AddEmitter(effect, "Flash", Flash(effect, Glare(tint), 1.5f, 0.2f));
    AddEmitter(effect, "Sparks",
               Sparks({Art(effect, "star_small"), Art(effect, "sparkle")},
                      {kWhite, Light(tint), tint}, 14, {4, 8}, {0.2f, 0.38f}, {0.25f, 0.4f}),
               DrawLayer::kEffects, 1);
}

void BuildRainbowBurst(Object& effect) {
    // A single turning picture: a lone number in a spread is a fixed value, so it spins at the
    // same speed each time. It goes on growing slightly while it fades, so the burst doesn't seem
    // to stop.
    AddEmitter(effect, "Rays",
               {.sprites = {Art(effect, "rays")},
                .colors = {kPaleGold},
                .count = 1,
                .lifetime = {0.55f},
                .width = {2.2f},
                .spin = {140},
                .sizeOverLife = {{0, 0.3f}, {0.35f, 1, Ease::Out}, {1, 1.15f}},
                .opacityOverLife = {{0, 0.9f}, {1, 0, Ease::In}},
                .additive = true});
    std::vector<Color> colours = Rainbow();
    // Written out instead of taken from Sparks because these are painted, not added as light; the
    // six tints would otherwise run towards white where they overlap. The colour list is copied,
    // as the sprinkles need it again.
    AddEmitter(effect, "Sparkles",
               {.sprites = {Art(effect, "sparkle"), Art(effect, "star_small")},
                .colors = colours,
                .count = 16,
                .lifetime = {0.4f, 0.7f},
                .area = {0.3f, 0.3f},
                .speed = {2.5f, 6},
                .drag = 3.5f,
                .width = {0.2f, 0.38f},
                .rotation = {0, 90},
                .spin = {-200, 200},
                .sizeOverLife = {{0, 0.3f}, {0.2f, 1, Ease::Out}, {1, 0, Ease::In}},
                .opacityOverLife = {{0.7f, 1}, {1, 0}}},
               DrawLayer::kEffects, 1);
    // White joins the list only now, so the sprinkles have seven colours and the sparkles above
    // keep six.
    colours.push_back(kWhite);
    AddEmitter(effect, "Sprinkles",
               Flung({Art(effect, "sprinkle")}, colours, 12, {3, 6}, {0.14f, 0.2f}, {0.45f, 0.65f}),
               DrawLayer::kEffects, 1);
}

void BuildMovesRing(Object& effect) {
    // Grows from about 0.86 to 1.9 units, from a little less than one cell to two.
    AddEmitter(effect, "Ring",
               {.sprites = {Art(effect, "ring")},
                .count = 1,
                .lifetime = {0.45f},
                .width = {1.9f},
                .sizeOverLife = {{0, 0.45f}, {1, 1, Ease::Out}},
                .opacityOverLife = {{0, 1}, {0.4f, 0.85f}, {1, 0, Ease::In}},
                .additive = true});
    AddEmitter(effect, "Sparkles",
               Sparks({Art(effect, "sparkle")}, {kWhite, kPaleGold}, 8, {3, 5}, {0.18f, 0.3f},
                      {0.3f, 0.45f}),
               DrawLayer::kEffects, 1);
}

void BuildMarshmallowPuffs(Object& effect) {
    // The soft glow art is painted here rather than added, which turns it from light into cloud.
    // The puffs swell as they slow down, and the widest ends at 1.5 units.
    AddEmitter(effect, "Puffs",
               {.sprites = {Art(effect, "glow")},
                .colors = {kWhite, kPalePink, kPink.Faded(0.8f)},
                .count = 9,
                .lifetime = {0.4f, 0.6f},
                .area = {0.4f, 0.4f},
                .speed = {1.5f, 3},
                .drag = 4,
                .width = {0.8f, 1.2f},
                .sizeOverLife = {{0, 0.4f}, {1, 1.25f, Ease::Out}},
                .opacityOverLife = {{0, 1}, {0.4f, 0.9f}, {1, 0, Ease::In}}});
    AddEmitter(
        effect, "Bits",
        Flung(Crumbs(effect), {kWhite, kPalePink}, 8, {2.5f, 5}, {0.14f, 0.24f}, {0.35f, 0.5f}),
        DrawLayer::kEffects, 1);
}

void BuildChocolateChunks(Object& effect) {
    // Dust is painted, not added: brown added as light would brighten the board instead of dimming
    // it.
    AddEmitter(effect, "Dust",
               {.sprites = {Art(effect, "glow")},
                .colors = {Color::Hex(0x8a5232, 0.7f)},
                .count = 3,
                .lifetime = {0.35f, 0.45f},
                .area = {0.3f, 0.3f},
                .speed = {0.5f, 1},
                .drag = 3,
                .width = {0.7f, 1},
                .sizeOverLife = {{0, 0.5f}, {1, 1.2f, Ease::Out}},
                .opacityOverLife = {{0, 0.8f}, {1, 0, Ease::In}}});
    ParticleStyle chunks =
        Flung(Crumbs(effect), {Color::Hex(0x5a2e16), Color::Hex(0x7b4323), Color::Hex(0x3e1e0e)},
              12, {3, 6}, {0.2f, 0.36f}, {0.45f, 0.6f});
    // Pulls harder than the -6 that Flung sets, so the chunks fall more heavily than cookie
    // crumbs.
    chunks.gravity = {0, -10};
    AddEmitter(effect, "Chunks", std::move(chunks), DrawLayer::kEffects, 1);
}

void BuildStarExplode(Object& effect) {
    AddEmitter(effect, "Flash", Flash(effect, kGold, 1.3f));
    AddEmitter(effect, "Stars",
               Sparks({Art(effect, "star_small")}, {kGold, kPaleGold, kDeepGold}, 12, {3, 6},
                      {0.22f, 0.4f}, {0.4f, 0.65f}),
               DrawLayer::kEffects, 1);
    // Slow sparks spread over 0.7 units instead of 0.2, so they glitter in place while the stars
    // fly past them.
    ParticleStyle twinkles = Sparks({Art(effect, "sparkle")}, {kWhite, kPaleGold}, 6, {0.5f, 1.5f},
                                    {0.25f, 0.4f}, {0.35f, 0.55f});
    twinkles.area = {0.7f, 0.7f};
    AddEmitter(effect, "Twinkles", std::move(twinkles), DrawLayer::kEffects, 2);
}

void BuildCoinExplosion(Object& effect) {
    AddEmitter(effect, "Flash", Flash(effect, kGold, 1.2f));
    ParticleStyle coins = Flung({effect.world().resources().LoadSprite("art/icons/coin")}, {kWhite},
                                6, {3, 5.5f}, {0.3f, 0.4f}, {0.5f, 0.7f});
    // Replaces two of Flung's settings: a calmer spin, and a curve with one key, which keeps the
    // coins at full size instead of shrinking them to 0.55. The white tint leaves the art's own
    // colours as they are.
    coins.spin = {-200, 200};
    coins.sizeOverLife = {{0, 1}};
    AddEmitter(effect, "Coins", std::move(coins), DrawLayer::kEffects, 1);
    AddEmitter(effect, "Sparkles",
               Sparks({Art(effect, "sparkle")}, {kWhite, kPaleGold, kGold}, 8, {2.5f, 5},
                      {0.2f, 0.34f}, {0.35f, 0.55f}),
               DrawLayer::kEffects, 2);
}

// ---- Beams, which the board destroys a second after it made them.

constexpr float kCell = 0.96f;

// What sets one beam apart from another. The defaults describe a single upright lane with a white
// core, so a caller names only what differs and has to give the tint itself.
struct BeamLook {
    Color tint;
    Color core = kWhite;
    int lanes = 1;        ///< Side by side, a cell apart.
    float width = 1.4f;   ///< Of a lane's art, whose light is mostly in its middle third.
    float length = 8.8f;  ///< A column of nine cells.
    float turn = 0;       ///< A beam is drawn upright.
};

/// Shoots out both ways from the middle, a bright head at each end, and thins as it fades.
void BuildBeam(Object& root, const BeamLook& look) {
    // Turn and content sit on this child and not on the root, because whoever places a beam sets
    // the root's rotation, as Item::PlaceBeam does, and would overwrite a turn kept there.
    Object& line = root.AddChild("Line");
    line.rotation = look.turn;
    const float span = float(look.lanes) * kCell;

    Object& beam = line.AddChild("Beam");
    // Starts without height, so nothing shows at full length before the clip sets its first pose.
    beam.scale = {1, 0};
    for (int lane = 0; lane < look.lanes; ++lane) {
        // Centres the lanes on the line. Three lanes lie at -0.96, 0 and 0.96, and a single one at
        // 0. Converting to float before halving also keeps an even number of lanes centred.
        Object& strip = beam.AddChild("Lane " + std::to_string(lane + 1))
                            .At({(float(lane) - float(look.lanes - 1) / 2) * kCell, 0});
        const Sprite art = Art(root, "beam");
        // Each lane is two pictures of the same art: a wide one painted in the tint, and a narrow
        // one added over it as a bright core.
        AddArt(strip, "Colour", art, {look.width, look.length}, look.tint, false, 1);
        AddArt(strip, "Core", art, {0.32f, look.length}, look.core, true, 2);
    }

    // The heads hang from the line and not from the beam, or the beam's stretching and thinning
    // would distort them too. They grow with the lanes: about 0.69 units for one lane, and 1.17
    // for three.
    for (const char* name : {"Head Up", "Head Down"}) {
        AddArt(line.AddChild(name), "Sparkle", Art(root, "sparkle"), Vec2{0.45f + span * 0.25f},
               Light(look.tint), true, 3);
    }
    // The cells are the board's mask: a beam lights the board, and never the bars around it.
    for (SpriteView* view : line.GetAllInBranch<SpriteView>()) view->masked = true;

    // Particles know no mask, so the sparks stay near the middle, which is on the board.
    const float sparkled = std::min(look.length, 5.f);
    // The flash covers all lanes: the span plus 0.8 is 1.76 units for one lane and 3.68 for three,
    // before the growth that Flash adds.
    AddEmitter(line, "Flash", Flash(root, Light(look.tint), span + 0.8f, 0.3f), DrawLayer::kEffects,
               2);
    // The sparks are born over a quarter of a second and live at most 0.45, so the last is gone
    // after 0.7, inside the second that Item::PlaceBeam allows a beam.
    AddEmitter(line, "Sparks",
               {.sprites = {Art(root, "star_small"), Art(root, "sparkle")},
                .colors = {kWhite, Light(look.tint)},
                .count = int(sparkled * 2.4f) * look.lanes,
                .emitSeconds = 0.25f,
                .lifetime = {0.25f, 0.45f},
                .area = {span * 0.8f, sparkled},
                .speed = {0.5f, 2},
                .drag = 3,
                .width = {0.14f, 0.3f},
                .spin = {-180, 180},
                .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0, Ease::In}},
                .additive = true},
               DrawLayer::kEffects, 3);

    // Tracks name their target by its path below the object that carries the animator, so a
    // renamed child has to be renamed here as well.
    const auto path = [](std::string_view name) { return std::string("Line/").append(name); };
    // How far a head travels from the middle: 4.2 units for a beam of 8.8, which leaves it 0.2
    // short of the tip.
    const float reach = look.length / 2 - 0.2f;
    // The beam is fully out at 0.2 seconds, holds until 0.32 and has faded by 0.62. The tracks
    // share these times so that the heads arrive exactly when the beam reaches its length.
    constexpr float kOut = 0.2f, kHold = 0.32f, kGone = 0.62f;
    // Length and thickness are scaled on the parent of all the lanes. When a triple beam thins
    // out, its outer lanes therefore also draw in towards the middle, from 0.96 to about 0.1 units
    // away.
    AddShow(root, "Shoot",
            {{{path("Beam"), ScaleY, {{0, 0.05f}, {kOut, 1, Ease::Out}}},
              {path("Beam"),
               ScaleX,
               {{0, 1.4f}, {kOut, 1, Ease::Out}, {kHold, 1}, {kGone, 0.1f, Ease::In}}},
              {path("Beam"), Opacity, {{0, 1}, {kHold, 1}, {kGone, 0, Ease::In}}},
              {path("Head Up"), Y, {{0, 0}, {kOut, reach, Ease::Out}}},
              {path("Head Down"), Y, {{0, 0}, {kOut, -reach, Ease::Out}}},
              {path("Head Up"), Opacity, {{0, 1}, {kOut, 1}, {kHold, 0}}},
              {path("Head Down"), Opacity, {{0, 1}, {kOut, 1}, {kHold, 0}}},
              {path("Head Up"), Rotation, {{0, 0}, {kHold, 180, Ease::Linear}}},
              {path("Head Down"), Rotation, {{0, 0}, {kHold, -180, Ease::Linear}}}}});
}

// ---- Worn by special pieces. They loop for as long as the piece lives, and run no code.

/// One particle that swells and fades back, over and over; its first and last looks are the same.
ParticleStyle Pulse(Sprite art, Color tint, float width, float seconds, float swell, float dimmest,
                    float brightest = 1, bool additive = false) {
    // Emission period and lifetime are the same number, so each particle ends as the next begins.
    // If they differed, the pulse would overlap itself or blink.
    return {.sprites = {std::move(art)},
            .colors = {tint},
            .count = 1,
            .emitSeconds = seconds,
            .loops = true,
            .lifetime = {seconds},
            .width = {width},
            .sizeOverLife = {{0, 1}, {0.5f, swell}, {1, 1}},
            .opacityOverLife = {{0, dimmest}, {0.5f, brightest}, {1, dimmest}},
            .additive = additive};
}

/// Now and then a twinkle somewhere on the piece.
ParticleStyle Twinkles(const Object& object, std::vector<Color> colours, int count, float seconds) {
    // The head start equals one emission period, so a piece that has just appeared already
    // twinkles instead of waiting for the first one. Size alone brings the twinkles in and out,
    // which is why the opacity stays at 1.
    return {.sprites = {Art(object, "sparkle")},
            .colors = std::move(colours),
            .count = count,
            .emitSeconds = seconds,
            .loops = true,
            .headStart = seconds,
            .lifetime = {0.6f, 0.9f},
            .area = {0.62f, 0.62f},
            .width = {0.2f, 0.3f},
            .rotation = {0, 45},
            .spin = {-90, 90},
            .sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}},
            .opacityOverLife = {{0, 1}},
            .additive = true};
}

/// A glint that runs from the middle towards an edge of the piece, for each of the headings.
void AddGlints(Object& effect, Color tint, std::initializer_list<float> headings) {
    // Counts the glints so that each child gets its own name. Headings are degrees counted from
    // the right: 0 right, 90 up, 180 left, 270 down.
    int number = 0;
    for (const float heading : headings) {
        // A glint travels at 0.55 units a second for 0.9 seconds, about 0.5 units or half a cell,
        // and so fades at the piece's edge. A new one comes each 1.2 seconds, leaving a pause of
        // 0.3 between them.
        AddEmitter(effect, "Glint " + std::to_string(++number),
                   {.sprites = {Art(effect, "sparkle")},
                    .colors = {kWhite, Light(tint)},
                    .count = 1,
                    .emitSeconds = 1.2f,
                    .loops = true,
                    .headStart = 1.2f,
                    .lifetime = {0.9f},
                    .speed = {0.55f},
                    .direction = {heading},
                    .width = {0.26f},
                    .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0.2f}},
                    .opacityOverLife = {{0, 0}, {0.25f, 0.9f}, {1, 0}},
                    .additive = true},
                   DrawLayer::kPieces, 2);
    }
}

void BuildBombGlow(Object& effect, Color tint) {
    // Order 2 in the pieces' layer puts the glow over its piece, even over a swapped one at order
    // 1, yet below cages and blasts, which have higher layers.
    AddEmitter(effect, "Glow",
               Pulse(Art(effect, "glow"), Light(tint), 1.25f, 1.6f, 1.1f, 0.15f, 0.5f, true),
               DrawLayer::kPieces, 2);
    AddEmitter(effect, "Twinkles", Twinkles(effect, {kWhite, Light(tint)}, 2, 1.5f),
               DrawLayer::kPieces, 2);
}

void BuildXGlow(Object& effect, Color tint) {
    ParticleStyle cross =
        Pulse(Art(effect, "sparkle"), Light(tint), 0.9f, 1.4f, 1.2f, 0.15f, 0.5f, true);
    // Pulse leaves the particle upright, so the tilt is set on the style before it is handed over.
    cross.rotation = {45};
    AddEmitter(effect, "Cross", std::move(cross), DrawLayer::kPieces, 2);
    AddGlints(effect, tint, {45, 225});
}

void BuildRainbowGlow(Object& effect) {
    AddEmitter(effect, "Glow",
               Pulse(Art(effect, "glow"), kPaleGold, 1.25f, 2, 1.08f, 0.1f, 0.3f, true),
               DrawLayer::kPieces, 2);
    AddEmitter(effect, "Twinkles", Twinkles(effect, Rainbow(), 3, 1.5f), DrawLayer::kPieces, 2);
}

// ---- Markers on a cell.

void BuildHint(Object& effect) {
    // Lies in the floor's layer, so the ring shows around the piece from behind. The frame of an
    // active booster uses the effects' layer instead and lies over the piece.
    AddEmitter(effect, "Ring", Pulse(Art(effect, "hint_marker"), kWhite, 1.12f, 0.9f, 1.08f, 0.55f),
               DrawLayer::kFloor, 5);
}

void BuildBoosterActive(Object& effect) {
    AddEmitter(effect, "Frame", Pulse(Art(effect, "oven_marker"), kWhite, 1.04f, 0.8f, 1.06f, 0.6f),
               DrawLayer::kEffects, 0);
}

// ---- The boosters' shows, on the pressed piece.

void BuildHammerShow(Object& show) {
    // It swings about the end of its stick, which lies at the cell's lower right. Upright, at 0
    // degrees, the head is up and to the right of the hand, and at 96 it comes down on the
    // middle of the piece.
    constexpr float kSize = 1.4f, kHit = 0.42f;
    Object& swing = show.AddChild("Swing").At({0.6f, -0.25f});
    // The offset is from the pivot to the centre of the art: 1.4 times (0.24, 0.33) is about
    // (0.34, 0.46). Turned by 96 degrees that becomes roughly (-0.50, 0.29), and with the pivot at
    // (0.6, -0.25) the art comes to rest near (0.1, 0.04), almost the middle of the cell.
    Object& hammer = swing.AddChild("Hammer").At(kSize * Vec2{0.24f, 0.33f});
    AddArt(hammer, "Art", Art(show, "hammer"), Vec2{kSize}, kWhite, false, 4);

    // A sibling of the swing and not its child, so the burst stays on the piece and neither turns
    // nor fades with the hammer. It starts switched off because its emitters play on being
    // enabled.
    Object& hit = show.AddChild("Hit");
    hit.SetActive(false);
    AddEmitter(hit, "Flash", Flash(show, kPaleGold, 1.6f, 0.25f), DrawLayer::kEffects, 3);
    // The gold stars are coloured art, which light that is added would wash out.
    ParticleStyle stars = Sparks({Art(show, "star_small"), Art(show, "gold_star")},
                                 {kWhite, kPaleGold}, 9, {3.5f, 6}, {0.2f, 0.36f}, {0.35f, 0.5f});
    stars.additive = false;
    AddEmitter(hit, "Stars", std::move(stars), DrawLayer::kEffects, 5);

    // The blow and the burst share kHit, so they can't drift apart. The small turn back to 86
    // degrees and on to 92 is the rebound.
    AddShow(show, "Swing",
            {{{"Swing",
               Rotation,
               {{0, 30}, {0.22f, 12, Ease::Out}, {kHit, 96, Ease::In}, {0.48f, 86}, {0.6f, 92}}},
              {"Swing", Scale, {{0, 0.6f}, {0.16f, 1, Ease::OutBack}}},
              {"Swing", Opacity, {{0, 0}, {0.08f, 1}, {0.5f, 1}, {0.65f, 0}}},
              SwitchOn("Hit", kHit)}});
    // The burst begins at 0.42 and its longest star lives 0.5 seconds, so it is over at 0.92,
    // before the show is destroyed.
    show.DestroyAfter(1);
}

/// The arrows of a line booster flash and stretch along their line.
void BuildLineShow(Object& show, std::string_view art, Track::Property along,
                   Track::Property across) {
    Object& arrows = show.AddChild("Arrows");
    // The empty size keeps the art's own proportions for the arrows and their shine, so the two
    // pictures cover each other exactly.
    AddArt(arrows, "Art", Art(show, art), {}, kWhite, false, 4);
    AddArt(arrows, "Shine", Art(show, art), {}, kWhite.Faded(0.8f), true, 5);
    AddEmitter(show, "Flash", Flash(show, kWhite, 1.5f, 0.25f), DrawLayer::kEffects, 3);

    // The arrows start short and thick and end long and thin. The shine goes dark at 0.1 seconds
    // and returns at 0.16, which gives two flashes in one stretch.
    AddShow(show, "Flash",
            {{{"Arrows", along, {{0, 0.5f}, {0.14f, 1.25f, Ease::Out}, {0.4f, 1.7f, Ease::In}}},
              {"Arrows", across, {{0, 1.3f}, {0.14f, 1, Ease::Out}, {0.4f, 0.7f}}},
              {"Arrows", Opacity, {{0, 0}, {0.06f, 1}, {0.26f, 1}, {0.4f, 0}}},
              {"Arrows/Shine", Opacity, {{0, 1}, {0.1f, 0}, {0.16f, 1}, {0.3f, 0}}}}});
    // The clip ends at 0.4 seconds; destroying the show shortly afterwards leaves no idle object
    // on the piece.
    show.DestroyAfter(0.45f);
}

void BuildRainbowShow(Object& show) {
    AddEmitter(show, "Glow", Flash(show, kPaleGold, 1.9f, 0.5f), DrawLayer::kEffects, 3);
    Object& swirl = show.AddChild("Swirl");
    AddArt(swirl, "Art", Art(show, "swirl"), Vec2{1.1f}, kWhite, false, 4);
    ParticleStyle sparkles =
        Sparks({Art(show, "sparkle")}, Rainbow(), 12, {2.5f, 5}, {0.2f, 0.34f}, {0.35f, 0.55f});
    // Painted instead of added, so that the rainbow's tints stay apart from one another.
    sparkles.additive = false;
    Object& burst = show.AddChild("Burst");
    // Off until the clip enables it at 0.45 seconds, which is what starts its emitter. The
    // sparkles live 0.55 at most and so end at 1.0, just inside the 1.05 after which the show is
    // destroyed.
    burst.SetActive(false);
    AddEmitter(burst, "Sparkles", std::move(sparkles), DrawLayer::kEffects, 5);

    // The 600 degrees are one and two thirds of a turn. Easing in makes the swirl quickest at the
    // end, as it grows and vanishes.
    AddShow(show, "Spin",
            {{{"Swirl", Rotation, {{0, 0}, {0.7f, -600, Ease::In}}},
              {"Swirl", Scale, {{0, 0.2f}, {0.4f, 1.25f, Ease::OutBack}, {0.7f, 1.7f, Ease::In}}},
              {"Swirl", Opacity, {{0, 0}, {0.1f, 1}, {0.5f, 1}, {0.7f, 0}}},
              SwitchOn("Burst", 0.45f)}});
    show.DestroyAfter(1.05f);
}

// ---- The rest.

void BuildStarGold(Object& star) {
    // A plain picture with no clip or lifetime, so movement and removal are left to whoever
    // creates it.
    auto& view = star.Add<SpriteView>(Art(star, "gold_star"));
    view.sortingLayer = DrawLayer::kEffects;
    view.sortingOrder = 6;
}

void BuildBonusTrail(Object& orb) {
    // Halo, tail and orb take orders 6, 7 and 8, so the sparkles pass over the glow but behind the
    // orb itself.
    AddEmitter(orb, "Halo", Pulse(Art(orb, "glow"), kGold, 1, 0.5f, 1.2f, 0.5f, 0.8f, true),
               DrawLayer::kEffects, 6);
    auto& body = orb.AddChild("Orb").Add<SpriteView>(Art(orb, "bonus_trail"));
    body.sortingLayer = DrawLayer::kEffects;
    body.sortingOrder = 8;
    // The orb flies from the top bar down to the board, so its sparkles stream out above it.
    AddEmitter(orb, "Tail",
               {.sprites = {Art(orb, "sparkle"), Art(orb, "star_small")},
                .colors = {kWhite, kPaleGold, kGold},
                .count = 8,
                .emitSeconds = 0.2f,
                .loops = true,
                .lifetime = {0.25f, 0.4f},
                .area = {0.18f, 0.18f},
                .speed = {1.6f, 2.8f},
                .direction = {75, 105},
                .width = {0.14f, 0.28f},
                .spin = {-180, 180},
                .sizeOverLife = {{0, 1}, {1, 0, Ease::In}},
                .opacityOverLife = {{0.5f, 1}, {1, 0}},
                .additive = true},
               DrawLayer::kEffects, 7);
}

/// In canvas units, for the top bar.
void BuildPlus5Moves(Object& root) {
    root.Sized({240, 130});
    // The clips animate this child, which leaves the root's own position and scale free for
    // whoever moves the label.
    Object& body = root.AddChild("Body");
    constexpr Color kMovesPink = Color::Hex(0x94154a);
    Kit::AddLabel(body, "Label", {-34, 4}, {160, 120}, "+5", Kit::Iced(96, kMovesPink));
    Image& icon = Kit::AddPicture(body, "Icon", {58, -8}, "kit/round_pink");
    icon.object().Sized(Vec2{62});
    Kit::AddLabel(icon.object(), "Label", {0, 2}, {56, 24}, "moves", Kit::Iced(16, kMovesPink));

    auto& animator = root.Add<Animator>();
    animator.initialState = "Idle";
    // The opacity track with its single key matters after Land, which leaves the body invisible:
    // returning to Idle makes it show again.
    animator.AddState("Idle", {.tracks = {{"Body", Scale, {{0, 1}, {0.5f, 1.07f}, {1, 1}}},
                                          {"Body", Opacity, {{0, 1}}}},
                               .loops = true});
    animator.AddState("Land", {{{"Body", Scale, {{0, 1}, {0.12f, 1.35f, Ease::Out}, {0.45f, 1.7f}}},
                                {"Body", Opacity, {{0, 1}, {0.15f, 1}, {0.45f, 0, Ease::In}}}}});
}

// Ties a word's name to its picture. The name serves both as the child object and as the animator
// state, so the two have to be the same string.
struct Word {
    std::string_view state;
    std::string_view art;
};

constexpr std::array<Word, 6> kWords{{{"Cool", "cool"},
                                      {"Good", "good"},
                                      {"Great", "great"},
                                      {"Excellent", "excellent"},
                                      {"Perfect", "perfect"},
                                      {"NoMoves", "no_moves"}}};

/// Springs in big, holds, and floats up as it fades. The other words go at once.
Clip PraiseClip(std::string_view shown) {
    // Turns the other words off at time 0, so a praise that begins while another is still showing
    // replaces it instead of covering it.
    Clip clip;
    for (const Word& word : kWords) {
        if (word.state != shown) clip.tracks.push_back({std::string(word.state), Active, {{0, 0}}});
    }
    const std::string path(shown);
    clip.tracks.push_back({path, Active, {{0, 1}}});
    // Overshoots to 1.15, settles at full size by 0.4 seconds and holds until 1.2. Then size,
    // height and opacity change together, and the word is gone at 1.7.
    clip.tracks.push_back(
        {path, Scale, {{0, 0}, {0.24f, 1.15f, Ease::Out}, {0.4f, 1}, {1.2f, 1}, {1.7f, 1.06f}}});
    clip.tracks.push_back({path, Y, {{0, 0}, {1.2f, 0}, {1.7f, 0.7f, Ease::In}}});
    clip.tracks.push_back({path, Opacity, {{0, 1}, {1.2f, 1}, {1.7f, 0, Ease::In}}});
    // Switched off at 0 and on again shortly after, so that the glitter's emitter starts afresh
    // for each word, even when one praise follows directly on another.
    clip.tracks.push_back(SwitchOn("Glitter", 0.05f));
    return clip;
}

}  // namespace

// A word added to kWords needs no further code here: the loops give it a picture, a place in the
// idle clip and a clip of its own. Only its art has to exist under the words' folder.
void BuildPraise(Object& object) {
    for (const Word& word : kWords) {
        Object& child = object.AddChild(std::string(word.state));
        auto& view = child.Add<SpriteView>(
            object.world().resources().LoadSprite(std::string("art/words/").append(word.art)));
        view.sortingLayer = DrawLayer::kEffects;
        view.sortingOrder = 20;
        child.SetActive(false);
    }
    ParticleStyle glitter =
        Sparks({Art(object, "sparkle"), Art(object, "star_small")}, {kWhite, kPaleGold, kGold}, 14,
               {0.3f, 1.2f}, {0.24f, 0.4f}, {0.5f, 0.9f});
    // Stretches the sparks over the width of a word, 3.6 by 0.9 units, and lets them appear over
    // 0.3 seconds instead of all at once.
    glitter.area = {3.6f, 0.9f};
    glitter.emitSeconds = 0.3f;
    Object& sparkles = object.AddChild("Glitter");
    AddEmitter(sparkles, "Sparkles", std::move(glitter), DrawLayer::kEffects, 21);
    sparkles.SetActive(false);

    auto& animator = object.Add<Animator>();
    animator.initialState = "Idle";
    // The resting state hides all words and the glitter. Each praise names it as the state that
    // follows, so the object clears itself when the word has gone.
    Clip idle;
    for (const Word& word : kWords) {
        idle.tracks.push_back({std::string(word.state), Active, {{0, 0}}});
    }
    idle.tracks.push_back({"Glitter", Active, {{0, 0}}});
    animator.AddState("Idle", std::move(idle));
    for (const Word& word : kWords) {
        animator.AddState(std::string(word.state), PraiseClip(word.state), "Idle");
    }
    object.Add<ComboActionController>();
}

void AddBoardEffects(Catalog& catalog) {
    auto& templates = catalog.templates;
    const auto add = [&templates](std::string path, Blueprint blueprint) {
        // A path filed a second time replaces the earlier builder instead of being ignored.
        templates.insert_or_assign(std::move(path), std::move(blueprint));
    };

    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const std::string colour(kColours[i].name);
        // The builders run long after this loop has ended, so the lambdas below copy the tint
        // rather than refer to it.
        const Color tint = kColours[i].tint;
        // Beams are filed by number and the other effects by name. Numbers start at 1, so Orange
        // at index 2 becomes StripeAnim3; changing the table's order would change which colour a
        // number stands for.
        const std::string number = std::to_string(i + 1);
        add("Effects/Cookie Explosion (" + colour + ")",
            [tint](Object& effect) { BuildCookieExplosion(effect, tint); });
        add("Effects/Explosion (" + colour + ")",
            [tint](Object& effect) { BuildBombBlast(effect, tint); });
        add("Effects/Striped (" + colour + ")",
            [tint](Object& effect) { BuildStripedBurst(effect, tint); });
        add("Effects/Attached/Bomb (" + colour + ")",
            [tint](Object& effect) { BuildBombGlow(effect, tint); });
        // A column's glints run up and down, a row's to the right and left, so a resting piece
        // shows which line it will clear.
        add("Effects/Attached/Column (" + colour + ")", [tint](Object& effect) {
            AddGlints(effect, tint, {90, 270});
        });
        add("Effects/Attached/Row (" + colour + ")", [tint](Object& effect) {
            AddGlints(effect, tint, {0, 180});
        });
        add("Effects/Attached/X (" + colour + ")",
            [tint](Object& effect) { BuildXGlow(effect, tint); });
        add("StripeAnim/StripeAnim" + number,
            [tint](Object& beam) { BuildBeam(beam, {.tint = tint}); });
        add("StripeAnim/BigStripeAnim" + number,
            [tint](Object& beam) { BuildBeam(beam, {.tint = tint, .lanes = 3}); });
    }
    for (const char* number : {"1", "2"}) {
        add(std::string("StripeAnim/XStripeAnim") + number, [](Object& beam) {
            // Both paths get the same upright beam; the slant comes from the rotation given when
            // it is placed. Nine cells measured diagonally are 8.64 times 1.41, about 12.2 units,
            // hence the length of 12.6.
            BuildBeam(beam, {.tint = kGold, .core = kPaleGold, .width = 0.8f, .length = 12.6f});
        });
    }
    // Built lying down through its turn, so it runs along a row without any rotation from whoever
    // places it.
    add("StripeAnim/RowStripeAnim",
        [](Object& beam) { BuildBeam(beam, {.tint = kPaleGold, .turn = 90}); });

    add("Effects/Rainbow", BuildRainbowBurst);
    add("Effects/Moves Ring", BuildMovesRing);
    add("Effects/Marshmallow Explosion", BuildMarshmallowPuffs);
    add("Effects/Chocolate Explosion", BuildChocolateChunks);
    add("Effects/StarExplode", BuildStarExplode);
    add("Effects/EffectCoinExplosion", BuildCoinExplosion);

    add("Effects/Attached/Rainbow", BuildRainbowGlow);

    add("Effects/Hint", BuildHint);
    add("Effects/Booster Active", BuildBoosterActive);

    add("Effects/Boosters/Hammer", BuildHammerShow);
    // Both line boosters share one builder and differ only in their art and in which axis
    // stretches.
    add("Effects/Boosters/Column",
        [](Object& show) { BuildLineShow(show, "arrows_column", ScaleY, ScaleX); });
    add("Effects/Boosters/Row",
        [](Object& show) { BuildLineShow(show, "arrows_row", ScaleX, ScaleY); });
    add("Effects/Boosters/Rainbow", BuildRainbowShow);

    add("Prefabs/PlayScene/UI/StarGold", BuildStarGold);
    add("Effects/Bonus Trail", BuildBonusTrail);
    add("Prefabs/PlayScene/UI/Plus5Moves", BuildPlus5Moves);
}

}  // namespace sugarvane
