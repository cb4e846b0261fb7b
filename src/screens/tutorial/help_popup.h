// The script of a tutorial card: its Next and Skip, and the card's own face, which keeps a press
// on it from reaching the board.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Image;

class HelpPopup final : public Component {
public:
    /// Which card of the script this is.
    int level = 0;
    int step = 0;

    /// Points at what the card is about; absent on a card about nothing in particular.
    Handle<Object> arrow;

    void OnDisable() override;

    // While any of these is held, the board ignores the finger.
    void NextButtonDown();
    void SkipButtonDown();
    void MaskDown();
    void MaskUp();

    /// On the first card of a lesson with two: the second card takes its place.
    void NextButtonUp();

    /// Ends the tutorial.
    void SkipButtonUp();

    /// Turns the arrow to point from where it is towards `target`, and sets it bobbing that way.
    void AimArrow(Vec2 target);
};

}  // namespace sugarvane
