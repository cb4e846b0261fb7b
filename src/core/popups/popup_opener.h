#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

class Popup;

/// Opens one kind of popup. A screen's controller has one for each kind that it can open.
///
/// An open popup is named after its template, "LevelPopup(Clone)", and is found by that name.
class PopupOpener : public Component {
public:
    explicit PopupOpener(std::string templatePath) : popupPrefab(std::move(templatePath)) {}

    std::string popupPrefab;

    void OnStart() override { FindCanvas(); }

    /// Opens a new one in front of all others. Null, with an error, when the scene has no canvas
    /// for popups or the template is not a popup's.
    virtual Popup* OpenPopup(bool playSound);

    /// Opens one, with the click, unless one is open or still closing; then it gives null.
    Popup* OpenPopupOnce();

private:
    void FindCanvas();

    Handle<Object> m_canvas;
};

}  // namespace sugarvane
