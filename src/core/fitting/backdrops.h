// Two ways to stretch an object's `SpriteView` over all that the main camera sees.
#pragma once

#include <array>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Shows one of four backgrounds, by chance, a little larger than the view so that no edge shows.
class ScaleToScreenSize final : public Component {
public:
    std::array<Sprite, 4> bg;

    void OnStart() override;
};

/// Makes the picture that is there fill the view exactly: the tutorial's veil.
class BGHelpScale final : public Component {
public:
    void OnStart() override;
};

}  // namespace sugarvane
