#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

class Animator;

enum class ComboType {
    COMBO_1 = 0,
    COMBO_2 = 1,
    COMBO_3 = 2,
    COMBO_4 = 3,
    COMBO_5 = 4,
    NO_MOVES = 5
};

/// The word of praise that springs over the board after a long cascade. Its object's animator has
/// one state for each word.
class ComboActionController final : public Component {
public:
    std::string combo1_ActionName = "Cool";
    std::string combo2_ActionName = "Good";
    std::string combo3_ActionName = "Great";
    std::string combo4_ActionName = "Excellent";
    std::string combo5_ActionName = "Perfect";
    std::string NoMoves_ActionName = "NoMoves";

    void OnStart() override;
    void runComboAction(ComboType eType);

private:
    Handle<Animator> spineAnimation;
};

}  // namespace sugarvane
