/*
 * Plays effects and one piece of music through SDL_mixer. Whether the device opened is settled
 * once, at construction, and without it playback, volume and pause requests do nothing. Effects
 * are loaded on first use and kept, while music is replaced by each new piece.
 */
#include "platform/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "platform/hush.h"

namespace sugarvane {
namespace {

constexpr int kAllChannels = -1;
// How many effects can sound at once.
constexpr int kVoices = 32;

bool OpenDevice() {
    const Hush hush;
    constexpr int kBufferSamples = 1024;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferSamples) == 0;
}

int ToMixerVolume(float volume) {
    // The mixer's full volume is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped.
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The bytes are not copied, so they must outlive the reader.
SDL_RWops* ReaderOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

}  // namespace

SdlAudio::SdlAudio(const Resources& resources) : resources_(resources), open_(OpenDevice()) {
    if (open_) {
        Mix_AllocateChannels(kVoices);
    } else {
        Log::Warning("There is no audio device, so the game is silent ({})", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Sounds and music must be freed before the mixer closes.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayEffect(std::string_view path) {
    if (!open_) return;
    // A sound that fails to load keeps its empty entry, so it is logged once and not tried again.
    const auto [entry, isNew] = effects_.try_emplace(std::string(path));
    auto& effect = entry->second;
    if (isNew) {
        if (const auto bytes = resources_.LoadSound(path)) {
            effect.reset(Mix_LoadWAV_RW(ReaderOf(*bytes), /*freesrc=*/1));
        }
        if (!effect) Log::Error("There is no playable sound \"{}\"", path);
    }
    // The mixer picks a free channel; with all 32 busy the effect is dropped.
    if (effect) Mix_PlayChannel(kAllChannels, effect.get(), /*loops=*/0);
}

void SdlAudio::SetEffectVolume(float volume) {
    if (open_) Mix_Volume(kAllChannels, ToMixerVolume(volume));
}

void SdlAudio::PlayMusic(std::string_view path) {
    if (!open_) return;
    // The old music must go before `musicBytes_` is replaced, because it may still be reading from
    // them.
    StopMusic();
    musicBytes_ = resources_.LoadSound(path).value_or("");
    if (!musicBytes_.empty()) music_.reset(Mix_LoadMUS_RW(ReaderOf(musicBytes_), /*freesrc=*/1));
    if (!music_) return Log::Error("There is no playable music \"{}\"", path);
    // -1 repeats the music without end.
    Mix_PlayMusic(music_.get(), /*loops=*/-1);
}

void SdlAudio::StopMusic() {
    music_.reset();
}

void SdlAudio::SetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(ToMixerVolume(volume));
}

void SdlAudio::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

}  // namespace sugarvane
