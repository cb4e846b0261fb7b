/*
 * Puts an instance of a popup's template under the scene's popup canvas, switches it on and has
 * its `Popup` open. The canvas is sought again whenever the remembered one is no longer living.
 */
#include "core/popups/popup_opener.h"

#include "core/popups/popup.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace sugarvane {

void PopupOpener::FindCanvas() {
    if (!m_canvas.IfLiving()) m_canvas = world().Find(kPopupCanvas);
}

Popup* PopupOpener::OpenPopup(bool playSound) {
    if (playSound) StartRoutine(ClickAtEndOfFrame());
    FindCanvas();
    if (!m_canvas) {
        Log::Error("Cannot open \"{}\": the scene has no {}", popupPrefab, kPopupCanvas);
        return nullptr;
    }
    Object* made = world().Instantiate(popupPrefab, m_canvas.get());
    if (!made) return nullptr;
    Popup* popup = made->Get<Popup>();
    if (!popup) {
        Log::Error("Cannot open \"{}\": it is not a popup", popupPrefab);
        // Left in the scene, it would be found by its name, and `OpenPopupOnce` would open nothing
        // more.
        made->Destroy();
        return nullptr;
    }
    made->SetActive(true);
    popup->Open();
    return popup;
}

Popup* PopupOpener::OpenPopupOnce() {
    return world().Find(World::InstanceName(popupPrefab)) ? nullptr : OpenPopup(true);
}

}  // namespace sugarvane
