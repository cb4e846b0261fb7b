/*
 * Sends each effect through `PlaySingleSound`, which reads the switch anew every time; throttled
 * clips must first claim their bit in `playing_`.
 */
#include "core/sound/audio_manager.h"

#include "core/sound/sound_switches.h"
#include "engine/ports/audio.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {

void AudioManager::OnCreate() {
    BecomeTheOnly(instance, *this);
}

Audio& AudioManager::efxSource() const {
    return world().audio();
}

void AudioManager::PlaySingleSound(AudioClip clip) {
    if (!clip.empty() && IsSwitchOn(world(), kSoundSwitch)) efxSource().PlayEffect(clip);
}

void AudioManager::CookieCrushAudio() {
    if (!IsAutoPlaying()) PlayThrottled(cookieCrush, playingCookieCrush);
}

void AudioManager::CookieCrushAudioBonus() {
    if (IsAutoPlaying()) PlaySingleSound(cookieCrush);
}

// Refused calls do not prolong the wait: of calls at 0, 0.2 and 0.35 seconds, the first and the
// last get through.
void AudioManager::PlayThrottled(AudioClip clip, Throttle sound) {
    if (playing_[sound]) return;
    playing_.set(sound);
    PlaySingleSound(clip);
    StartRoutine(ReleaseAfterDelay(sound));
}

Routine AudioManager::ReleaseAfterDelay(Throttle sound) {
    co_await Seconds{delay};
    playing_.reset(sound);
}

}  // namespace sugarvane
