// The tutorial's script: for each level that teaches something, its cards in order, what each
// card lights on the board, where its hand goes, what it says and shows; and when a tutorial
// ends. Nothing here touches a scene, so the rules can be read, and tested, as a table.
//
// A cell is its order on the board: row * columns + column, from 0 at the top left, with the
// level's own width.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace sugarvane {

/// What one step shows on the board.
struct structDataHelp {
    /// The cells to light, in order.
    std::vector<int> arrCellLight{};

    /// One a lit cell, or none: how many cells lower its light is shown. A moved light has no
    /// outline; it marks the way out under the board.
    std::vector<int> arrCellPosChange{};

    /// Two cells: the hand slides from the first to the second. One: the hand taps it. None: no
    /// hand on the board.
    std::vector<int> arrPosHand{};

    bool Lights() const { return !arrCellLight.empty(); }
};

/// What brings a card.
enum class HelpTrigger {
    Rest,     ///< The board comes to rest.
    Next,     ///< Next on the card before.
    Booster,  ///< The lesson's booster is tapped while its first card shows.
    Map,      ///< The level-start popup opens on the map, on the newest level.
};

/// A piece of a card's picture: art under "art/", its middle and its size (its longer side) in
/// a picture 150 units square, its turn in degrees, and a word over it.
struct PicturePart {
    std::string_view art{};
    Vec2 at{0};
    float size = 0;
    float rotation = 0;

    /// A word over it, as the game writes one there.
    std::string_view label{};
};

/// One card of the script.
struct HelpStep {
    int level = 0;
    int step = 0;
    HelpTrigger trigger = HelpTrigger::Rest;
    structDataHelp data{};

    /// The button that the hand of the top bar points at, by its path in the scene; or empty.
    std::string_view button{};

    /// One sentence, which a child understands.
    std::string_view words{};
    std::vector<PicturePart> picture{};

    /// The card carries Next as well as Skip.
    bool next = false;

    /// The lesson is over: its way out says so.
    bool last = false;
};

/// Every card: the play scene's, level by level, then the map's.
const std::vector<HelpStep>& HelpStepTable();

/// The card of that level and step; null when there is none.
const HelpStep* FindHelpStep(int level, int step);

/// The card that `trigger` brings when the step shown last is `step`; null when it brings none.
const HelpStep* NextHelpStep(int level, int step, HelpTrigger trigger);

/// The play scene teaches something on this level.
bool HasPlayTutorial(int level);

/// What may end a tutorial. Skip on a card always does; the hint button does on level 6 at
/// step 1, and a begin booster on the level-start popup does the map's card.
enum class HelpEvent {
    SwapOrBooster,  ///< A swap starts, or a booster is used.
    SwapBack,       ///< A swap swings back for want of a match.
};

/// Whether the event ends the tutorial of `level` at `step`.
bool EndsTutorial(int level, int step, HelpEvent event);

}  // namespace sugarvane
