/*
 * Fills the popup's version label once, as it starts, and passes button clicks on to the
 * AudioManager; without a label or a Configure the text stays as built.
 */
#include "screens/map/map_settings.h"

#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/widgets/text.h"
#include "screens/map/map_rules.h"

namespace sugarvane {

void UISettingMap::OnStart() {
    const Configure* configure = Configure::instance.IfLiving();
    if (Text* label = txVersion.IfLiving(); label && configure) {
        label->text = VersionText(configure->strAppVersion_AND);
    }
}

void UISettingMap::ButtonClickAudio() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

}  // namespace sugarvane
