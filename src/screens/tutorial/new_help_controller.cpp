/*
 * Runs a lesson on the board and the begin-booster card on the map. A board at rest, a booster or
 * Next asks the script for the row after `step`, and ShowStep then makes the card, lights its
 * cells, points a hand and last of all places the card clear of them. Hide answers a swap or
 * booster by clearing the view, and SelfDisactive closes the lesson when the script says that it
 * ends. The calls share `step`, the card in `current`, and bIsHelp, which tells whether a lesson
 * in play is running.
 */
#include "screens/tutorial/new_help_controller.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "board/board.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/draw/canvas.h"
#include "engine/draw/painter.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "screens/level_start/level_popup.h"
#include "screens/map/map_popups.h"
#include "screens/tutorial/card_place.h"
#include "screens/tutorial/help_popup.h"
#include "screens/tutorial/tutorial.h"

namespace sugarvane {
namespace {

constexpr float kHandDelay = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kOutlineDelay = 0.5f;

/// Room for the card's arrow between the card and what it points at.
constexpr float kArrowRoom = 80;

/// A card may shrink this far to stay off the board.
constexpr float kSmallestCard = 0.8f;

/// The part of the board that the sliding and tapping hand cover, from the cell that the finger
/// touches, in cells: the finger points up, and the hand hangs below it.
constexpr Rect kHandReach{{-0.5f, -1.3f}, {0.9f, 0.5f}};

void Show(const Handle<Object>& object, bool shown) {
    if (Object* living = object.IfLiving()) living->SetActive(shown);
}

// Clears the handle as well, so that a second call does nothing and no one later takes the old
// object for the current one.
void Remove(Handle<Object>& object) {
    if (Object* living = object.IfLiving()) living->Destroy();
    object = {};
}

void RemoveAll(std::vector<Handle<Object>>& objects) {
    for (Handle<Object>& object : objects) Remove(object);
    objects.clear();
}

Rect Bounds(const Affine& transform, const Rect& box) {
    return transform.Bounds(box);
}

/// The object's box in the world.
Rect WorldRect(const Object& object) {
    return Bounds(object.ToWorld(), object.Box());
}

Rect Union(const Rect& one, const Rect& other) {
    return {glm::min(one.low, other.low), glm::max(one.high, other.high)};
}

// The search starts at the object itself, so an object that carries a canvas is its own answer;
// otherwise the nearest canvas above it wins.
const Canvas* CanvasAbove(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (const Canvas* canvas = at->Get<Canvas>()) return canvas;
    }
    return nullptr;
}

/// The begin-booster slot that a map card is about: the one that this level unlocks.
int BeginSlotOf(int level) {
    const Configure* configure = Configure::instance.get();
    if (!configure) return 0;
    // The order here is the order of the slots in the popup, whose names Place builds from the
    // number returned: five moves is 1, the rainbow 2, the bomb breaker 3. A level that unlocks
    // none gives 0.
    const std::array unlocks{configure->beginFiveMovesLevel, configure->beginRainbowLevel,
                             configure->beginBombBreakerLevel};
    const auto found = std::ranges::find(unlocks, level);
    return found == unlocks.end() ? 0 : int(found - unlocks.begin()) + 1;
}

}  // namespace

// ---- The darkening.

