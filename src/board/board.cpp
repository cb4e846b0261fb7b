/*
 * Keeps the play scene's one board and answers questions about its grid, whose size comes from the
 * `LevelLoader`. Nodes lie row by row in one list, so a cell is a row and column or a single
 * order, and positions follow from either. The state and busy counters here are shared with the
 * routines of a turn, which decide through them when the board is still.
 */
#include "board/board.h"

#include "board/board_view.h"
#include "board/booster.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace sugarvane {

void Board::OnCreate() {
    // A board of an earlier visit to the play scene may still hold the place.
    if (Instance.IfLiving() && Instance.get() != this) {
        // The newcomer goes, before it has claimed `Instance` or the audio callback.
        object().Destroy();
        return;
    }
    Instance = *this;
    if (LevelLoader* loader = LevelLoader::instance.IfLiving(); loader && loader->level == 0) {
        loader->LoadLevel(true);
    }
    if (AudioManager* audio = AudioManager::instance.IfLiving()) {
        // The audio manager may outlive the board, so the callback holds a handle and answers
        // false once the board is gone.
        audio->boardIsAutoPlaying = [board = Handle<Board>(*this)] {
            const Board* living = board.IfLiving();
            return living && living->state == GAME_STATE::PRE_WIN_AUTO_PLAYING;
        };
    }
}

void Board::OnDestroy() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) {
        // A refused duplicate is destroyed too, and must not clear the callback of the board in
        // place.
        if (Instance.get() == this) audio->boardIsAutoPlaying = nullptr;
    }
}

int Board::Columns() const {
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->column : 0;
}

int Board::Rows() const {
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->row : 0;
}

int Board::NodeOrder(int i, int j) const {
    return j + i * Columns();
}

Node* Board::GetNode(int row, int column) const {
    // The column is checked by itself because the order alone would hide the error: with 9
    // columns, row 0 and column 9 give order 9, which is row 1, column 0.
    if (row < 0 || column < 0 || row >= Rows() || column >= Columns()) return nullptr;
    const std::size_t order = static_cast<std::size_t>(column + row * Columns());
    return order < nodes.size() ? nodes[order].get() : nullptr;
}

std::pair<int, int> Board::NodeRowColumn(int order) const {
    const int columns = Columns();
    return columns > 0 ? std::pair{order / columns, order % columns} : std::pair{0, 0};
}

Vec2 Board::CalculateFirstNodePosition() const {
    // Centres the grid: 9 columns start at x = -8 * 0.96 * 0.5 = -3.84 and end at 3.84.
    return {-(Columns() - 1) * NodeSize() * 0.5f, (Rows() - 1) * NodeSize() * 0.5f + 0.21f};
}

Vec2 Board::NodeLocalPosition(int i, int j) {
    // Zero means not yet calculated; the 0.21 keeps a real result from being zero. The value is
    // then kept, even if the level's size changes.
    if (firstNodePosition == Vec2{0}) firstNodePosition = CalculateFirstNodePosition();
    return {firstNodePosition.x + j * NodeSize(), firstNodePosition.y - i * NodeSize()};
}

Vec2 Board::NodeLocalPosition(int order) {
    const auto [i, j] = NodeRowColumn(order);
    return NodeLocalPosition(i, j);
}

std::vector<Item*> Board::GetListItems() const {
    std::vector<Item*> items;
    items.reserve(nodes.size());
    // Empty cells stay as null, so that an index in the result is still a node's order.
    for (const Handle<Node>& node : nodes) items.push_back(node ? node->item.IfLiving() : nullptr);
    return items;
}

bool Board::IsAtRest() const {
    return !lockSwap && destroyingItems == 0 && droppingItems == 0 && flyingItems == 0 &&
           matching == 0 && listRuns_ == 0;
}

bool Board::TakesInput() const {
    return state == GAME_STATE::WAITING_USER_SWAP && !lockSwap && moveLeft > 0;
}

bool Board::bIsHelp() const {
    const TutorialGuide* guide = tutorial.IfLiving();
    return guide && guide->IsHelping();
}

Vec2 Board::GetMousePosition() const {
    const Camera* camera = Camera::Main(world());
    const Vec2 pixel = world().input().position();
    return camera ? camera->ScreenToWorld(pixel) : pixel;
}

void Board::BeginListRun() {
    // Runs may overlap. Only the first saves the state; a second would save `DESTROYING_ITEMS`,
    // and the board would never leave it.
    if (listRuns_++ == 0) stateBeforeLists_ = state;
    ++matching;
    state = GAME_STATE::DESTROYING_ITEMS;
}

void Board::EndListRun() {
    --matching;
    if (--listRuns_ == 0) state = stateBeforeLists_;
}

}  // namespace sugarvane
