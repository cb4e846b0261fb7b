// What the board needs of the screens around it. The play scene implements these and hands them to
// the board; the board never learns more of the screens than this.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// The top bar: it shows the board's counts, and never changes them.
class TopBarView : public Component {
public:
    virtual void UpdateScoreAmount(int score) = 0;
    virtual void UpdateProgressBar(int score) = 0;
    virtual void DecreaseMoves(bool effect) = 0;
    virtual void InsCrease(bool effect) = 0;
    virtual void Set5Moves() = 0;

    /// The moves counter, where the stars of the autoplay start from.
    virtual Object* MovesCounter() = 0;

    /// The moves and score as they are shown now.
    virtual int ShownMoves() const = 0;
};

/// The top bar's target slots.
class TargetView : public Component {
public:
    /// A collected piece has landed on slot 1 to 4.
    virtual void UpdateTargetAmount(int target) = 0;

    /// The count that slot 1 to 4 shows; -1 when it is hidden.
    virtual int ShownAmount(int target) const = 0;
};

/// The tutorial that guides the first levels. The board asks it where play may go on.
class TutorialGuide : public Component {
public:
    int step = 0;

    /// The tutorial is running on this level.
    virtual bool IsHelping() const = 0;

    /// The board is still: the next card shows, if one comes here; else the board looks for a
    /// move, and reshuffles a board without one.
    virtual void ShowOnGamePlay() = 0;

    /// Hides the hand and card, as a swap begins or a booster is used; that may end the lesson.
    virtual void Hide() = 0;

    /// A swap has swung back for want of a match.
    virtual void HideOnSwapBack() = 0;

    /// Ends the tutorial: the board takes back its hints and its no-move check.
    virtual void SelfDisactive() = 0;

    /// The booster bar's tutorial has moved on to its second card.
    virtual void ShowBoosterStep(int level) = 0;
};

}  // namespace sugarvane