std::vector<Rect> HelpShadow::Cover(const Rect& area, const std::vector<Rect>& holes) {
    // Cuts the area into bands at every top and bottom of a hole, then fills each band from left
    // to right around the holes that cross it. For an area from 0 to 10 both ways and a hole at x
    // 2 to 4, y 3 to 5, the edges are 0, 3, 5 and 10. The bands 0 to 3 and 5 to 10 are filled
    // whole, and the middle one gives 0 to 2 and 4 to 10: four parts that do not overlap, so a
    // see-through colour is nowhere laid on twice.
    std::vector<float> edges{area.low.y, area.high.y};
    for (const Rect& hole : holes) {
        edges.push_back(std::clamp(hole.low.y, area.low.y, area.high.y));
        edges.push_back(std::clamp(hole.high.y, area.low.y, area.high.y));
    }
    std::ranges::sort(edges);
    // Holes that share an edge, or that are clamped to the area's border, leave equal values;
    // without this they would make bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> cover;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const float low = edges[band], high = edges[band + 1];
        std::vector<std::pair<float, float>> open;
        for (const Rect& hole : holes) {
            // The exact comparison works because the band's edges are copies of the holes' own
            // values. A hole therefore spans a band completely or does not enter it.
            if (hole.low.y <= low && hole.high.y >= high)
                open.emplace_back(hole.low.x, hole.high.x);
        }
        std::ranges::sort(open);
        float from = area.low.x;
        for (const auto& [left, right] : open) {
            if (left > from) cover.push_back({{from, low}, {std::min(left, area.high.x), high}});
            // The maximum matters when holes overlap: a short hole inside a longer one must not
            // pull the start back and darken part of the longer one.
            from = std::max(from, right);
        }
        if (from < area.high.x) cover.push_back({{from, low}, {area.high.x, high}});
    }
    return cover;
}

// The holes are in the shadow's own units, as CheckToShowHelpScreen leaves them, and the area is
// in those units too.
void HelpShadow::Draw(Painter& painter) const {
    // Far beyond any screen's edge.
    const Rect area{Vec2{-100}, Vec2{100}};
    for (const Rect& part : Cover(area, holes)) painter.Draw({.box = part, .tint = color});
}

// ---- The controller.

void NewHelpController::OnCreate() {
    // One controller at a time: a newcomer destroys its own object and leaves `instance` to the
    // one already living.
    if (instance.IfLiving() && instance.get() != this) {
        object().Destroy();
        return;
    }
    instance = *this;
}

void NewHelpController::OnStart() {
    // On the map nothing begins by itself; ShowOnMap brings the card there.
    if (bIsOnMap) return;
    if (!HasPlayTutorial(Level())) {
        SelfDisactive();
        return;
    }
    if (!scriptBoard) scriptBoard = Board::Instance;
    bIsHelp = true;
    step = 0;
    // Undone by EnableMaskItems in SelfDisactive, so every way out of a lesson has to go through
    // there.
    if (Board* board = scriptBoard.IfLiving()) board->DisableMaskItems();
}

int NewHelpController::Level() const {
    if (const Board* board = scriptBoard.get(); board && board->LevelName > 0 && !bIsOnMap) {
        return board->LevelName;
    }
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->level : 0;
}

// Clears the last step's lights and hands even if no card follows, but leaves the card itself
// standing.
void NewHelpController::ShowOnGamePlay() {
    reset_ValueGuide();
    const HelpStep* row = NextHelpStep(Level(), step, HelpTrigger::Rest);
    Object* group = UIHelpGroup.IfLiving();
    if (!row || !group) {
        // A rest that brings no card is the board's own: a board without a move is reshuffled
        // even while a lesson runs.
        if (Board* board = scriptBoard.IfLiving()) board->Hint();
        return;
    }
    ShowStep(*row, *group);
}

void NewHelpController::ShowBoosterStep(int level) {
    if (!bIsHelp) return;
    // The row is sought before anything is cleared, so a booster that brings no card leaves the
    // present lights and hand alone.
    const HelpStep* row = NextHelpStep(level, step, HelpTrigger::Booster);
    Object* group = UIHelpGroup.IfLiving();
    if (!row || !group) return;
    reset_ValueGuide();
    ShowStep(*row, *group);
}

void NewHelpController::ShowNextStep() {
    const HelpStep* row = NextHelpStep(Level(), step, HelpTrigger::Next);
    Object* card = current.IfLiving();
    // The parent is taken now because ShowCard removes the present card, and the new one has to go
    // to the same place.
    Object* parent = card && card->parent() ? card->parent() : UIHelpGroup.IfLiving();
    if (!row || !parent) return;
    reset_ValueGuide();
    ShowStep(*row, *parent);
}

