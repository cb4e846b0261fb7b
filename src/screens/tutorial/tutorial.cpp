/*
 * Builds the tutorial's objects in code: the cards, the lit cells with their outlines, the hands,
 * and the controllers that run them. AddTutorialTemplates files a builder for each row of the step
 * table under the path from HelpCardPath. AddPlayTutorial and AddMapTutorial put a
 * NewHelpController into a scene and fill its handles; they look up the canvases and the board by
 * name, so those must exist before the call. The darkening, the groups and the guiding hands start
 * inactive and wait to be shown.
 */
#include "screens/tutorial/tutorial.h"

#include "board/board.h"
#include "board/draw_layers.h"
#include "core/kit.h"
#include "core/popups/popup.h"
#include "core/settings/resource_paths.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "screens/map/map_tutorial.h"
#include "screens/tutorial/help_popup.h"
#include "screens/tutorial/new_help_controller.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Vec2 kCardSize{500, 224};

/// Where the finger's tip is in the hand's picture, which points up.
constexpr Vec2 kFingerTip{44.f / 120, 1 - 6.f / 150};

/// Over everything on the board, under the bars; the outlines over the darkening; the hands over
/// the bars too.
constexpr int kShadowOrder = 10;
// The number equals kShadowOrder, but the hands are on kFlying and the darkening on kCages, so the
// layer decides between them.
constexpr int kHandOrder = 10;

constexpr const char* kHandArt = "art/tutorial/hand";

Sprite Art(const Object& object, std::string_view path) {
    return object.world().resources().LoadSprite(std::string(path));
}

