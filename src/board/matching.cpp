// Lines of three or more, the specials they leave, and the turn that clears them and refills.
#include <algorithm>

#include "board/board.h"
#include "board/board_view.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// A null piece is in no line, so callers may pass the result of `PieceIn` for a neighbour that
// doesn't exist.
bool Contains(const std::vector<Item*>& line, const Item* piece) {
    return piece && std::ranges::find(line, piece) != line.end();
}

const Item* PieceIn(const Node* node) {
    return node ? node->item.IfLiving() : nullptr;
}

// `i` is the row. Each piece must still have its node; `FindMoreMatches` sees to that by leaving
// out pieces without one.
bool LiesInRow(const std::vector<Item*>& line) {
    return std::ranges::all_of(
        line, [&](const Item* piece) { return piece->node->i == line[0]->node->i; });
}

}  // namespace

// Walks outward from this cell along one axis until the edge, another colour or a piece that can't
// match. `countedNodes` is also the record of visited cells: without it, two neighbours would call
// each other forever. The start piece comes first in the list, then those to the left or above,
// then the rest.
void Node::FindMoreMatches(int color, std::vector<std::pair<int, Item*>>& countedNodes,
                           FIND_DIRECTION direction) const {
    Item* piece = item.IfLiving();
    if (!piece || piece->destroying || piece->color != color || !piece->Matchable() ||
        !piece->node) {
        return;
    }
    const int order = OrderOnBoard();
    if (std::ranges::any_of(countedNodes,
                            [order](const auto& entry) { return entry.first == order; })) {
        return;
    }
    countedNodes.emplace_back(order, piece);
    if (direction == FIND_DIRECTION::ROW) {
        if (const Node* left = LeftNeighbor())
            left->FindMoreMatches(color, countedNodes, direction);
        if (const Node* right = RightNeighbor())
            right->FindMoreMatches(color, countedNodes, direction);
    } else if (direction == FIND_DIRECTION::COLUMN) {
        if (const Node* top = TopNeighbor()) top->FindMoreMatches(color, countedNodes, direction);
        if (const Node* bottom = BottomNeighbor()) {
            bottom->FindMoreMatches(color, countedNodes, direction);
        }
    }
}

// With `NONE` a long enough row wins over the column. For a piece with 2 in its row and 4 in its
// column, and `matches` 3, the row is dropped and the four are returned.
std::vector<Item*> Node::FindMatches(FIND_DIRECTION direction, int matches) const {
    const Item* piece = item.IfLiving();
    if (!piece || !piece->Matchable()) return {};
    std::vector<std::pair<int, Item*>> counted;
    const auto tooShort = [&] { return static_cast<int>(counted.size()) < matches; };
    if (direction != FIND_DIRECTION::COLUMN) {
        FindMoreMatches(piece->color, counted, FIND_DIRECTION::ROW);
        // The short row must be emptied here, or the start piece would count as visited and the
        // column walk would end at once.
        if (tooShort()) counted.clear();
    }
    if (direction != FIND_DIRECTION::ROW) {
        // When the row was kept, the column walk stops at once on the start piece.
        FindMoreMatches(piece->color, counted, FIND_DIRECTION::COLUMN);
        if (tooShort()) counted.clear();
    }
    std::vector<Item*> line;
    line.reserve(counted.size());
    for (const auto& [order, member] : counted) line.push_back(member);
    return line;
}

// Gives one list per matched cell, not per line: a lone row of three yields three lists of the
// same three pieces. `DestroyMatches` relies on this when it reads the number of lists as the
// number of matched pieces.
std::vector<std::vector<Item*>> Board::GetMatches(FIND_DIRECTION direction, int matches) const {
    std::vector<std::vector<Item*>> lists;
    for (const Handle<Node>& node : nodes) {
        std::vector<Item*> line = node->FindMatches(direction, matches);
        if (static_cast<int>(line.size()) >= matches) lists.push_back(std::move(line));
    }
    return lists;
}

void Board::FindMatches() {
    StartRoutine(DestroyMatches());
}

