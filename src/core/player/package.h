#pragma once

#include "engine/widgets/text.h"

namespace sugarvane {

/// Shows the eight booster counts ("x3") as they are when it starts. A label may be left out.
class Package final : public Component {
public:
    Handle<Text> singleBreaker, rowBreaker, colBreaker, rainbowBreaker, ovenBreaker;
    Handle<Text> beginFiveMoves, beginRainbow, beginBombBreaker;

    void OnStart() override;
};

}  // namespace sugarvane
