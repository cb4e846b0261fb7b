/*
 * Builds the two round switch buttons and carries out their taps. A tap runs three listeners in
 * turn: `Toggle` changes volume and preference, the swapper changes the picture, and the click
 * sound comes last.
 */
#include "core/sound/switch_buttons.h"

#include "core/kit.h"
#include "core/sound/audio_manager.h"
#include "core/sound/background_music.h"
#include "core/sound/sound_switches.h"
#include "engine/data/preferences.h"
#include "engine/data/resources.h"
#include "engine/ports/audio.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"

namespace sugarvane {
namespace {

/// `icon` is the name of the two icons, less their "_on" and "_off".
template <class Switch>
Button& AddSwitch(Object& parent, std::string name, Vec2 position, const std::string& icon) {
    Button& button = Kit::AddIconButton(parent, std::move(name), position, icon + "_on",
                                        Kit::Flavour::Teal, /*diameter=*/124);
    Object& picture = *button.face->Find("Icon");
    Sprite off = parent.world().resources().LoadSprite("art/icons/" + icon + "_off");
    // The picture that the kit has just loaded serves as the "on" sprite, so only the "off" one is
    // loaded here.
    auto& swapper = picture.Add<SpriteSwapper>(picture.Get<Image>()->sprite, std::move(off));

    button.onClick.Connect(picture.Add<Switch>(), &SwitchButton::Toggle);
    button.onClick.Connect(swapper, &SpriteSwapper::SwapSprite);
    // Last, so that turning the sound on is heard and turning it off is not.
    button.onClick.Connect(button, [] {
        if (AudioManager::instance) AudioManager::instance->ButtonClickAudio();
    });
    return button;
}

}  // namespace

// Sets `m_on` and the swapper from the same preference. Each tap then flips both once, which keeps
// them in step, though neither asks the other. `m_on` is read before the early return, since
// `Toggle` needs it even without a swapper.
void SwitchButton::OnStart() {
    m_spriteSwapper = object().Get<SpriteSwapper>();
    m_on = IsSwitchOn(world(), key_);
    if (!m_spriteSwapper) return;
    if (m_on) {
        m_spriteSwapper->SetOn();
    } else {
        m_spriteSwapper->SetOff();
    }
}

void SwitchButton::Toggle() {
    m_on = !m_on;
    SetVolume(m_on ? 1 : 0);
    world().preferences().SetInt(key_, m_on ? 1 : 0);
}

void SwitchButton::ToggleSprite() {
    m_on = !m_on;
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

SoundButton::SoundButton() : SwitchButton(kSoundSwitch) {}

Button& SoundButton::AddTo(Object& parent, std::string name, Vec2 position) {
    return AddSwitch<SoundButton>(parent, std::move(name), position, "sound");
}

void SoundButton::SetVolume(float volume) {
    // New effects heed the preference; this silences those that are still ringing.
    world().audio().SetEffectVolume(volume);
}

MusicButton::MusicButton() : SwitchButton(kMusicSwitch) {}

Button& MusicButton::AddTo(Object& parent, std::string name, Vec2 position) {
    return AddSwitch<MusicButton>(parent, std::move(name), position, "music");
}

// Looks the music up by name on each tap, so the button holds nothing of it. Without a music
// object only the preference changes, and the next `BackgroundMusic` reads that when it is
// created.
void MusicButton::SetVolume(float volume) {
    const Object* music = world().Find(BackgroundMusic::kObjectName);
    if (MusicSource* source = music ? music->Get<MusicSource>() : nullptr) source->volume = volume;
}

}  // namespace sugarvane
