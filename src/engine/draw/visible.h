// What is on the screen. Drawing and the pointer both ask here, so they cannot disagree.
#pragma once

#include <vector>

#include "engine/draw/view.h"

namespace sugarvane {

struct VisibleView {
    View* view;
    Placement placement;
};

/// Walks the scene and lists its running views, back to front. Good until the scene changes.
std::vector<VisibleView> ListVisible(World& world);

/// The frontmost view that blocks the pointer at a point of the screen, or null.
const VisibleView* BlockerAt(const std::vector<VisibleView>& views, Vec2 point);

}  // namespace sugarvane
