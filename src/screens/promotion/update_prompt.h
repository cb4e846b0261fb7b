// The update prompt, which offers the newer version of this game that the store has, and the
// label that shows the version of this one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sugarvane {

class Text;

/// Decides once, as its scene starts, with what the promoted-apps service knows by then: when the
/// store's build is newer than this one, the update button shows and the popup opens.
class UpdateGameController final : public Component {
public:
    Handle<Object> objBtnUpdateGame;
    Handle<Text> txCurVersion, txLastVersion, txNumberUpdate;  ///< On the button.
    Handle<Object> objPopupUpdate;
    Handle<Text> txPUCurVersion, txPULastVersion;  ///< In the popup.

    int m_iCurVersionCode_AND = 0;
    std::string m_strServerVersion_AND;  ///< "1.0.7 - 15".
    int m_iServerVersionCode_AND = 0;

    void OnStart() override;

    void OnClickBtn_UPDATEGAME();
    void OnClickBtnPopup_UpdateNow();
    void OnClickBtnPopup_NoThanks();
};

/// The build's number in a version text such as "1.0.5-15": what stands after the first "-", up
/// to the next. None without a "-", or when that is no whole number.
std::optional<int> BuildCode(std::string_view version);

/// As the popup writes a version: without blanks, and with " - " for each "-".
std::string SpacedVersion(std::string_view version);

/// On its own label: "Version 1.0.5 - 15".
class VersionShow final : public Component {
public:
    void OnStart() override;
};

/// The update button at the bottom left of a screen's `canvas` and the popup on its popup
/// canvas; the version label at the bottom right.
UpdateGameController& AddUpdatePrompt(Object& canvas, Object& popupCanvas);
void AddVersionLabel(Object& canvas);

}  // namespace sugarvane
