// The tutorial of a scene. In the play scene it shows each card of the level's script as the
// board comes to rest, darkens the board around the cells that the card is about, lights them,
// and moves a hand over the swap to make or the button to press. On the map it shows one card
// over the level-start popup. Nothing of it is saved: a level teaches again each time it is
// played.
#pragma once

#include <string>
#include <vector>

#include "board/board_view.h"
#include "engine/base/color.h"
#include "engine/draw/view.h"
#include "screens/tutorial/help_steps.h"

namespace sugarvane {

class Board;

/// The darkening over the board: it covers everything that the camera may see except its
/// holes, the lit cells. In world units, around its object.
class HelpShadow final : public View {
public:
    std::vector<Rect> holes;
    Color color = Color{0.07f, 0.02f, 0.1f, 0.62f};

    void Draw(Painter& painter) const override;

    /// The rectangles that cover `area` but its holes, without overlapping: for each band between
    /// the holes' edges, what lies beside the holes that span it.
    static std::vector<Rect> Cover(const Rect& area, const std::vector<Rect>& holes);
};

/// One a scene. The play scene's object is named "Help": while it is active, a pressed card keeps
/// the board from reading the finger.
class NewHelpController final : public TutorialGuide {
public:
    static inline thread_local Handle<NewHelpController> instance;

    /// A tutorial runs: the board hands its rests to it.
    bool bIsHelp = false;

    /// Set on the map's controller, which does nothing at its start.
    bool bIsOnMap = false;

    /// Templates: a lit cell, its outline, and the hand that taps a cell.
    static constexpr const char* kHelpTile = "Prefabs/PlayScene/Help/Tile";
    static constexpr const char* kHelpTileLine = "Prefabs/PlayScene/Help/TileLine";
    static constexpr const char* kHandScreen = "Prefabs/PlayScene/Help/HandScreen";
    std::string prefHelpTile = kHelpTile;
    std::string prefHelpTileLine = kHelpTileLine;
    std::string prefObjHandScreen = kHandScreen;

    std::vector<Handle<Object>> listHelpTile, listHelpTileLine;
    Handle<HelpShadow> objShadow_BG;
    Handle<Object> objGroupHelpTile, objGroupHelpTileLine;

    /// The hand that slides from cell to cell, and the one that points at a button of the bars.
    Handle<Object> objHandGuide, objUIHandGuide;

    /// The tapping hand now shown, if any.
    Handle<Object> objHandScreen;

    /// Where the cards go, and the card shown last.
    Handle<Object> UIHelpGroup, current;

    Handle<Board> scriptBoard;

    void OnCreate() override;
    void OnStart() override;

    bool IsHelping() const override { return bIsHelp; }
    void ShowOnGamePlay() override;
    void Hide() override;
    void HideOnSwapBack() override;
    void SelfDisactive() override;
    void ShowBoosterStep(int level) override;

    /// Shows the card of the level about to be played over its level-start popup: on the newest
    /// level only, and once a visit to the map.
    void ShowOnMap();

    /// Next on the card of step 1: the card of step 2 takes its place.
    void ShowNextStep();

    /// Lights one step's cells, and starts its hand.
    void progress_HelpGuide(const structDataHelp& record);

    /// Darkens the board once anything is lit; the outlines follow half a second later.
    void CheckToShowHelpScreen();

    /// Takes away the lights, the darkening and the hands; the card stays.
    void reset_ValueGuide();

    /// Takes away all that the step shows, its card too, as a swap begins.
    void HideWhenSwap();

    /// Shows the hand, and slides it from where it is to `target` in `duration` seconds, again
    /// and again: it rests a moment and disappears, and starts over every `duration` + 2 s.
    static void MoveTo(Object& hand, Vec2 target, float duration);

    /// The level being taught: the board's, or on the map the one about to be played.
    int Level() const;

private:
    Routine ShowHand(std::vector<int> cells);
    Routine ShowOutlinesSoon();

    /// Shows the step's card under `parent`, lights its cells, points its hand, and sets `step`.
    void ShowStep(const HelpStep& row, Object& parent);
    Object* ShowCard(const HelpStep& row, Object& parent);

    /// Puts the card where it covers nothing that it is about, and aims its arrow.
    void Place(Object& card, const HelpStep& row);
    void PointAtButton(std::string_view path);
    void HideHands();
    Vec2 CellPosition(int order, int lower = 0) const;
};

}  // namespace sugarvane
