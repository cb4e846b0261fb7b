/*
 * Turns the text and waiting of board commands into work on the live board, and checks the game's
 * rules while frames pass. Callers get the board from one lookup that refuses an unbuilt one, then
 * read it, drag on it or wait for it. A living referee hooks into the session, so a broken rule
 * surfaces as an exception out of whatever is playing frames, the settling loop included.
 */
#include "drive/board_play.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "board/item.h"
#include "board/node.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "drive/session.h"
#include "engine/base/parse_number.h"
#include "engine/base/strings.h"
#include "engine/draw/camera.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using Json = nlohmann::ordered_json;

// A board without nodes counts as none: the object can be alive before its cells are filled in.
Board* BuiltBoard() {
    Board* board = Board::Instance.IfLiving();
    return board && !board->nodes.empty() ? board : nullptr;
}

}  // namespace

Board& BoardInPlay() {
    Board* board = BuiltBoard();
    if (!board) throw CommandFailed("there is no board in play");
    return *board;
}

std::optional<int> ParseCell(const Board& board, std::string_view words) {
    const std::size_t comma = words.find(',');
    std::optional<int> order;
    if (comma == std::string_view::npos) {
        order = ParseNumber<int>(Trim(words));
    } else {
        const std::optional<int> row = ParseNumber<int>(Trim(words.substr(0, comma)));
        const std::optional<int> column = ParseNumber<int>(Trim(words.substr(comma + 1)));
        // The column needs a check of its own, since a wrong one could still give a valid order.
        // With 9 columns, "2,3" is 2 * 9 + 3 = 21, but "0,9" would come out as 9, the first cell
        // of the next row.
        if (row && column && *column >= 0 && *column < board.Columns()) {
            order = board.NodeOrder(*row, *column);
        }
    }
    // Catches plain orders off the board and bad rows alike: with 9 columns, row -1 and column 8
    // give -1. Words that did not parse end here too.
    if (!order || *order < 0 || *order >= board.Rows() * board.Columns()) return std::nullopt;
    return order;
}

void DragCells(const Session& session, const Board& board, int from, int to) {
    session.Drag(CellPixel(board, from), CellPixel(board, to));
}

Json DescribeBoard(const Board& board) {
    Json items = Json::array(), waffles = Json::array(), cages = Json::array();
    // Every node adds one entry to each of the three arrays, even when it is gone or empty, so
    // that an index means the same cell in all of them.
    for (const Handle<Node>& handle : board.nodes) {
        const Node* node = handle.get();
        const Item* piece = node ? node->item.IfLiving() : nullptr;
        const Waffle* waffle = node ? node->waffle.IfLiving() : nullptr;
        const Cage* cage = node ? node->cage.IfLiving() : nullptr;
        items.push_back(piece ? ToInt(piece->type) : 0);
        waffles.push_back(waffle ? static_cast<int>(waffle->type) : 0);
        cages.push_back(cage ? static_cast<int>(cage->type) : 0);
    }
    Json targets = Json::array();
    for (int slot = 1; slot <= 4; ++slot) targets.push_back(board.TargetLeft(slot));
    // A default `Json` is null, which stands for a level still being played.
    const Json result = board.result == LevelResult::Won    ? Json("won")
                        : board.result == LevelResult::Lost ? Json("lost")
                                                            : Json();
    return {{"level", board.LevelName}, {"columns", board.Columns()},
            {"rows", board.Rows()},     {"state", static_cast<int>(board.state)},
            {"score", board.score},     {"moveLeft", board.moveLeft},
            {"targetsLeft", targets},   {"items", items},
            {"waffles", waffles},       {"cages", cages},
            {"result", result}};
}

bool HasResult(const Board& board) {
    return board.result != LevelResult::None || board.world().Find("WinPopup(Clone)") ||
           board.world().Find("LosePopup(Clone)");
}

Referee::Referee(Session& session) : session_(session) {
    // The hook keeps a bare `this`, so the referee must stay where it is and clear the hook when
    // it ends. There is one hook per session: a second referee would take the first one's place.
    session_.afterFrame = [this] { Look(); };
}

Referee::~Referee() {
    session_.afterFrame = nullptr;
}

namespace {

/// Coins, stars and boosters never go below none.
std::optional<std::string> NegativeStock() {
    const GameData* data = GameData::instance.IfLiving();
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    // Before the game data and the player exist there is nothing to check, which is no failure.
    if (!data || !model || !model->pMe) return std::nullopt;
    if (const int coins = data->GetPlayerCoin(); coins < 0) {
        return fmt::format("the player has {} coins", coins);
    }
    if (const int stars = model->pMe->iStar; stars < 0) {
        return fmt::format("the player has {} stars", stars);
    }
    for (const auto& [name, count] : kBoosterCountFields) {
        if (const int held = data->Get(count); held < 0) {
            return fmt::format("the player has {} {}", held, name);
        }
    }
    return std::nullopt;
}

}  // namespace

void Referee::Look() {
    // The stock is checked first and without a board, so it is watched on the map as well.
    if (std::optional<std::string> problem = NegativeStock()) throw CommandFailed(*problem);
    const Board* board = BuiltBoard();
    if (!board) return;
    std::optional<std::string> problem = CheckBoard(*board);
    // The watch sees only boards that passed the check of the single frame. It is a member, so the
    // same watch serves every look.
    if (!problem) problem = watch_.Look(*board, board->world().now());
    if (problem) throw CommandFailed(fmt::format("level {}: {}", board->LevelName, *problem));
}

void Settle(const Session& session, double patience) {
    // A handle, not a reference: the frames played below may leave the scene and destroy the
    // board, so it is looked up again on each pass.
    const Handle<Board> board = BoardInPlay();
    const World& world = session.world();
    const double deadline = world.now() + patience;
    for (;;) {
        const Board* living = board.IfLiving();
        if (!living) throw CommandFailed("the play scene was left");
        // Tested before the deadline, so a board already at rest costs no frame, and one that
        // settles on the last frame still passes.
        if ((living->TakesInput() && living->IsAtRest()) || HasResult(*living)) return;
        if (world.HasReached(deadline) || world.quitRequested()) {
            throw CommandFailed(fmt::format(
                "the board did not settle within {} s (state {}, destroying {}, dropping {}, "
                "flying {}, matching {}, input {})",
                patience, static_cast<int>(living->state), living->destroyingItems,
                living->droppingItems, living->flyingItems, living->matching,
                living->lockSwap ? "locked" : "unlocked"));
        }
        session.PlayFrames(1);
    }
}

}  // namespace sugarvane
