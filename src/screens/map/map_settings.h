// The map's settings popup: the sound and music switches, and the game's version.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class Text;

/// The script of "SettingMapPopup".
class UISettingMap final : public Component {
public:
    Handle<Text> txVersion;

    void OnStart() override;
    void ButtonClickAudio();
};

}  // namespace sugarvane
