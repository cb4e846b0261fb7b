// A gift box that stands about until it is shown off or opened.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

/// Plays the three moves of its object's `Animator`.
class ShowGiftController final : public Component {
public:
    std::string Show = "Show";
    std::string Dead = "Dead";
    std::string Stand = "Stand";

    void OnStart() override;

    /// Plays once; `Stand` follows when the animator says so.
    void ShowAnim();
    void DeadAnim();

    Routine Wait(float seconds);
};

}  // namespace sugarvane