// Place comes last because it reads what the lines before it set up: the lit tiles and the button
// that the hand hangs on. The step moves on even if the card could not be made, so the lesson does
// not ask for the same row again.
void NewHelpController::ShowStep(const HelpStep& row, Object& parent) {
    Object* card = ShowCard(row, parent);
    if (row.data.Lights()) progress_HelpGuide(row.data);
    if (!row.button.empty()) PointAtButton(row.button);
    step = row.step;
    if (card) Place(*card, row);
}

Object* NewHelpController::ShowCard(const HelpStep& row, Object& parent) {
    // The card before has had its turn.
    Remove(current);
    const bool onMap = row.trigger == HelpTrigger::Map;
    Object* card = world().Instantiate(HelpCardPath(row.level, row.step, onMap), &parent);
    if (!card) return nullptr;
    card->name = onMap ? fmt::format("Level {} Begin Step {}", row.level, row.step)
                       : fmt::format("Level {} Step {}", row.level, row.step);
    card->scale = Vec2{1};
    card->SetActive(true);
    current = *card;
    return card;
}

void NewHelpController::Hide() {
    // A lesson that is over has nothing left to hide.
    if (!bIsHelp) return;
    const int level = Level();
    constexpr std::array kHandLevels{1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 18, 25};
    const bool handShown = (objHandGuide && objHandGuide->activeSelf()) ||
                           (objUIHandGuide && objUIHandGuide->activeSelf());
    // The step is kept, so the next rest brings the card after it: in level 2, the swap at step 1
    // hides the card and the lights, and the settled board then shows step 2. The tapping hand of
    // a one-cell step is not counted in handShown; those steps end through EndsTutorial below.
    if (handShown && std::ranges::find(kHandLevels, level) != kHandLevels.end()) HideWhenSwap();
    if (EndsTutorial(level, step, HelpEvent::SwapOrBooster)) {
        step = 0;
        SelfDisactive();
    }
}

void NewHelpController::HideOnSwapBack() {
    if (bIsHelp && EndsTutorial(Level(), step, HelpEvent::SwapBack)) {
        step = 0;
        SelfDisactive();
    }
}

// Closes the lesson but leaves `step` to the caller. On the map the board is null, so none is
// touched there.
void NewHelpController::SelfDisactive() {
    Board* board = bIsOnMap      ? nullptr
                   : scriptBoard ? scriptBoard.IfLiving()
                                 : Board::Instance.IfLiving();
    if (board) board->Hint();
    // Has to come before bIsHelp is cleared, so that the banner is asked for once, by the call
    // that really ends a lesson.
    if (board && bIsHelp) board->onBannerWanted.Emit(true);
    bIsHelp = false;
    // A hand or outline still waiting out its delay would otherwise appear after the hiding below.
    StopRoutines();
    Show(current, false);
    Show(UIHelpGroup, false);
    if (HelpShadow* shadow = objShadow_BG.IfLiving()) shadow->object().SetActive(false);
    Show(objGroupHelpTile, false);
    Show(objGroupHelpTileLine, false);
    HideHands();
    if (board) board->EnableMaskItems();
    object().SetActive(false);
}

// ---- What a step shows.

Vec2 NewHelpController::CellPosition(int order, int lower) const {
    Board* board = scriptBoard.get();
    if (!board) return Vec2{0};
    Vec2 local = board->NodeLocalPosition(order);
    // Lowered in the board's own units, where y points up, before going to the world, so the shift
    // follows the board's scale.
    local.y -= lower * Board::NodeSize();
    return board->object().ToWorld() * local;
}

