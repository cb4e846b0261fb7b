#pragma once

#include "engine/base/color.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// The canvas that every popup of a scene opens on.
inline constexpr const char* kPopupCanvas = "CanvasUIPopup";

/// On the top object of every popup's template. It dims the screen behind the popup, keeps the
/// pointer from what lies there, and takes the popup away when it is closed. From that moment its
/// buttons are dead, so a double tap cannot pay or claim twice.
///
/// The dimming is an object of its own, "PopupBackground", directly behind the popup. It is
/// hidden with the popup and destroyed with it, however that comes about.
class Popup final : public Component {
public:
    Color backgroundColor{10 / 255.f, 10 / 255.f, 10 / 255.f, 0.6f};

    /// A frosted picture to cover the screen with, in place of `backgroundColor`.
    Sprite m_pMatBlur;

    /// For `PopupOpener`. The popup that shows a level's targets goes away by itself.
    void Open();

    /// For a popup whose animator has the states "Open" and "Close": it is gone in 0.5 s.
    void Close();
    void CloseNoSound() { Leave("Open", "Close", 0.5f); }

    /// For one with the states "Opened" and "Closed": it is gone in 0.7 s.
    void Closed();
    void ClosedNoSound() { Leave("Opened", "Closed", 0.7f); }

    /// From a close until the popup has gone.
    bool IsClosing() const { return closing_; }

    void AddBackground();

    /// Fades the dimming out. It still keeps the pointer until the popup has gone.
    void RemoveBackground();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave(const char* openState, const char* closingState, float seconds);
    void FadeBackground(float opacity, float seconds);

    Handle<Object> m_background;
    bool closing_ = false;
};

/// The click of a button that opens or closes a popup. It waits for the end of the frame, and so
/// heeds whatever the button did to the sound switch.
Routine ClickAtEndOfFrame();

}  // namespace sugarvane
