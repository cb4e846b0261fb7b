/*
 * Builds two waiting pictures from the same pair of parts, a spinning cookie and an animated
 * "Loading" label. AddLoadingCookie attaches one to a parent at once, while
 * AddLoadingImageTemplate registers a builder in the catalogue under the name that Transition
 * instantiates.
 */
#include "screens/flow/loading_cookie.h"

#include "core/kit.h"
#include "core/settings/configure.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/loading_tips.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr const char* kCookieArt = "splash/cookie_blue";

// One full turn takes 1.2 s at an even pace. As -360 degrees looks the same as 0, the loop
// restarts without a visible jump.
Object& AddTurningCookie(Object& parent, Vec2 position) {
    Object& cookie = Kit::AddPicture(parent, "Cookie", position, kCookieArt).object();
    cookie.Sized(Vec2{96});
    Animator& turn = cookie.Add<Animator>();
    turn.initialState = "Turn";
    turn.AddState(
        "Turn", {.tracks = {{"", Rotation, {{0, 0}, {1.2f, -360, Ease::Linear}}}}, .loops = true});
    return cookie;
}

Text& AddLoadingWord(Object& parent, Vec2 position) {
    Text& word = Kit::AddLabel(parent, "Word", position, {360, 60}, "Loading", Kit::Iced(40));
    word.object().Add<LoadingTextAnimation>().loadingText = word;
    return word;
}

}  // namespace

// The state names must match the strings in LoadingSpineController, which plays them by name.
// "Show" overshoots to 1.1 at 0.25 s and settles at 1 by 0.35 s.
Object& AddLoadingCookie(Object& parent) {
    Object& loading = parent.AddChild("Loading").At(Spot::kBottom, {0, 190});
    AddTurningCookie(loading, {0, 40});
    AddLoadingWord(loading, {0, -40});
    Animator& animator = loading.Add<Animator>();
    animator.AddState("Show", {{{"", Scale, {{0, 0}, {0.25f, 1.1f, Ease::Out}, {0.35f, 1}}}}});
    animator.AddState("Dead", {{{"", Scale, {{0, 1}, {0.2f, 0, Ease::In}}}}});
    animator.initialState = "Show";
    loading.Add<LoadingSpineController>();
    return loading;
}

// The order of the two additions matters: Transition takes child 0 as the icon and child 1 as the
// picture.
void AddLoadingImageTemplate(Catalog& catalog) {
    catalog.templates[Configure::LoadingImage()] = [](Object& top) {
        AddTurningCookie(top, {0, 0}).At(Spot::kBottom, {0, 256});
        Object& card = Kit::AddPicture(top, "Card", {}, "map/loading_card")
                           .object()
                           .At(Spot::kBottom, {0, 140});
        card.scale = Vec2{0.8f};
        AddLoadingWord(card, {0, 4});
        Animator& bob = card.Add<Animator>();
        bob.initialState = "Bob";
        bob.AddState("Bob",
                     {.tracks = {{"", Y, {{0, 140}, {0.6f, 150}, {1.2f, 140}}}}, .loops = true});
    };
}

}  // namespace sugarvane
