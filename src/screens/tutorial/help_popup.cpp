/*
 * Handles the presses on a tutorial card and aims its arrow. A press down sets the
 * touch-swallowing flag in Configure and its release clears it, while Next and Skip also pass the
 * lesson on to the living NewHelpController. That controller calls AimArrow when it places a card.
 */
#include "screens/tutorial/help_popup.h"

#include <cmath>
#include <numbers>

#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "screens/tutorial/new_help_controller.h"

namespace sugarvane {
namespace {

/// How far the arrow bobs towards what it points at.
constexpr float kBob = 14;

/// A card's art points down.
constexpr float kArtDirection = -90;

/// Off the card's edge, where the arrow's middle stands.
constexpr float kArrowOut = 44;

void Swallow(bool swallowed) {
    if (Configure* configure = Configure::instance.IfLiving()) {
        configure->touchIsSwallowed = swallowed;
    }
}

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

}  // namespace

// A card taken away while pressed gets no release.
void HelpPopup::OnDisable() {
    Swallow(false);
}

void HelpPopup::NextButtonDown() {
    Swallow(true);
}

void HelpPopup::SkipButtonDown() {
    Swallow(true);
}

void HelpPopup::MaskDown() {
    Swallow(true);
}

void HelpPopup::MaskUp() {
    Swallow(false);
}

void HelpPopup::NextButtonUp() {
    Click();
    Swallow(false);
    NewHelpController* controller = NewHelpController::instance.IfLiving();
    // Levels 1 and 13 are the ones whose first row in the script sets next, so another row with
    // Next needs its level added here too.
    if (!controller || controller->step != 1 || (level != 1 && level != 13)) return;
    if (level == 1) Log::Info("Lanternfold - Click NextButtonUp");
    controller->ShowNextStep();
}

void HelpPopup::SkipButtonUp() {
    Click();
    Swallow(false);
    if (NewHelpController* controller = NewHelpController::instance.IfLiving()) {
        controller->step = 0;
        controller->SelfDisactive();
    }
}

void HelpPopup::AimArrow(Vec2 target) {
    Object* pointer = arrow.IfLiving();
    if (!pointer) return;
    const Vec2 from = pointer->position;
    const Vec2 way = target - from;
    const float length = Length(way);
    const Vec2 direction = length > 0 ? way / length : Vec2{0, -1};
    // The way was measured from the arrow's present position, so a second call without resetting
    // that position would push the arrow 44 further.
    pointer->position = from + direction * kArrowOut;
    // A target straight below gives -90 + 90 = 0, the art unturned; one to the right gives 0 + 90
    // = 90.
    pointer->rotation =
        std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float> - kArtDirection;
    pointer->SetActive(true);
    if (Animator* bob = pointer->Get<Animator>()) {
        using enum Track::Property;
        bob->AddState("Bob", {.tracks = {{"Picture", Y, {{0, 0}, {0.75f, -kBob}, {1.5f, 0}}}},
                              .loops = true});
        bob->Play("Bob");
    }
}

}  // namespace sugarvane
