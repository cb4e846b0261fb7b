// The popups that end a level. For now each shows the result and leads on to one more level.
#pragma once

#include "engine/scene/object.h"

namespace sugarvane {

/// A level won: its stars and score, and the way on to the next level.
class UIWinPopup final : public Component {
public:
    void OnClickBtn_Next();
};

/// A level lost: its score, and the way back into it.
class UILosePopup final : public Component {
public:
    void ReplayButtonClick();
};

}  // namespace sugarvane
