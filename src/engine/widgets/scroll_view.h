#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace sugarvane {

/// Slides `content` through the box of the content's parent, which should clip its children.
/// It follows a drag, coasts after a flick, gives a little at the ends, and takes the wheel.
/// Code scrolls by setting the content's position.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    Handle<Object> content;

    /// The content has moved, whoever moved it.
    Signal<> onMoved;

    /// From 0, where the content's left or bottom end shows, to 1 at its other end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void StopMoving() { velocity_ = wheelDistance_ = 0; }

    bool TakesDrags() const override { return true; }
    void OnDragGrab() override;
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd() override { held_ = false; }
    bool OnWheel(float notches) override;
    void OnDisable() override { StopMoving(); }
    void OnAnimate() override;

private:
    /// The content's positions along the axis that leave no gap in the view.
    struct Range {
        float low;
        float high;
    };

    Range Limits() const;
    float& Position() const;
    float Overshoot() const;
    void Coast();

    float velocity_ = 0;
    float wheelDistance_ = 0;
    float reportedPosition_ = 0;
    bool held_ = false;
};

}  // namespace sugarvane