void NewHelpController::progress_HelpGuide(const structDataHelp& record) {
    Board* board = scriptBoard.IfLiving();
    Object* tiles = objGroupHelpTile.IfLiving();
    Object* lines = objGroupHelpTileLine.IfLiving();
    if (!board || !tiles || !lines) return;
    const std::vector<int>& cells = record.arrCellLight;
    const auto lower = [&record](std::size_t index) {
        return index < record.arrCellPosChange.size() ? record.arrCellPosChange[index] : 0;
    };
    // Gathered in a pass of its own, because a cell's neighbour may come later in the list. Moved
    // lights stay out, as they have no outline.
    std::set<int> outlined;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (lower(index) == 0) outlined.insert(cells[index]);
    }

    const int columns = board->Columns();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const int cell = cells[index];
        if (Object* tile = world().Instantiate(prefHelpTile, tiles)) {
            tile->scale = Vec2{1};
            tile->SetWorldPosition(CellPosition(cell, lower(index)));
            listHelpTile.emplace_back(*tile);
        }
        if (lower(index) != 0) continue;
        Object* line = world().Instantiate(prefHelpTileLine, lines);
        if (!line) continue;
        line->scale = Vec2{1};
        line->SetWorldPosition(CellPosition(cell));
        listHelpTileLine.emplace_back(*line);
        // One line around the lit cells together: no side between two of them.
        const auto [i, j] = board->NodeRowColumn(cell);
        // The column checks stop a side from wrapping into another row: on 9 columns, cell 9 minus
        // 1 is 8, the far end of the row above. For the lit cells 14, 5, 6 and 7, cell 5 has 14
        // below and 6 to its right, so it keeps only its top and left sides.
        const std::pair<const char*, bool> sides[]{
            {"Top", i > 0 && outlined.contains(cell - columns)},
            {"Bottom", outlined.contains(cell + columns)},
            {"Left", j > 0 && outlined.contains(cell - 1)},
            {"Right", j + 1 < columns && outlined.contains(cell + 1)},
        };
        for (const auto& [side, shared] : sides) {
            if (Object* edge = line->Find(side)) edge->SetActive(!shared);
        }
    }
    CheckToShowHelpScreen();
    if (!record.arrPosHand.empty()) StartRoutine(ShowHand(record.arrPosHand));
}

void NewHelpController::CheckToShowHelpScreen() {
    if (listHelpTile.empty() && listHelpTileLine.empty()) return;
    if (HelpShadow* shadow = objShadow_BG.IfLiving()) {
        const Affine toShadow = shadow->object().ToWorld().Inverse();
        // Without this the holes of the step before would stay open.
        shadow->holes.clear();
        for (const Handle<Object>& tile : listHelpTile) {
            if (const Object* living = tile.IfLiving()) {
                shadow->holes.push_back(Bounds(
                    toShadow, Rect::Around(living->WorldPosition(), Vec2{Board::NodeSize()})));
            }
        }
        shadow->object().SetActive(true);
    }
    Show(objGroupHelpTile, true);
    StartRoutine(ShowOutlinesSoon());
}

Routine NewHelpController::ShowOutlinesSoon() {
    co_await Seconds{kOutlineDelay};
    Show(objGroupHelpTileLine, true);
}

// The cells are taken by value because the routine goes on after its caller has returned; a
// reference might outlive its vector.
Routine NewHelpController::ShowHand(std::vector<int> cells) {
    co_await Seconds{kHandDelay};
    // Looked up after the wait, since the board may have gone in the meantime.
    Board* board = scriptBoard.IfLiving();
    if (!board) co_return;
    if (cells.size() >= 2) {
        if (Object* hand = objHandGuide.IfLiving()) {
            // Setting the world position and reading back `position` turns each cell into the
            // units of the hand's parent, which MoveTo animates in. The hand is then put back at
            // the start.
            hand->SetWorldPosition(CellPosition(cells[0]));
            const Vec2 from = hand->position;
            hand->SetWorldPosition(CellPosition(cells[1]));
            const Vec2 to = hand->position;
            hand->position = from;
            MoveTo(*hand, to, kSlideSeconds);
        }
    } else if (cells.size() == 1 && cells[0] >= 0 && std::size_t(cells[0]) < board->nodes.size()) {
        Node* node = board->nodes[std::size_t(cells[0])].get();
        if (!node) co_return;
        Remove(objHandScreen);
        // The hand is made under the node, so it is placed in the node's units, over the piece if
        // there is one.
        if (Object* hand = world().Instantiate(prefObjHandScreen, &node->object())) {
            hand->scale = Vec2{1};
            const Item* piece = node->item.IfLiving();
            hand->position = piece ? piece->object().position : Vec2{0};
            objHandScreen = *hand;
        }
    }
}

