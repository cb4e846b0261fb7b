// The sheet that a stand-in shows over the game in the place of an outside service's own screen.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/object.h"

namespace sugarvane {

class Popup;

/// A canvas of its own over the game, its popups and the developer's panel, holding one popup
/// with a titled panel. It is made of ordinary widgets, so a windowless run can tap it.
class StandInSheet {
public:
    /// Opens the popup `name` on the canvas `canvasName` under `owner`, and gives its panel.
    Object& Open(Object& owner, std::string canvasName, std::string name, std::string title,
                 Vec2 panelSize);

    /// Closes the popup, if it is open; the canvas goes once the popup has.
    void Close();

    bool IsOpen() const { return bool(canvas_); }

private:
    Handle<Object> canvas_;
    Handle<Popup> popup_;
};

}  // namespace sugarvane
