/*
 * Runs a popup from opening to removal, together with the dimming object behind it. Closing goes
 * through `Leave`, which disables the buttons and starts the closing state at once, while the
 * popup lives on until the given seconds have passed; the dimming is destroyed with it in
 * `OnDestroy`.
 */
#include "core/popups/popup.h"

#include "core/sound/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace sugarvane {

void Popup::Open() {
    closing_ = false;
    AddBackground();
    if (object().name == "TargetPopup(Clone)") object().DestroyAfter(3);
}

void Popup::Close() {
    // The popup outlives this frame by its closing time, so the routine has time to play the
    // click.
    StartRoutine(ClickAtEndOfFrame());
    CloseNoSound();
}

void Popup::Closed() {
    StartRoutine(ClickAtEndOfFrame());
    ClosedNoSound();
}

void Popup::Leave(const char* openState, const char* closingState, float seconds) {
    closing_ = true;
    Animator* animator = object().Get<Animator>();
    // In any other state the animation is left alone, but the popup is destroyed after `seconds`
    // all the same.
    if (animator && animator->state() == openState) animator->Play(closingState);
    for (Button* button : object().GetAllInBranch<Button>()) button->interactable = false;
    RemoveBackground();
    object().DestroyAfter(seconds);
}

void Popup::AddBackground() {
    if (m_background) m_background->Destroy();
    m_background = object().parent()->AddChild("PopupBackground").Stretched();
    // Taking the popup's own index pushes the popup one further, which puts the dimming directly
    // behind it.
    m_background->SetSiblingIndex(object().SiblingIndex());
    m_background->SetActive(object().activeSelf());
    m_background->Add<Image>(m_pMatBlur).color = m_pMatBlur ? kWhite : backgroundColor;
    m_background->opacity = 0;
    FadeBackground(1, 0.4f);
}

void Popup::RemoveBackground() {
    if (m_background) FadeBackground(0, 0.2f);
}

void Popup::FadeBackground(float opacity, float seconds) {
    Tween::FadeTo(*m_background, opacity, {.seconds = seconds, .name = "Dimming"});
}

void Popup::OnEnable() {
    if (m_background) m_background->SetActive(true);
}

void Popup::OnDisable() {
    if (m_background) m_background->SetActive(false);
}

void Popup::OnDestroy() {
    if (m_background) m_background->Destroy();
}

Routine ClickAtEndOfFrame() {
    co_await EndOfFrame{};
    if (AudioManager::instance) AudioManager::instance->ButtonClickAudio();
}

}  // namespace sugarvane