void NewHelpController::MoveTo(Object& hand, Vec2 target, float duration) {
    using enum Track::Property;
    hand.SetActive(true);
    Animator* animator = hand.Get<Animator>();
    if (!animator) animator = &hand.Add<Animator>();
    const Vec2 from = hand.position;
    const float end = duration + 2;
    // With a duration of 0.5 the hand waits until 0.1, arrives at 0.5, disappears just after 0.8,
    // and the loop starts again at 2.5. The duration must be above 0.1, or the keys would be out
    // of order.
    Clip clip{.tracks = {{"",
                          X,
                          {{0, from.x},
                           {0.1f, from.x, Ease::Linear},
                           {duration, target.x, Ease::Linear},
                           {end, target.x}}},
                         {"",
                          Y,
                          {{0, from.y},
                           {0.1f, from.y, Ease::Linear},
                           {duration, target.y, Ease::Linear},
                           {end, target.y}}},
                         {"Sprite",
                          Active,
                          {{0, 1}, {duration + 0.3f, 1}, {duration + 0.31f, 0}, {end, 0}}}},
              .loops = true};
    // The clip before, to another place, gives way to this one.
    animator->AddState("Moveto", std::move(clip));
    animator->Play("Moveto");
}

void NewHelpController::PointAtButton(std::string_view path) {
    Object* hand = objUIHandGuide.IfLiving();
    Object* button = world().Find(path);
    if (!hand || !button) return;
    // Place finds the button again through this parent, so the hand must hang directly on it.
    hand->SetParent(*button, Object::Keep::LocalPlacement);
    hand->position = Vec2{0};
    hand->SetActive(true);
}

void NewHelpController::HideHands() {
    Show(objHandGuide, false);
    Show(objUIHandGuide, false);
    Remove(objHandScreen);
}

void NewHelpController::reset_ValueGuide() {
    // Stopped first, so that no delayed outline or hand from the old step appears over the new
    // one.
    StopRoutines();
    RemoveAll(listHelpTile);
    RemoveAll(listHelpTileLine);
    if (HelpShadow* shadow = objShadow_BG.IfLiving()) shadow->object().SetActive(false);
    Show(objGroupHelpTile, false);
    Show(objGroupHelpTileLine, false);
    HideHands();
}

void NewHelpController::HideWhenSwap() {
    reset_ValueGuide();
    Show(current, false);
}

// ---- Where the card stands.

