/*
 * Plays the animator state named for a combo step or for a board without moves.
 */
#include "board/combo_action.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace sugarvane {

void ComboActionController::OnStart() {
    spineAnimation = object().Get<Animator>();
}

void ComboActionController::runComboAction(ComboType eType) {
    // Looks the animator up again if the handle is empty, so a call before OnStart still works.
    if (!spineAnimation) spineAnimation = object().Get<Animator>();
    Animator* animator = spineAnimation.IfLiving();
    if (!animator) return;
    // COMBO_1, and a value with no case below, keep this name.
    const std::string* name = &combo1_ActionName;
    switch (eType) {
        case ComboType::COMBO_2: name = &combo2_ActionName; break;
        case ComboType::COMBO_3: name = &combo3_ActionName; break;
        case ComboType::COMBO_4: name = &combo4_ActionName; break;
        case ComboType::COMBO_5: name = &combo5_ActionName; break;
        case ComboType::NO_MOVES: name = &NoMoves_ActionName; break;
        default: break;
    }
    animator->Play(*name);
}

}  // namespace sugarvane
