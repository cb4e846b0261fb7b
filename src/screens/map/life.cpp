/*
 * Plays the popup's click sound while an audio manager is living.
 */
#include "screens/map/life.h"

#include "core/sound/audio_manager.h"

namespace sugarvane {

void LifePopup::ButtonClickAudio() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

}  // namespace sugarvane
