#pragma once

#include <map>
#include <string>

#include <SDL_mixer.h>

#include "engine/ports/audio.h"
#include "platform/owned.h"

namespace sugarvane {

class Resources;

/// Sound through SDL_mixer. Without an audio device it warns once, and is silent.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const Resources& resources);
    ~SdlAudio() override;

    void PlayEffect(std::string_view path) override;
    void SetEffectVolume(float volume) override;
    void PlayMusic(std::string_view path) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    void SetPaused(bool paused);

private:
    const Resources& resources_;
    bool open_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    std::string musicBytes_;  ///< The mixer decodes these as it plays.
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace sugarvane
