/*
 * Carries a change of scene from the request to the finished fade. SceneTransition answers a
 * button and calls LoadLevel, which puts a Transition on a canvas that outlives the old scene.
 * Fade then takes one of two routes, and each darkens the screen, loads the scene while it is
 * covered and clears it again. The static m_canvas is also the lock: while it lives, further
 * requests are refused, and destroying it at the end of Fade allows the next.
 */
#include "screens/flow/transition.h"

#include <algorithm>

#include "board/board.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "screens/flow/loading_tips.h"

namespace sugarvane {
namespace {

/// The change's canvas lies over every scene's, and under the loading tip.
constexpr int kTransitionOrder = 2;

// The play scene's change: its fades, the tip's time, the scene's time to settle, and a rest.
constexpr float kPlayHalf = 0.15f;
constexpr float kTipSeconds = 1.2f;
constexpr float kLoadSeconds = 1;
constexpr float kPlayRest = 0.6f;

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

}  // namespace

// Adding the component runs OnCreate, which sets m_canvas; that is why the handle is tested a
// second time below. The fade starts only after the move.
void Transition::LoadLevel(World& world, std::string level, float duration, Color color) {
    if (m_canvas.IfLiving()) {
        Log::Info("A change to {} waits for none: one is under way", level);
        return;
    }
    Object& holder = world.sceneRoot().AddChild("Transition");
    Transition& transition = holder.Add<Transition>();
    if (Object* canvas = m_canvas.IfLiving()) {
        // Under the kept canvas the holder survives LoadScene. Left in the old scene, it would go
        // with that scene and the fade would stop halfway.
        holder.SetParent(*canvas, Object::Keep::LocalPlacement);
        holder.SetAsLastSibling();
    }
    transition.StartFade(std::move(level), duration, color);
}

void Transition::OnCreate() {
    Object& canvasObject = world().sceneRoot().AddChild("TransitionCanvas");
    canvasObject.KeepAcrossScenes();
    Canvas& canvas = canvasObject.Add<Canvas>();
    canvas.referenceResolution = world().screenSize();
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = kTransitionOrder;
    m_canvas = canvasObject;
}

void Transition::StartFade(std::string level, float duration, Color color) {
    level_ = std::move(level);
    duration_ = duration;
    color_ = color;
    StartRoutine(Fade());
}

// Names other than the map's pass through unchanged. For the map, the stored name counts only if
// it is listed in kWorlds; otherwise WORLD_1 opens.
std::string Transition::SceneToOpen(World& world, const std::string& level) {
    if (level != Configure::kMapScene) return level;
    const std::string stored = world.preferences().GetString(Configure::kLastWorldKey);
    // A name that is none of the worlds' is as good as none.
    const bool known = std::ranges::any_of(Configure::kWorlds,
                                           [&](Configure::Name name) { return stored == name; });
    return known ? stored : Configure::WORLD_1;
}

// Starts fully transparent, at sibling index 0, so that the loading pictures added later are
// siblings after it.
void Transition::MakeOverlay() {
    Object* canvas = m_canvas.IfLiving();
    if (!canvas) return;
    Object& overlay = canvas->AddChild("Background Layer").Stretched();
    overlay.SetSiblingIndex(0);
    Image& image = overlay.Add<Image>();
    image.color = color_;
    overlay.opacity = 0;
    m_overlay = overlay;
}

// Handles that were never set are skipped, so on the play route, which has no loading pictures,
// only the overlay changes.
void Transition::SetOpacity(float opacity) {
    for (const Handle<Object>& part : {m_overlay, loadingImage_, loadingIcon_}) {
        if (Object* object = part.IfLiving()) object->opacity = opacity;
    }
}

Routine Transition::Fade() {
    MakeOverlay();
    if (level_ == Configure::kPlayScene) {
        co_await PlayRoute();
    } else {
        co_await OrdinaryRoute();
    }
    co_await NextFrame{};
    // Has to come last: the holder is below this canvas and goes with it. It also frees m_canvas
    // for the next change.
    if (Object* canvas = m_canvas.IfLiving()) canvas->Destroy();
}

// Ignores the duration asked for and uses the fixed times above: 0.15 s to darken, 1.2 s of tip, 1
// s after the load begins, 0.6 s of rest and 0.15 s to clear.
Routine Transition::PlayRoute() {
    half_ = kPlayHalf;
    rest_ = kPlayRest;

    for (runningTime_ = 0; runningTime_ < half_; runningTime_ += kFrameSeconds) {
        SetOpacity(Clamp01(runningTime_ / half_));
        co_await EndOfFrame{};
    }
    // The loop stops before the ratio reaches 1, so full cover is set by hand.
    SetOpacity(1);

    if (CanvasGuiController* tips = CanvasGuiController::Instance.IfLiving()) tips->ShowImageGui();
    co_await Seconds{kTipSeconds};
    world().LoadScene(Configure::kPlayScene);
    co_await Seconds{kLoadSeconds};

    for (float rest = 0; rest < rest_; rest += kFrameSeconds) co_await NextFrame{};

    CanvasGuiController* tips = nullptr;
    for (runningTime_ = 0; runningTime_ < half_; runningTime_ += kFrameSeconds) {
        SetOpacity(Clamp01(1 - runningTime_ / half_));
        // Looked up anew on each frame, since the overlay of tips could go away between two of
        // them.
        tips = CanvasGuiController::Instance.IfLiving();
        if (tips && runningTime_ < half_ / 2) tips->HideImageGui();
        co_await EndOfFrame{};
    }
    SetOpacity(0);
    if ((tips = CanvasGuiController::Instance.IfLiving())) tips->HideImageGui();
    // Called only once the screen is clear, and only if the new scene has a board.
    if (Object* found = world().Find("Board")) {
        if (Board* board = found->Get<Board>()) board->TargetPopup();
    }
}

// Half the duration goes to each fade, so 1 s gives 0.5 s each way. With a duration of 0 neither
// loop runs, and nothing is divided by it.
Routine Transition::OrdinaryRoute() {
    half_ = duration_ / 2;

    Object* canvas = m_canvas.IfLiving();
    if (Object* loading = world().Instantiate(Configure::LoadingImage()); loading && canvas) {
        // Its icon is child 0 and its picture child 1; both go onto the overlay.
        const auto& parts = loading->children();
        // Both handles are taken before either part is moved, because `parts` refers to the live
        // list of children, which the moves change.
        if (parts.size() >= 2) {
            Object& icon = *parts[0];
            Object& picture = *parts[1];
            loadingIcon_ = icon;
            loadingImage_ = picture;
            // The picture's bobbing is stopped before it moves to the overlay.
            if (auto* animator = picture.Get<Animator>()) animator->SetEnabled(false);
        }
        for (const Handle<Object>& part : {loadingIcon_, loadingImage_}) {
            if (Object* object = part.IfLiving()) {
                object->SetParent(*canvas, Object::Keep::LocalPlacement);
                // The template's card is scaled to 0.8; here both parts get full size.
                object->scale = Vec2{1};
            }
        }
        // Only the emptied holder goes, as the two parts now belong to the canvas.
        loading->Destroy();
    }

    for (float elapsed = 0; elapsed < half_; elapsed += kFrameSeconds) {
        SetOpacity(Clamp01(elapsed / half_));
        co_await EndOfFrame{};
    }
    if (Object* overlay = m_overlay.IfLiving()) overlay->opacity = 1;

    // Gives the full cover a frame of its own before the load begins.
    co_await NextFrame{};
    world().LoadScene(SceneToOpen(world(), level_));

    for (float elapsed = 0; elapsed < half_; elapsed += kFrameSeconds) {
        SetOpacity(Clamp01(1 - elapsed / half_));
        co_await EndOfFrame{};
    }
    if (Object* overlay = m_overlay.IfLiving()) overlay->opacity = 0;
}

// LoadLevel would refuse a second change as well, but only after the click had sounded.
void SceneTransition::PerformTransition() {
    // A tap during a change changes nothing, and says nothing.
    if (Transition::m_canvas.IfLiving()) return;
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
    Transition::LoadLevel(world(), scene, duration, color);
}

// The count is raised first and must exceed 7, so taps one to seven only count and the eighth
// opens the scene.
void SceneTransition::ClickInside() {
    if (++iCount > kHiddenSceneTaps) {
        iCount = 0;
        world().LoadScene("4.Info");
    }
}

// This also drops the last world visited, so the next request for the map falls back to WORLD_1.
void SceneTransition::ClickResetAll() {
    world().preferences().DeleteAll();
}

}  // namespace sugarvane