// Expects row lines. A row piece that also has a column of three or more through it is a crossing,
// and becomes an X or a bomb breaker. An L, whose corner ends both arms, gives a bomb. Pieces with
// `next` already set are skipped, as the same row comes up once per piece.
void Board::SetBombBreakerOrXBreakerCombine(const std::vector<std::vector<Item*>>& lists) {
    const int bottomRow = Rows() - 1;
    for (const std::vector<Item*>& rowLine : lists) {
        for (Item* piece : rowLine) {
            const Node* cell = piece->node.get();
            if (!cell) continue;
            const std::vector<Item*> column = cell->FindMatches(FIND_DIRECTION::COLUMN, 3);
            if (column.size() < 3 || piece->next != ITEM_TYPE::NONE) continue;
            bool crossing = false;
            // A crossing in the top or bottom row never makes an X breaker; it falls through to
            // the bomb.
            if (cell->i != 0 && cell->i != bottomRow) {
                const Node* above = cell->TopNeighbor();
                const Node* below = cell->BottomNeighbor();
                const bool inside =
                    Contains(column, PieceIn(above)) && Contains(column, PieceIn(below));
                const bool sides = Contains(rowLine, PieceIn(cell->LeftNeighbor())) &&
                                   Contains(rowLine, PieceIn(cell->RightNeighbor()));
                const bool twoAbove =
                    Contains(column, PieceIn(above)) &&
                    Contains(column, PieceIn(above ? above->TopNeighbor() : nullptr));
                const bool twoBelow =
                    Contains(column, PieceIn(below)) &&
                    Contains(column, PieceIn(below ? below->BottomNeighbor() : nullptr));
                // Either the column runs through the crossing on both sides, as in a plus or a T
                // lying on its side, or the row does and the column reaches two cells up or down,
                // as in an upright T.
                crossing = inside || (twoAbove && sides) || (twoBelow && sides);
            }
            if (crossing) {
                piece->next = GetXBreaker(piece->type);
                // An X breaker ends the search for this call, while after a bomb the other
                // crossings are still looked at.
                return;
            }
            piece->next = GetBombBreaker(piece->type);
        }
    }
}

// Turns one piece of a line of four into a breaker. The line comes back once per piece, and the
// check on `next` keeps the later lists from adding a second special.
void Board::SetColRowBreakerCombine(const std::vector<Item*>& combine) {
    if (std::ranges::any_of(combine,
                            [](const Item* piece) { return piece->next != ITEM_TYPE::NONE; })) {
        return;
    }
    Item* chosen = nullptr;
    for (Item* piece : combine) {
        const int order = piece->node->OrderOnBoard();
        // A marked cell decides where the breaker appears. If mark 2 is 14 and the line covers
        // cells 12 to 15, the piece on 14 is chosen and that mark becomes -1, so no other line can
        // use it.
        if (order == m_iMark1PosColRowBreak) {
            m_iMark1PosColRowBreak = -1;
            chosen = piece;
            break;
        }
        if (order == m_iMark2PosColRowBreak) {
            m_iMark2PosColRowBreak = -1;
            chosen = piece;
            break;
        }
    }
    // With no mark in the line, as may happen in a cascade, the piece with the lowest cell order
    // is taken.
    if (!chosen) {
        chosen = *std::ranges::min_element(
            combine, {}, [](const Item* piece) { return piece->node->OrderOnBoard(); });
    }
    // The breaker works across the line that made it: a row leaves a column breaker, a column a
    // row breaker.
    chosen->next =
        LiesInRow(combine) ? GetColumnBreaker(chosen->type) : GetRowBreaker(chosen->type);
}

void Board::SetRainbowCombine(const std::vector<Item*>& combine) {
    if (std::ranges::any_of(combine,
                            [](const Item* piece) { return piece->next != ITEM_TYPE::NONE; })) {
        return;
    }
    if (LiesInRow(combine)) {
        // Index 2 exists because the caller passes only lines of five or more. In a list begun at
        // the row's left end it is the third piece from the left, the middle of five.
        combine[2]->next = ITEM_TYPE::COOKIE_RAINBOW;
        return;
    }
    Item* top =
        *std::ranges::min_element(combine, {}, [](const Item* piece) { return piece->node->i; });
    top->next = ITEM_TYPE::COOKIE_RAINBOW;
}

// Takes a pointer to the member, so each poll reads the counter's current value. Even a counter
// already at zero costs the wait for the end of the frame.
Routine Board::WaitUntilZero(int Board::*counter) {
    while (this->*counter > 0) co_await Seconds{0.1f};
    co_await EndOfFrame{};
}

