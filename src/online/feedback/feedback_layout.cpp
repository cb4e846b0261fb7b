/*
 * Builds the feedback button and its animated notice under one group and ties both to the mail
 * controller placed on that group. The button's click goes to the controller, which also receives
 * the notice's animator so that it can play it later.
 */
#include "online/feedback/feedback_layout.h"

#include "core/kit.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "online/feedback/the_email.h"

namespace sugarvane {
namespace {

using enum Track::Property;

/// The notice: a pink tag over the button's corner that springs up, sways, and fades away.
Animator& AddNotice(Object& group) {
    Object& notice = group.AddChild("NotifReport").At({118, 64}).Sized({236, 52});
    Image& tag = Kit::AddFittedPicture(notice, "Tag", {}, {236, 52}, "kit/badge");
    tag.keepAspect = false;
    tag.border = {22, 0};
    Kit::AddLabel(notice, "Words", {0, 1}, {208, 34}, "Tell us what you think!",
                  Kit::Plain(24, kWhite));
    Animator& animator = notice.Add<Animator>();
    // The state's name is the one the controller passes to Play, so the two must stay the same.
    // The tag overshoots to 1.12 at 0.25 s, settles at 1 by 0.4 s, sways until 2 s and fades from
    // 3.2 s to 3.7 s. Active drops to 0 at that same 3.7 s, so the tag is switched off just as it
    // becomes invisible.
    animator.AddState(TheEmailController::kNoticeState,
                      {{{"", Scale, {{0, 0}, {0.25f, 1.12f, Ease::Out}, {0.4f, 1}}},
                        {"", Rotation, {{0.4f, 0}, {0.8f, 4}, {1.2f, -4}, {1.6f, 3}, {2, 0}}},
                        {"", Opacity, {{0, 1}, {3.2f, 1}, {3.7f, 0}}},
                        {"", Active, {{0, 1}, {3.7f, 0, Ease::Hold}}}}});
    // It starts hidden; the controller's wait routine activates it right before playing the state.
    notice.SetActive(false);
    return animator;
}

}  // namespace

TheEmailController& AddFeedback(Object& parent, Vec2 position) {
    Object& group = parent.AddChild("Feedback").At(position).Sized({300, 100});
    TheEmailController& mail = group.Add<TheEmailController>();
    Button& send =
        Kit::AddButton(group, "BtnFeedback", {}, "Feedback", Kit::Flavour::Teal, {300, 100});
    Kit::AddFittedPicture(*send.face, "Icon", {-100, 4}, Vec2{48}, "icons/mail");
    // The label is looked up by name and used at once, so the button's face must have a child
    // called "Label".
    send.face->Find("Label")->At({28, 6}).Sized({180, 56});
    send.onClick.Connect(mail, &TheEmailController::OnClickBtn_SendFeedback);
    mail.animReport = AddNotice(group);
    return mail;
}

}  // namespace sugarvane
