#pragma once

#include "engine/widgets/button.h"

namespace sugarvane {

/// The button of the screens and popups. It clicks a moment after it is pressed, just when it has
/// been seen to sink, and does not wait for the finger to lift. Its click event, `m_OnClick`, is
/// the `onClick` of every button.
class AnimatedButton final : public Button {
public:
    void OnPointerDown(Vec2 point) override;
    void OnClick() override {}

    /// Does nothing on a button that is inactive or disabled, or not interactable by then.
    void Press();

    void InvokeOnClickAction() { onClick.Emit(); }

private:
    Routine ClickShortly();
};

}  // namespace sugarvane
