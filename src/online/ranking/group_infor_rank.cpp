/*
 * Unfolds an info card through its animator while hiding the button that opened it, then folds the
 * card and brings the button back after a wait.
 */
#include "online/ranking/group_infor_rank.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace sugarvane {

void GroupInforRank::OnCreate() {
    if (Object* group = objGroupBtnInfor.IfLiving()) anim = group->Get<Animator>();
    // The animator stays off until the first click, so that no state plays by itself when the
    // popup appears.
    if (Animator* animator = anim.IfLiving()) animator->SetEnabled(false);
}

void GroupInforRank::ClickBtnGroup() {
    if (Animator* animator = anim.IfLiving()) {
        animator->SetEnabled(true);
        animator->Play("Open");
    }
    if (Object* button = objBtnInfor.IfLiving()) button->SetActive(false);
}

void GroupInforRank::Close() {
    if (Animator* animator = anim.IfLiving()) animator->Play("Close");
    StartRoutine(ShowButtonLater());
}

Routine GroupInforRank::ShowButtonLater() {
    // The button stays hidden during the wait, so it cannot reopen the card while the card is
    // still folding.
    co_await Seconds{kCloseSeconds};
    if (Object* button = objBtnInfor.IfLiving()) button->SetActive(true);
}

}  // namespace sugarvane
