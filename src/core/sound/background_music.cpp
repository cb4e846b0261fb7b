/*
 * Builds a scene's music object and steers its volume; with the switch off the tune is muted, not
 * removed, so raising the volume brings it back.
 */
#include "core/sound/background_music.h"

#include <algorithm>

#include "core/sound/sound_switches.h"
#include "engine/scene/world.h"

namespace sugarvane {

BackgroundMusic& BackgroundMusic::AddTo(Object& scene, const char* tune) {
    Object& object = scene.AddChild(kObjectName);
    // The source goes on first, because `OnCreate` of the music looks it up on the same object.
    object.Add<MusicSource>(tune);
    return object.Add<BackgroundMusic>();
}

void BackgroundMusic::OnCreate() {
    Instance = this;
    m_audioSource = object().Get<MusicSource>();
    if (m_audioSource) m_audioSource->volume = IsSwitchOn(world(), kMusicSwitch) ? 1 : 0;
}

void BackgroundMusic::FadeIfOn(Fade direction) {
    if (m_audioSource && IsSwitchOn(world(), kMusicSwitch)) StartRoutine(FadeAudio(1, direction));
}

Routine BackgroundMusic::FadeAudio(float time, Fade direction) {
    const float step = kFrameSeconds / time;
    // Ends only once `progress` has passed 1, so the clamped last volume is exactly 1 or 0.
    for (float progress = 0; progress <= 1;) {
        progress += step;
        const float done = std::clamp(progress, 0.f, 1.f);
        m_audioSource->volume = direction == Fade::In ? done : 1 - done;
        co_await Seconds{step};
    }
}

}  // namespace sugarvane
