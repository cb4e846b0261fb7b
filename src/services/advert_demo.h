// A small panel for trying the adverts by hand: it only says what happened.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class Text;

class demo final : public Component {
public:
    Handle<Text> label;

    void OnNoInternet();
    void OnAdsReady();
    void OnSpinRewarded();
    void OnSpinReady();
};

}  // namespace sugarvane
