#pragma once

#include <string_view>

namespace sugarvane {

/// Sound output. Sounds are named by resource path ("sound/buttonClick"); volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays an effect once, over whatever is playing.
    virtual void PlayEffect(std::string_view path) = 0;
    virtual void SetEffectVolume(float volume) = 0;

    /// Loops a tune in place of the one before.
    virtual void PlayMusic(std::string_view path) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace sugarvane
