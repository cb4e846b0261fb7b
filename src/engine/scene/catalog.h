#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"

namespace sugarvane {

/// The game's contents: its scenes by name, and its templates by resource path.
///
/// A scene's blueprint adds the scene's top objects as children of the root that it is given.
/// A template's blueprint builds the one object that it is given.
struct Catalog {
    std::string firstScene;  ///< Loaded in a world's first frame.
    std::map<std::string, Blueprint, std::less<>> scenes;
    std::map<std::string, Blueprint, std::less<>> templates;
};

}  // namespace sugarvane
