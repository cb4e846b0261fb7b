#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace sugarvane {

/// Gives a scroll view's window the size of the screen that the game is laid out for.
class UIScrollViewport final : public Component {
public:
    void OnStart() override { object().size = {720, 1280}; }
};

/// Lists the pictures that a scroll view's contents are made of.
class UIScrollContent final : public Component {
public:
    std::vector<Handle<Image>> images;
};

}  // namespace sugarvane
