#pragma once

#include "core/sound/sprite_swapper.h"

namespace sugarvane {

class Button;

/// What the sound and the music button have in common. It lies on one object with its
/// `SpriteSwapper`, and starts out showing its switch.
class SwitchButton : public Component {
public:
    void OnStart() override;

    /// Flips the switch, and what is heard. The picture is the swapper's to change.
    void Toggle();

    /// Flips the picture and the button's own idea of the switch, but not the switch.
    void ToggleSprite();

protected:
    explicit SwitchButton(const char* key) : key_(key) {}

    virtual void SetVolume(float volume) = 0;

private:
    const char* key_;
    Handle<SpriteSwapper> m_spriteSwapper;
    bool m_on = true;
};

class SoundButton final : public SwitchButton {
public:
    SoundButton();

    /// Adds the whole round button, ready to tap, as the functions of the kit do.
    static Button& AddTo(Object& parent, std::string name, Vec2 position);

private:
    void SetVolume(float volume) override;
};

class MusicButton final : public SwitchButton {
public:
    MusicButton();

    static Button& AddTo(Object& parent, std::string name, Vec2 position);

private:
    void SetVolume(float volume) override;
};

}  // namespace sugarvane
