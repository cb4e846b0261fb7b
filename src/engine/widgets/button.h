#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace sugarvane {

class Button : public Control {
public:
    /// A button that is not interactable still keeps the pointer from what lies behind it.
    bool interactable = true;

    /// Sinks while the button is held. It is a child, so that the box which is hit keeps its size.
    Handle<Object> face;

    Signal<> onPress;
    Signal<> onRelease;
    Signal<> onClick;

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp() override;
    void OnClick() override;

private:
    bool pressAccepted_ = false;
};

}  // namespace sugarvane