SpriteView& AddSprite(Object& object, std::string_view art, int layer, int order) {
    SpriteView& sprite = object.Add<SpriteView>(Art(object, art));
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

/// A hand on the board, its finger's tip at its object's place.
Object& AddBoardHand(Object& parent, std::string name) {
    Object& hand = parent.AddChild(std::move(name));
    Object& sprite = hand.AddChild("Sprite");
    sprite.pivot = kFingerTip;
    sprite.scale = Vec2{0.8f};
    AddSprite(sprite, kHandArt, DrawLayer::kFlying, kHandOrder);
    return hand;
}

// ---- The cards.

/// The well of the picture, and the room of the words and buttons beside it.
constexpr float kWell = 164;
// Measured from the card's middle: the well spans -215 to -51, and the words, 250 wide around
// kColumn, span -37 to 213. That leaves 14 units between them, so widening one means moving the
// other.
constexpr float kWellX = -133;
constexpr float kColumn = 88;

void AddPicture(Object& panel, const HelpStep& row) {
    // The drawing gets 152 of the well's 164 units, a margin of 6 on each side, so positions and
    // sizes given for 150 units grow by 152/150, about 1.013.
    Object& well = Kit::AddInset(panel, "Picture", {kWellX, 0}, Vec2{kWell});
    // The parts are drawn in a picture 150 units square.
    const float scale = (kWell - 12) / 150;
    int number = 0;
    for (const PicturePart& part : row.picture) {
        Image& piece = Kit::AddFittedPicture(well, "Part" + std::to_string(++number),
                                             part.at * scale, Vec2{part.size * scale}, part.art);
        // The label below is a child of this piece, so it turns with it.
        piece.object().rotation = part.rotation;
        if (!part.label.empty()) {
            const float size = part.size * scale;
            // For a part 100 units wide after scaling, the label's box is 70 by 30, its middle 18
            // below the part's middle, with letters of size 20.
            Kit::AddLabel(piece.object(), "Label", {0, -size * 0.18f}, {size * 0.7f, size * 0.3f},
                          std::string(part.label), Kit::Iced(size * 0.2f, Kit::kPinkOutline));
        }
    }
}

void BuildCard(Object& top, const HelpStep& row) {
    top.Sized(kCardSize);
    HelpPopup& script = top.Add<HelpPopup>();
    script.level = row.level;
    script.step = row.step;

    Object& panel = Kit::AddPanel(top, "Panel", {}, kCardSize);
    // A press on the card is the card's, and not the board's under it.
    Button& face = panel.Add<Button>();
    face.onPress.Connect(script, &HelpPopup::MaskDown);
    face.onRelease.Connect(script, &HelpPopup::MaskUp);

    AddPicture(panel, row);
    Kit::AddLabel(panel, "Words", {kColumn, 30}, {250, 100}, std::string(row.words),
                  Kit::Paragraph(29));

    constexpr float kButtonsY = -58;
    // With a Next button the two share the row: Skip is 124 wide around 20 and ends at 82, Next is
    // 136 wide around 158 and starts at 90. Alone, the first button is 150 wide and centred under
    // the words. Its text and colour depend on `last`, not on `next`.
    const Vec2 size{row.next ? 124.f : 150.f, 62};
    Button& skip = Kit::AddButton(panel, "BtnSkip", {row.next ? kColumn - 68 : kColumn, kButtonsY},
                                  row.last ? "OK" : "Skip",
                                  row.last ? Kit::Flavour::Green : Kit::Flavour::Pink, size);
    skip.onPress.Connect(script, &HelpPopup::SkipButtonDown);
    skip.onClick.Connect(script, &HelpPopup::SkipButtonUp);
    if (row.next) {
        Button& next = Kit::AddButton(panel, "BtnNext", {kColumn + 70, kButtonsY}, "Next",
                                      Kit::Flavour::Green, {136, 62});
        next.onPress.Connect(script, &HelpPopup::NextButtonDown);
        next.onClick.Connect(script, &HelpPopup::NextButtonUp);
    }

    // The arrow hangs on the card's root and not on the panel, so it can be placed and turned
    // while the panel stays put.
    Object& arrow = top.AddChild("Arrow");
    Kit::AddFittedPicture(arrow, "Picture", {}, {58, 66}, "tutorial/pointer");
    arrow.Add<Animator>();
    arrow.SetActive(false);
    script.arrow = arrow;
}

// ---- The lights and the hands.

void BuildTile(Object& tile) {
    // Drawn on the floor layer, under the darkening, so the tile is seen through the hole that
    // HelpShadow leaves at its cell.
    AddSprite(tile, "art/tutorial/lit_tile", DrawLayer::kFloor, 5);
}

/// A side a child, each dropped where the next cell is lit too.
void BuildTileLine(Object& line) {
    // The sides lie on the cell's borders, half a cell from its middle, so the line object belongs
    // at the middle of the cell.
    const float half = Board::NodeSize() / 2;
    const std::pair<const char*, Vec2> sides[]{
        {"Top", {0, half}}, {"Bottom", {0, -half}}, {"Left", {-half, 0}}, {"Right", {half, 0}}};
    for (const auto& [name, at] : sides) {
        Object& edge = line.AddChild(name).At(at);
        // The edge picture lies flat, as Top and Bottom use it; Left and Right need a quarter
        // turn.
        if (at.x != 0) edge.rotation = 90;
        // The same layer as the darkening and one order higher, or the outline would be darkened
        // too.
        AddSprite(edge, "art/tutorial/edge", DrawLayer::kCages, kShadowOrder + 1);
    }
}

void BuildHandScreen(Object& hand) {
    Object& sprite = hand.AddChild("Sprite");
    sprite.pivot = kFingerTip;
    sprite.scale = Vec2{0.8f};
    AddSprite(sprite, kHandArt, DrawLayer::kFlying, kHandOrder);
    Animator& tap = hand.Add<Animator>();
    tap.initialState = "Tap";
    // Only the child sprite moves, so the object itself stays on the cell. The finger comes down
    // by 0.3 s, rests until 0.45 s and is back by 0.8 s; the last keys repeat the first, so the
    // loop has no jump.
    tap.AddState(
        "Tap",
        {.tracks = {{"Sprite", Y, {{0, 0.16f}, {0.3f, 0}, {0.45f, 0}, {0.8f, 0.16f}}},
                    {"Sprite", Scale, {{0, 0.8f}, {0.3f, 0.72f}, {0.45f, 0.72f}, {0.8f, 0.8f}}}},
         .loops = true});
}

/// The hand that points down at a button of the bars.
Object& AddButtonHand(Object& parent) {
    Object& hand = parent.AddChild("UIHandGuide");
    Image& finger = Kit::AddFittedPicture(hand, "Finger", {0, 40}, {84, 105}, "tutorial/hand");
    finger.object().pivot = kFingerTip;
    // The turn is around the fingertip, so the hand now points down with its tip still at the
    // place of "Finger".
    finger.object().rotation = 180;
    Animator& poke = hand.Add<Animator>();
    poke.initialState = "Poke";
    // The tip dips from 52 to 34 units above the hand's object, so the object can be put on the
    // button itself.
    poke.AddState(
        "Poke",
        {.tracks = {{"Finger", Y, {{0, 52}, {0.35f, 34}, {0.5f, 34}, {0.9f, 52}}}}, .loops = true});
    hand.SetActive(false);
    return hand;
}

/// The map's tutorial, as the map knows it.
class MapHelp final : public MapTutorial {
public:
    Handle<NewHelpController> controller;

    void OnCreate() override { instance = *this; }

    void ShowOnMap() override {
        if (NewHelpController* help = controller.IfLiving()) {
            // The flag is held both here and in the controller. It is copied at each call, before
            // ShowOnMap, so that the controller works with the current value.
            help->bIsHelp = bIsHelp;
            help->ShowOnMap();
        }
    }
};

}  // namespace