// Runs one turn: mark the specials, destroy, drop, and repeat until nothing matches and no
// collectible is collected. `matching` counts the routines running at once.
Routine Board::DestroyMatches() {
    ++matching;
    for (;;) {
        const std::vector<std::vector<Item*>> lists = GetMatches(FIND_DIRECTION::NONE, 3);
        const std::size_t count = lists.size();
        for (const std::vector<Item*>& combine : lists) {
            const std::size_t size = combine.size();
            // A line of four earlier in the round may have used up a mark.
            const bool noMarks = m_iMark1PosColRowBreak == -1 && m_iMark2PosColRowBreak == -1;
            // `count` is the number of matched pieces. An L of 3 and 3 shares its corner, so it
            // gives 5 lists of size 3 and goes to the crossing search. A straight five also gives
            // 5 lists, but of size 5, and goes on to the rainbow. Two separate threes give 6; the
            // search then finds no crossing and sets nothing.
            if (((size == 3 || size == 4) && (count == 5 || count == 6)) ||
                (size == 3 && count > 3 && noMarks)) {
                SetBombBreakerOrXBreakerCombine(GetMatches(FIND_DIRECTION::ROW, 3));
            } else if (size == 4) {
                SetColRowBreakerCombine(combine);
            } else if (size > 4) {
                SetRainbowCombine(combine);
            }
            // The specials are chosen before this, because `FindMoreMatches` skips pieces that are
            // being destroyed.
            for (Item* piece : combine) piece->Destroy(false);
        }
        co_await WaitUntilZero(&Board::destroyingItems);
        Drop();
        co_await WaitUntilZero(&Board::droppingItems);
        // Collectibles are tried only when no line is left. If one is collected, the loop goes
        // round again with no lists, so that `Drop` runs once more.
        if (GetMatches(FIND_DIRECTION::NONE, 3).empty() && !CollectCollectible()) break;
        ++dropTime;
    }
    co_await WaitUntilZero(&Board::flyingItems);

    // Only the last routine of the turn to finish looks at how the turn ended.
    if (matching > 1) {
        --matching;
        co_return;
    }
    if (state == GAME_STATE::WAITING_USER_SWAP) {
        // A win with moves left goes on to the automatic play; a win on the last move takes the
        // outer branch and opens the win popup directly.
        if (moveLeft > 0 && IsLevelCompleted()) {
            StartRoutine(PreWinAutoPlay());
        } else if (moveLeft > 0) {
            // The lines that the gingerbread makes are cleared within this turn, so that it alone
            // ends the turn and gives the input back.
            if (MoveGingerbread()) {
                co_await Seconds{Configure::instance->swapTime};
                co_await Seconds{0.2f};
                // The inner run raises `matching` to 2, so it returns before judging the turn.
                // This routine then goes on with the count back at 1.
                co_await StartRoutine(DestroyMatches());
            }
            if (GenerateGingerbread()) {
                co_await Seconds{0.2f};
                co_await StartRoutine(DestroyMatches());
            }
            // What the gingerbread cleared may have met the last target.
            if (IsLevelCompleted()) {
                StartRoutine(PreWinAutoPlay());
            } else if (bIsHelp()) {
                tutorial->ShowOnGamePlay();
            } else {
                StartRoutine(CheckNoMatch());
            }
        } else {
            AudioManager* audio = AudioManager::instance.IfLiving();
            const bool completed = IsLevelCompleted();
            // Leaving `WAITING_USER_SWAP` also keeps the praise below from showing over the win or
            // lose popup.
            state = GAME_STATE::OPENING_POPUP;
            if (completed) {
                StartRoutine(ShowWinPopup(0.6f));
                SaveLevelInfo(false);
                if (audio) audio->PopupWinAudio();
            } else {
                OpenLosePopup();
                if (audio) audio->PopupLoseAudio();
            }
        }
    }
    --matching;
    // `dropTime` has grown by one for each further round of the cascade.
    if (dropTime >= Configure::instance->encouragingPopup &&
        state == GAME_STATE::WAITING_USER_SWAP && !showingInspiringPopup) {
        ShowInspiringPopup();
    }
    // A turn that begins during this wait raises `matching`, so the lock stays on and is left to
    // that turn's own end.
    co_await Seconds{0.2f};
    // Input comes back only once the whole turn is over.
    if (matching == 0 && listRuns_ == 0) lockSwap = false;
}

}  // namespace sugarvane
