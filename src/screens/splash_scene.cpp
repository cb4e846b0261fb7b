/*
 * Builds the opening screen and runs it as a timed sequence. `BuildSplashScene` lays out the
 * pictures, the hidden loading cookie and a black cover, then gives the script handles to the last
 * two. `Sequence` waits out each stage by the clock while `FadeCover` runs beside it, so the waits
 * must be at least as long as the fades. The rating texts are read while the picture is in full
 * view.
 */
#include "screens/splash_scene.h"

#include <algorithm>

#include <pugixml.hpp>

#include "core/kit.h"
#include "core/settings/configure.h"
#include "core/settings/language_help.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "screens/flow/loading_cookie.h"
#include "screens/flow/scene_names.h"
#include "screens/logo.h"
#include "screens/sprinkles.h"

namespace sugarvane {
namespace {

using enum Track::Property;

// Gives the object an animator whose one state starts by itself and repeats.
void Loop(Object& object, Track::Property property, Curve curve) {
    Animator& animator = object.Add<Animator>();
    animator.initialState = "Loop";
    animator.AddState("Loop", {.tracks = {{"", property, std::move(curve)}}, .loops = true});
}

void AddCloud(Object& sky, const char* art, Vec2 position, float drift) {
    Object& cloud = Kit::AddPicture(sky, "Cloud", position, art).object();
    // Ends where it began, so the loop has no jump: the first cloud goes from -276 to -226 in 7 s
    // and is back at 14 s.
    Loop(cloud, X, {{0, position.x}, {7, position.x + drift}, {14, position.x}});
}

}  // namespace

void ReadRateGameStrings(const Resources& resources, std::string_view language,
                         Configure& configure) {
    ReadRateGameFile(resources,
                     "rategame/languages/" + LanguageHelp::ConvertToLangugeFileName(language),
                     configure);
}

void ReadRateGameFile(const Resources& resources, const std::string& path, Configure& configure) {
    const std::optional<std::string> text = resources.LoadText(path);
    pugi::xml_document document;
    // Checked before anything is written, so a missing or malformed file changes none of the
    // texts.
    if (!text || !document.load_buffer(text->data(), text->size())) {
        Log::Warning("The rating texts stay as they were: {} cannot be read", path);
        return;
    }
    const pugi::xml_node root = document.document_element();
    // Pairs each `name` attribute in the file with the member that takes its text.
    for (auto [name, field] :
         {std::pair{"common_give_5_start_prompt3", &Configure::common_give_5_start_prompt3},
          {"dialog_rate_title3", &Configure::dialog_rate_title3},
          {"dialog_rate_dislike3", &Configure::dialog_rate_dislike3},
          {"dialog_rate_nothanks3", &Configure::dialog_rate_nothanks3},
          {"dialog_rate_fivestar3", &Configure::dialog_rate_fivestar3}}) {
        const pugi::xml_node entry = root.find_child_by_attribute("string", "name", name);
        // An entry that is present but empty does overwrite the text, with an empty string.
        if (entry) configure.*field = entry.text().get();
    }
}

// `step` is the change of opacity per second, and its sign picks the end: from 1 with -1 the cover
// clears in about a second, from 0 with 1 it closes.
Routine SplashSceneScript::FadeCover(float from, float step) {
    Image* cover = imgFade.IfLiving();
    if (!cover) co_return;
    cover->color = Color{0, 0, 0, from};
    for (;;) {
        co_await NextFrame{};
        // Looked up again after each wait, since the cover may have been destroyed in between.
        if (!(cover = imgFade.IfLiving())) co_return;
        cover->color.a += step * kFrameSeconds;
        if (step < 0 ? cover->color.a <= 0 : cover->color.a >= 1) break;
    }
    // The last step can overshoot, so the opacity is brought back to exactly 0 or 1.
    cover->color.a = std::clamp(cover->color.a, 0.f, 1.f);
}

Routine SplashSceneScript::Sequence() {
    // Not awaited: the fade takes about the first of the two seconds, and the picture stands clear
    // for the other.
    StartRoutine(FadeCover(1, -1));
    co_await Seconds{2};

    if (Configure* configure = Configure::instance.IfLiving()) {
        ReadRateGameStrings(world().resources(), world().device().facts().language, *configure);
    }
    StartRoutine(FadeCover(0, 1));
    co_await Seconds{1};

    // The cover is opaque by now and lies over the loading cookie, so it has to go for the cookie
    // to be seen.
    if (Image* cover = imgFade.IfLiving()) cover->object().SetActive(false);
    if (Object* loading = objSpineLoading.IfLiving()) loading->SetActive(true);
    co_await Seconds{1.1f};

    world().LoadScene(kHomeScene);
}

void BuildSplashScene(Object& scene) {
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();

    Object& sky = Kit::AddPicture(canvas, "Sky", {}, "splash/sky").object().Stretched();
    Object& rays = Kit::AddPicture(sky, "Rays", {0, 240}, "effects/rays").object().Sized(Vec2{980});
    rays.opacity = 0.55f;
    // A full turn in 90 s, 4 degrees a second; -360 looks the same as 0, so the repeat does not
    // show.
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

    Object& loading = AddLoadingCookie(canvas);
    loading.SetActive(false);

    // Added after the other children of the canvas, so that it covers them all.
    Object& cover = canvas.AddChild("Fade").Stretched();
    Image& black = cover.Add<Image>();
    black.color = kBlack;

    auto& script = canvas.Add<SplashSceneScript>();
    script.imgFade = black;
    script.objSpineLoading = loading;
}

}  // namespace sugarvane
