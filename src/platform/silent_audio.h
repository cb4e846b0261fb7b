#pragma once

#include <functional>
#include <string>

#include "engine/ports/audio.h"

namespace sugarvane {

/// Makes no sound, but can tell what would have been heard.
class SilentAudio final : public Audio {
public:
    std::function<void(std::string_view path)> onEffect;
    float effectVolume = 1;

    std::string music;  ///< Empty while none plays.
    int musicStarts = 0;
    float musicVolume = 1;

    void PlayEffect(std::string_view path) override {
        if (onEffect) onEffect(path);
    }

    void PlayMusic(std::string_view path) override {
        music = path;
        ++musicStarts;
    }

    void StopMusic() override { music.clear(); }
    void SetEffectVolume(float volume) override { effectVolume = volume; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
};

}  // namespace sugarvane