void NewHelpController::Place(Object& card, const HelpStep& row) {
    Object* frame = card.parent();
    const Canvas* canvas = frame ? CanvasAbove(*frame) : nullptr;
    if (!frame || !canvas) return;
    const Affine toFrame = frame->ToWorld().Inverse();
    const auto local = [&toFrame](const Rect& world) { return Bounds(toFrame, world); };
    CardRoom room{.screen = local(WorldRect(canvas->object())).Grown(-14),
                  .card = card.size,
                  .arrowRoom = kArrowRoom,
                  .smallest = kSmallestCard};

    if (row.trigger == HelpTrigger::Map) {
        // Over the level-start popup, pointing at the slot, and clear of Play.
        Object* popup = world().Find(World::InstanceName(MapPopups::kLevel));
        const std::string slot = fmt::format("Panel/Boosters/Begin{}", BeginSlotOf(row.level));
        if (Object* button = popup ? popup->Find(slot) : nullptr) {
            room.target = local(WorldRect(*button));
            room.keepClear.push_back(*room.target);
        }
        if (Object* play = popup ? popup->Find("Panel/BtnPlay") : nullptr) {
            room.keepClear.push_back(local(WorldRect(*play)));
        }
    } else if (Board* board = scriptBoard.IfLiving()) {
        if (Object* top = world().Find("CanvasUITop/Top")) {
            room.keepClear.push_back(local(WorldRect(*top)));
        }
        const float cell = Board::NodeSize();
        const auto around = [&](Vec2 center) { return local(Rect::Around(center, Vec2{cell})); };
        for (const Handle<Node>& node : board->nodes) {
            if (!node) continue;
            const Rect area = around(board->object().ToWorld() * node->Position());
            room.avoid = room.avoid ? Union(*room.avoid, area) : area;
        }
        // A hidden hand stays attached to its last button, so it counts only while it is active.
        if (Object* hand = objUIHandGuide.IfLiving();
            hand && hand->activeSelf() && hand->parent()) {
            room.target = local(WorldRect(*hand->parent()));
            Rect pointed = *room.target;
            if (Object* finger = hand->Find("Finger")) {
                pointed = Union(pointed, local(WorldRect(*finger)));
            }
            room.keepClear.push_back(pointed);
        }
        std::optional<Rect> lit;
        for (const Handle<Object>& tile : listHelpTile) {
            if (const Object* living = tile.IfLiving()) {
                const Rect area = around(living->WorldPosition());
                room.keepClear.push_back(area);
                lit = lit ? Union(*lit, area) : area;
            }
        }
        // Lit cells take the target over from a button, and the arrow points at the middle of them
        // all.
        if (lit) room.target = lit;
        // The hand, all the way along its slide.
        std::optional<Rect> reach;
        // Worked out from the cells rather than from the hand, which appears only after its delay.
        for (const int order : row.data.arrPosHand) {
            const Vec2 finger = CellPosition(order);
            const Rect area =
                local({finger + kHandReach.low * cell, finger + kHandReach.high * cell});
            reach = reach ? Union(*reach, area) : area;
        }
        if (reach) room.keepClear.push_back(*reach);
    }

    const CardPlace place = PlaceCard(room);
    card.SetLocalPosition(place.center);
    card.scale = Vec2{place.scale};
    HelpPopup* script = card.Get<HelpPopup>();
    Object* arrow = script ? script->arrow.IfLiving() : nullptr;
    if (!arrow) return;
    arrow->SetActive(false);
    if (!place.arrow) return;
    // Into the card's own units: with the centre at (0, 100), a scale of 0.8 and the arrow leaving
    // from (0, 20), this is (0, -80) / 0.8 = (0, -100). It must precede AimArrow, which starts
    // from this position. The target is read only when place.arrow is set, so PlaceCard may set
    // that only if there is one.
    arrow->position = (place.arrowFrom - place.center) / place.scale;
    script->AimArrow((room.target->Center() - place.center) / place.scale);
}

// ---- On the map.

void NewHelpController::ShowOnMap() {
    const int level = Level();
    const GameData* data = GameData::instance.get();
    // Only for a level not below the active one, and only once: `step` is no longer 0 after the
    // card has been shown.
    if (!object().IsActive() || (data && level < data->GetLevelActive()) || step != 0) return;
    const HelpStep* row = NextHelpStep(level, 0, HelpTrigger::Map);
    if (!row) return;
    // The card goes with the popup that it is about, and closes with it.
    Object* popup = world().Find(World::InstanceName(MapPopups::kLevel));
    Object& parent = popup ? *popup : object();
    if (UILevelPopup* script = popup ? popup->Get<UILevelPopup>() : nullptr)
        script->tutorial = *this;
    Object* card = ShowCard(*row, parent);
    step = row->step;
    object().SetAsLastSibling();
    if (card) Place(*card, *row);
}

}  // namespace sugarvane