// Templates are registered under this path, so a card must be asked for with the same three
// values.
std::string HelpCardPath(int level, int step, bool onMap) {
    return onMap ? ResourcePaths::LevelBeginStep(level, step)
                 : ResourcePaths::LevelStep(level, step);
}

void AddTutorialTemplates(Catalog& catalog) {
    for (const HelpStep& row : HelpStepTable()) {
        // The builder keeps a reference to its row, so the step table must outlive the catalog.
        // Rows with the same level, step and kind of trigger share a path, and the later one
        // replaces the earlier.
        catalog.templates[HelpCardPath(row.level, row.step, row.trigger == HelpTrigger::Map)] =
            [&row](Object& top) { BuildCard(top, row); };
    }
    catalog.templates[NewHelpController::kHelpTile] = BuildTile;
    catalog.templates[NewHelpController::kHelpTileLine] = BuildTileLine;
    catalog.templates[NewHelpController::kHandScreen] = BuildHandScreen;
}

void AddPlayTutorial(Object& scene) {
    Object& help = scene.AddChild("Help");
    NewHelpController& controller = help.Add<NewHelpController>();

    Object& shadow = help.AddChild("Shadow");
    HelpShadow& darkening = shadow.Add<HelpShadow>();
    darkening.sortingLayer = DrawLayer::kCages;
    darkening.sortingOrder = kShadowOrder;
    shadow.SetActive(false);
    controller.objShadow_BG = darkening;
    // The pairs hold pointers to the controller's handles, so the loop fills the members
    // themselves and not copies.
    for (auto [name, group] : {std::pair{"Tiles", &controller.objGroupHelpTile},
                               std::pair{"Lines", &controller.objGroupHelpTileLine}}) {
        Object& object = help.AddChild(name);
        object.SetActive(false);
        *group = object;
    }
    Object& hand = AddBoardHand(help, "HandGuide");
    hand.Add<Animator>();
    hand.SetActive(false);
    controller.objHandGuide = hand;

    // The cards lie over everything else on the top canvas.
    if (Object* top = scene.Find("CanvasUITop")) {
        // Without the top canvas, UIHelpGroup and objUIHandGuide stay empty.
        Object& group = top->AddChild("UIHelpGroup").Stretched();
        controller.UIHelpGroup = group;
        controller.objUIHandGuide = AddButtonHand(group);
    }
    // The link goes both ways: the board reaches the tutorial through `tutorial`, and the
    // controller reads the board through scriptBoard.
    if (Object* object = scene.Find("Board")) {
        if (Board* board = object->Get<Board>()) {
            board->tutorial = controller;
            controller.scriptBoard = *board;
        }
    }
}

void AddMapTutorial(Object& scene) {
    Object* popups = scene.Find(kPopupCanvas);
    if (!popups) return;
    Object& help = popups->AddChild("Help").Stretched();
    NewHelpController& controller = help.Add<NewHelpController>();
    controller.bIsOnMap = true;
    // The Help object is its own card group, so the cards lie inside the popup canvas.
    controller.UIHelpGroup = help;
    help.Add<MapHelp>().controller = controller;
}

}  // namespace sugarvane
