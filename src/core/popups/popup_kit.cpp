/*
 * Sets up the top object of a popup: an animator that starts in the opening clip and also has a
 * closing one, and then the `Popup` component, which goes back to the caller for wiring. Both
 * makers share one helper, whose result is the animator again, so that the closing state can be
 * chained on.
 */
#include "core/popups/popup_kit.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace sugarvane::Kit {
namespace {

using enum Track::Property;

/// Past the edge of the widest screen, for the widest panel.
constexpr float kOffScreen = 1000;

Animator& AddAnimator(Object& top, const char* openState, Clip opening) {
    top.Stretched();
    Animator& animator = top.Add<Animator>();
    animator.initialState = openState;
    return animator.AddState(openState, std::move(opening));
}

}  // namespace

Popup& MakePopup(Object& top) {
    // The height lags a little behind the width, which makes it wobble like a jelly.
    const Clip opening{
        {{"", ScaleX, {{0, 0.4f}, {0.16f, 1.06f, Ease::Out}, {0.28f, 0.98f}, {0.4f, 1}}},
         {"", ScaleY, {{0, 0.4f}, {0.21f, 1.06f, Ease::Out}, {0.33f, 0.98f}, {0.45f, 1}}},
         {"", Opacity, {{0, 0}, {0.08f, 1, Ease::Out}}}}};
    // The panel shrinks for 0.22, but the fade starts only at 0.16, so that the shrinking can be
    // seen.
    const Clip closing{{{"", Scale, {{0, 1}, {0.22f, 0, Ease::InBack}}},
                        {"", Opacity, {{0.16f, 1}, {0.22f, 0, Ease::Linear}}}}};
    AddAnimator(top, "Open", opening).AddState("Close", closing);
    return top.Add<Popup>();
}

Popup& MakeNotice(Object& top) {
    // It passes its place by 24 and settles back; when leaving, it first draws back by 24.
    const Clip opening{{{"", X, {{0, -kOffScreen}, {0.3f, 24, Ease::Out}, {0.42f, 0}}}}};
    const Clip closing{{{"", X, {{0, 0}, {0.1f, -24}, {0.36f, kOffScreen, Ease::In}}}}};
    AddAnimator(top, "Opened", opening).AddState("Closed", closing);
    return top.Add<Popup>();
}

Button& AddCloseButton(Object& panel) {
    Button& button = AddIconButton(panel, "BtnClose", {}, "close", Flavour::Pink, 84);
    button.object().At(Spot::kTopRight, {-16, -118});
    return button;
}

}  // namespace sugarvane::Kit
