#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace sugarvane {

/// Shows one of two pictures in the `Image` of its object: a switch's "on" or its "off".
class SpriteSwapper final : public Component {
public:
    SpriteSwapper(Sprite on, Sprite off)
        : enabledSprite(std::move(on)), disabledSprite(std::move(off)) {}

    Sprite enabledSprite;
    Sprite disabledSprite;

    void OnCreate() override { m_image = object().Get<Image>(); }

    void SwapSprite() { Show(!m_swapped); }
    void SetOn() { Show(true); }
    void SetOff() { Show(false); }
    bool IsEnabled() const { return m_swapped; }

private:
    void Show(bool on) {
        m_swapped = on;
        if (m_image) m_image->sprite = on ? enabledSprite : disabledSprite;
    }

    bool m_swapped = true;  ///< The "on" picture is meant.
    Handle<Image> m_image;
};

}  // namespace sugarvane
