// The ranking popup's little card that tells how the ranking works. Its button opens it, and it
// folds away again.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class Animator;

class GroupInforRank final : public Component {
public:
    Handle<Object> objGroupBtnInfor;  ///< The card, with an animator of "Open" and "Close".
    Handle<Animator> anim;
    Handle<Object> objBtnInfor;

    /// The card is folded away this long.
    static constexpr float kCloseSeconds = 0.8f;

    void OnCreate() override;
    void ClickBtnGroup();
    void Close();

private:
    Routine ShowButtonLater();
};

}  // namespace sugarvane
