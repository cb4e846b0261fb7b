#pragma once

#include <vector>

#include "engine/widgets/control.h"

namespace sugarvane {

/// Brings a world's pointer to its controls. The first control makes it.
class PointerRouter : public Component {
public:
    void OnInput() override;

private:
    struct Target {
        Handle<Control> control;
        Affine fromScreen;
        float pixelsPerUnit = 1;
    };

    /// The controls under the pointer, from the nearest outwards.
    std::vector<Target> TargetsUnderPointer() const;

    void Press();
    void Travel();
    void Release();
    void EndPress(bool clicked);
    void TurnWheel(float notches) const;

    Target pressed_;
    Target grabbed_;
    Vec2 lastPoint_{0};  ///< Of the press, and once it is a drag, of the frame before.
    bool dragging_ = false;
};

}  // namespace sugarvane
