/*
 * Builds the logo as a small tree of pictures and leaves its movement to animators. The child
 * names given in AddLogo and AddCookie are also the paths that the clips' tracks address, so a
 * child and its tracks must be renamed together. The logo's own animator plays Entrance and hands
 * over to the looping Breeze, while each cookie carries an animator that goes from Appear to Bob.
 * The entrances end on the values with which the loops begin, so nothing jumps at the handover.
 */
#include "screens/logo.h"

#include <array>

#include "core/kit.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace sugarvane {
namespace {

using enum Track::Property;

struct Cookie {
    const char* art;
    Vec2 position;
    float scale;
};

const std::array<Cookie, 6> kCookies{{{"splash/cookie_blue", {-276, 294}, 0.85f},
                                      {"splash/cookie_red", {252, 470}, 0.8f},
                                      {"splash/cookie_orange", {-256, 158}, 0.75f},
                                      {"splash/cookie_green", {262, 178}, 0.8f},
                                      {"splash/cookie_yellow", {-124, -174}, 0.7f},
                                      {"splash/cookie_purple", {124, -170}, 0.7f}}};

/// Grows from nothing, a little too far, and settles.
Curve Pop(float start, float seconds) {
    // The keys are absolute clip times: Pop(0.45f, 0.45f) runs from 0 at 0.45 to 1 at 0.9.
    return {{start, 0}, {start + seconds, 1, Ease::OutBack}};
}

Clip Entrance() {
    // The rooster lands spinning: edge on, the biscuit is a line.
    const Curve spin{{0.7f, 0}, {0.82f, -1, Ease::Out}, {1.05f, 1}, {1.35f, -1}, {1.8f, 1}};
    return {{{"Name", Scale, Pop(0.1f, 0.5f)},
             {"Name", Rotation, {{0.1f, -10}, {0.45f, 3}, {0.8f, 0}}},
             {"Vane", ScaleY, Pop(0.45f, 0.45f)},
             {"Vane/Rooster", ScaleY, Pop(0.7f, 0.4f)},
             {"Vane/Rooster", ScaleX, spin},
             {"Glitter", Opacity, {{0.6f, 0}, {1, 1}}}}};
}

/// A gust turns the rooster round, and another turns it back.
Clip Breeze() {
    // All four curves end at 6 on the value they had at 0, so the loop closes without a jump. Keep
    // that when changing a key.
    const Curve breath{{0, 1}, {1.5f, 1.02f}, {3, 1}, {4.5f, 1.02f}, {6, 1}};
    const Curve sway{{0, 0}, {1.4f, -1.2f}, {2.2f, 1.8f}, {4.2f, 0.6f}, {5, -1.8f}, {6, 0}};
    const Curve facing{{0, 1},     {0.7f, 0.88f}, {1.4f, 1}, {2.1f, -1},    {2.7f, -0.88f},
                       {3.4f, -1}, {4.2f, -1},    {4.9f, 1}, {5.4f, 0.92f}, {6, 1}};
    const Curve nod{{0, 0}, {1.4f, 2}, {2.3f, -3}, {4.2f, -1}, {5.1f, 3}, {6, 0}};
    return {.tracks = {{"Name", Scale, breath},
                       {"Vane", Rotation, sway},
                       {"Vane/Rooster", ScaleX, facing},
                       {"Vane/Rooster", Rotation, nod}},
            .loops = true};
}

void AddCookie(Object& logo, const Cookie& cookie, float turn) {
    Object& place = logo.AddChild("Cookie").At(cookie.position);
    // The size belongs to the parent, because Pop drives the picture's own scale and leaves it at
    // 1.
    place.scale = Vec2{cookie.scale};
    Kit::AddPicture(place, "Picture", {}, cookie.art);

    // Each bobs at a pace of its own, so that they never fall into step.
    const float beat = 0.6f + 0.07f * turn;
    const float lean = int(turn) % 2 == 0 ? 9 : -9;
    // A bob lasts four beats: 2.4 seconds for turn 0, 3.8 for turn 5. Both curves are back at 0 by
    // then, which lets them loop.
    const Curve rise{{0, 0}, {2 * beat, 20}, {4 * beat, 0}};
    const Curve rock{{0, 0}, {beat, lean, Ease::Out}, {3 * beat, -lean}, {4 * beat, 0, Ease::In}};

    Animator& animator = place.Add<Animator>();
    animator.initialState = "Appear";
    animator.AddState("Appear", {{{"Picture", Scale, Pop(0.6f + 0.09f * turn, 0.4f)}}}, "Bob");
    animator.AddState(
        "Bob", {.tracks = {{"Picture", Y, rise}, {"Picture", Rotation, rock}}, .loops = true});
}

ParticleStyle Glitter(Resources& resources) {
    return {.sprites = {resources.LoadSprite("art/effects/sparkle")},
            .count = 5,
            .emitSeconds = 1,
            .loops = true,
            .lifetime = {0.6f, 1},
            .area = {600, 170},
            .width = {30, 62},
            .spin = {-70, 70},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

}  // namespace

Object& AddLogo(Object& parent, Vec2 position) {
    return parent.AddChild("Logo", [position](Object& logo) {
        logo.At(position);

        Object& vane = logo.AddChild("Vane").At({0, 40});
        // With its pivot at the foot, the rooster grows upward and nods about the top of the post.
        Kit::AddPicture(vane, "Rooster", {0, 242}, "splash/vane_arrow").object().pivot =
            Spot::kBottom;
        Kit::AddPicture(vane, "Post", {0, 130}, "splash/vane_post");
        Kit::AddPicture(logo, "Name", {}, "splash/wordmark");
        logo.AddChild("Glitter").Add<ParticleEmitter>(Glitter(logo.world().resources()));

        float turn = 0;
        // Turns 0 to 5 also stagger the pops, which start between 0.6 and 1.05 seconds.
        for (const Cookie& cookie : kCookies) AddCookie(logo, cookie, turn++);

        Animator& animator = logo.Add<Animator>();
        animator.initialState = "Entrance";
        animator.AddState("Entrance", Entrance(), "Breeze").AddState("Breeze", Breeze());
    });
}

}  // namespace sugarvane
