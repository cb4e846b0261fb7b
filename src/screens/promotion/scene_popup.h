// A popup that belongs to its scene: built with it, hidden, and shown and hidden as often as the
// scene's controller likes, never destroyed. The promotion views are made this way, since they
// keep what they show between openings.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace sugarvane {

class Object;

struct ScenePopup {
    Object& dimming;  ///< Covers the screen and keeps the pointer from it.
    Object& panel;
};

/// Adds "Dimming" and a biscuit panel "Panel" of `size` to `parent`, both shown. Whenever they
/// are shown again the dimming fades in and the panel springs open, as a popup does.
ScenePopup AddScenePopup(Object& parent, Vec2 size);

/// `parent` stretched over the screen, with the popup in it; hidden until it is wanted.
ScenePopup AddHiddenScenePopup(Object& parent, std::string name, Vec2 size);

/// The click of a button, and the softer one of a button that closes.
void PlayClick();
void PlayCloseClick();

}  // namespace sugarvane
