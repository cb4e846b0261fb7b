// The button that opens the profile popup: the player's own picture in its frame.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Button;
class Image;

/// Shows the player's picture, and follows it when it changes.
class ProfileAvatar final : public Component {
public:
    Handle<Image> picture;

    void OnEnable() override;
    void OnDisable() override;
    void Show();
};

/// A round button `diameter` large, at `position` from the middle of `parent`.
Button& AddProfileButton(Object& parent, std::string name, Vec2 position, float diameter);

}  // namespace sugarvane
