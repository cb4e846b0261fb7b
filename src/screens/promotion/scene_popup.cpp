/*
 * Builds popups out of a dimming layer and a panel, each with its own animator that begins in a
 * state called "Show". A scene popup wraps both in one group, which is what its controller
 * switches on and off. The two click helpers serve the controllers' buttons and stay silent when
 * no audio manager is living.
 */
#include "screens/promotion/scene_popup.h"

#include "core/kit.h"
#include "core/sound/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kDimming{10 / 255.f, 10 / 255.f, 10 / 255.f, 0.6f};

void PlayWhenShown(Object& object, Clip clip) {
    Animator& animator = object.Add<Animator>();
    // The initial state and the added state must carry the same name, or the clip would not be the
    // one the animator begins with.
    animator.initialState = "Show";
    animator.AddState("Show", std::move(clip));
}

}  // namespace

ScenePopup AddScenePopup(Object& parent, Vec2 size) {
    Object& dimming = parent.AddChild("Dimming").Stretched();
    dimming.Add<Image>().color = kDimming;
    PlayWhenShown(dimming, {{{"", Opacity, {{0, 0}, {0.3f, 1, Ease::Out}}}}});

    // Width peaks at 1.05 after 0.18 seconds and height after 0.22; they settle at 1 after 0.36
    // and 0.4.
    Object& panel = Kit::AddPanel(parent, "Panel", {0, 0}, size);
    // It overshoots a little and settles, wider first and then taller.
    PlayWhenShown(panel, {{{"", ScaleX, {{0, 0.5f}, {0.18f, 1.05f, Ease::Out}, {0.36f, 1}}},
                           {"", ScaleY, {{0, 0.5f}, {0.22f, 1.05f, Ease::Out}, {0.4f, 1}}},
                           {"", Opacity, {{0, 0}, {0.1f, 1, Ease::Out}}}}});
    return {dimming, panel};
}

ScenePopup AddHiddenScenePopup(Object& parent, std::string name, Vec2 size) {
    Object& group = parent.AddChild(std::move(name)).Stretched();
    const ScenePopup popup = AddScenePopup(group, size);
    // Hidden only once both parts are in it. The caller gets no reference to the group and reaches
    // it as the parent of either part.
    group.SetActive(false);
    return popup;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

void PlayCloseClick() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonCloseAudio();
}

}  // namespace sugarvane
