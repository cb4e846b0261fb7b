/*
 * Judges swaps on a copy of the board, so nothing here moves a piece. LegalSwaps tries
 * neighbouring pairs on a Grid, and Choose passes the ones it keeps to Weigh. Weigh swaps the
 * pieces in a second Grid, gathers the cells hit by lines or by a special pair, and lets Spread
 * follow the chain of blasts. CountTaken then turns hit cells into target counts, and TargetsTaken
 * keeps only what the open slots still need. The pieces stay where the swap left them throughout:
 * falls and refills are not played out.
 */
#include "board/bot.h"

#include <algorithm>
#include <map>

#include "board/board.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "engine/base/random.h"

namespace sugarvane {
namespace {

/// What the bot sees of a cell.
struct Cell {
    // NONE stands for a cell with no node or no living piece. Run and the counting of pieces both
    // skip it, so the colour 0 beside it is not read as a real colour there.
    ITEM_TYPE type = ITEM_TYPE::NONE;
    int color = 0;
    bool caged = false;
    bool waffle = false;
};

/// The board as a grid of kinds, on which a swap can be tried without touching the board.
class Grid {
public:
    // Cells are placed by the node's own row and column, not by its index in the list. A missing
    // node, or one outside the grid, leaves its cell at the defaults, while a node without a piece
    // still records its cage and waffle.
    explicit Grid(const Board& board) : rows_(board.Rows()), columns_(board.Columns()) {
        cells_.resize(static_cast<std::size_t>(rows_ * columns_));
        for (const Handle<Node>& handle : board.nodes) {
            const Node* node = handle.get();
            if (!node || !Inside(node->i, node->j)) continue;
            Cell& cell = At(node->i, node->j);
            if (const Item* piece = node->item.IfLiving()) {
                cell.type = piece->type;
                cell.color = piece->color;
            }
            cell.caged = node->cage.IfLiving() != nullptr;
            cell.waffle = node->waffle.IfLiving() != nullptr;
        }
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int size() const { return rows_ * columns_; }
    bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < rows_ && j < columns_; }
    // Orders run row by row. With 9 columns, row 2 and column 3 give 2 * 9 + 3 = 21, and Row and
    // Column take it back apart as 21 / 9 = 2 and 21 % 9 = 3. Callers check Inside first, because
    // column -1 would otherwise land on the end of the row above.
    int Order(int i, int j) const { return i * columns_ + j; }
    int Row(int order) const { return order / columns_; }
    int Column(int order) const { return order % columns_; }
    Cell& At(int i, int j) { return cells_[static_cast<std::size_t>(Order(i, j))]; }
    const Cell& At(int i, int j) const { return cells_[static_cast<std::size_t>(Order(i, j))]; }
    Cell& operator[](int order) { return cells_[static_cast<std::size_t>(order)]; }
    const Cell& operator[](int order) const { return cells_[static_cast<std::size_t>(order)]; }

    /// Swaps the pieces; cages and waffles stay with their cells.
    void SwapPieces(int one, int other) {
        // Swapping the same two cells again restores the grid, which LegalSwaps relies on to reuse
        // one Grid for all its pairs.
        std::swap((*this)[one].type, (*this)[other].type);
        std::swap((*this)[one].color, (*this)[other].color);
    }

    /// The cells of the line of one colour through the cell along (di, dj), itself included;
    /// empty for a piece that makes no lines.
    std::vector<int> Run(int order, int di, int dj) const {
        // The direction is a unit step: (0, 1) gives the row and (1, 0) the column. The result
        // holds the cell itself first, then the cells behind it, then those ahead, so it is not
        // sorted. For a cell at column 4 with its colour at columns 3, 5 and 6, the columns come
        // out as 4, 3, 5, 6.
        const int i = Row(order), j = Column(order);
        const Cell& start = At(i, j);
        if (!IsMatchableKind(start.type) || start.type == ITEM_TYPE::NONE) return {};
        const auto same = [&](int row, int column) {
            if (!Inside(row, column)) return false;
            const Cell& cell = At(row, column);
            return cell.type != ITEM_TYPE::NONE && IsMatchableKind(cell.type) &&
                   cell.color == start.color;
        };
        std::vector<int> run{order};
        for (int step = 1; same(i - di * step, j - dj * step); ++step) {
            run.push_back(Order(i - di * step, j - dj * step));
        }
        for (int step = 1; same(i + di * step, j + dj * step); ++step) {
            run.push_back(Order(i + di * step, j + dj * step));
        }
        return run;
    }

    /// Whether the piece stands in a line of three, as the board's own test has it.
    bool InLine(int order) const {
        return Run(order, 0, 1).size() >= 3 || Run(order, 1, 0).size() >= 3;
    }

private:
    int rows_, columns_;
    std::vector<Cell> cells_;
};

/// Where a special's blast reaches, as the board destroys it.
enum class Blast { Column, Row, Bomb, Cross, BigColumn, BigRow, Plus, PlusCross, BombCross };

// Appends to `area` without looking for duplicates, since Spread drops a cell that was already
// hit. `add` discards positions off the grid, so the shapes below need no edge checks of their
// own.
void AddBlast(const Grid& grid, int order, Blast blast, std::vector<int>& area) {
    const int i = grid.Row(order), j = grid.Column(order);
    const auto add = [&](int row, int column) {
        if (grid.Inside(row, column)) area.push_back(grid.Order(row, column));
    };
    const auto column = [&](int which) {
        for (int row = 0; row < grid.rows(); ++row) add(row, which);
    };
    const auto row = [&](int which) {
        for (int k = 0; k < grid.columns(); ++k) add(which, k);
    };
    const auto bomb = [&] {
        for (int di = -1; di <= 1; ++di) {
            for (int dj = -1; dj <= 1; ++dj) add(i + di, j + dj);
        }
    };
    // Both diagonals through the cell, found row by row. From row 4, column 4, row 2 gives columns
    // 2 and 6. The cell's own row is left out of the loop because both diagonals would add the
    // centre there.
    const auto cross = [&] {
        add(i, j);
        for (int other = 0; other < grid.rows(); ++other) {
            if (other == i) continue;
            add(other, j + (other - i));
            add(other, j - (other - i));
        }
    };
    const bool lines = blast == Blast::Plus || blast == Blast::PlusCross;
    if (blast == Blast::Column || lines) column(j);
    if (blast == Blast::Row || lines) row(i);
    if (blast == Blast::Bomb || blast == Blast::BombCross) bomb();
    if (blast == Blast::Cross || blast == Blast::PlusCross || blast == Blast::BombCross) cross();
    // The big blasts cover three neighbouring lines. At column 0 the side -1 adds nothing, so a
    // big column there takes two columns.
    for (const int side : {-1, 0, 1}) {
        if (blast == Blast::BigColumn) column(j + side);
        if (blast == Blast::BigRow) row(i + side);
    }
}

// The blast a breaker makes when something else sets it off. A kind without one here yields
// nothing, so Spread can count it as a special but gains no further cells from it.
std::optional<Blast> OwnBlast(ITEM_TYPE type) {
    if (IsColumnBreaker(type)) return Blast::Column;
    if (IsRowBreaker(type)) return Blast::Row;
    if (IsBombBreaker(type)) return Blast::Bomb;
    if (IsXBreaker(type)) return Blast::Cross;
    return std::nullopt;
}

/// What a swap takes from the board and leaves on it.
struct Outcome {
    // Must be sized to the grid before Spread runs, as Weigh does; Spread indexes it without
    // growing it.
    std::vector<bool> hit;                              ///< By cell: destroyed, or its cage broken.
    std::map<std::pair<TARGET_TYPE, int>, int> counts;  ///< What it counts for, by kind and colour.
    // A score, not a plain number of pieces: 1 for a special set off by a blast, 1 to 3 for one
    // made by a line, and 4 to 6 for a swapped pair.
    int specials = 0;
    int line = 0;
};

// Kinds whose colour does not matter go under colour 0, the same key that TargetsTaken looks up
// for them.
void Count(Outcome& outcome, TARGET_TYPE type, int color = 0) {
    ++outcome.counts[{type, color}];
}

/// The kind of target that a special of this kind counts for, when it is destroyed.
std::optional<TARGET_TYPE> SpecialTarget(ITEM_TYPE type) {
    if (IsColRowBreaker(type)) return TARGET_TYPE::COLUMN_ROW_BREAKER;
    if (IsBombBreaker(type)) return TARGET_TYPE::BOMB_BREAKER;
    if (IsXBreaker(type)) return TARGET_TYPE::X_BREAKER;
    if (IsRainbowKind(type)) return TARGET_TYPE::RAINBOW;
    return std::nullopt;
}

/// Hits every cell of `area`, and whatever the breakers among them set off in turn. The pieces
/// marked `fired` have exploded already, in their own way.
void Spread(const Grid& grid, std::vector<int> area, std::vector<bool>& fired, Outcome& outcome) {
    // The area serves as a stack of cells still to visit, and blasts push more onto it. The loop
    // ends because a cell gets past the `hit` test only once, even when two breakers lie in each
    // other's reach.
    while (!area.empty()) {
        const int order = area.back();
        area.pop_back();
        if (outcome.hit[static_cast<std::size_t>(order)]) continue;
        outcome.hit[static_cast<std::size_t>(order)] = true;
        const Cell& cell = grid[order];
        // A cage takes the hit for its piece, so a caged breaker does not go off. A fired piece is
        // marked hit but neither scores again nor sends out its single blast.
        if (cell.caged || fired[static_cast<std::size_t>(order)]) continue;
        if (IsSpecialKind(cell.type)) {
            fired[static_cast<std::size_t>(order)] = true;
            ++outcome.specials;
        }
        if (const std::optional<Blast> blast = OwnBlast(cell.type)) {
            AddBlast(grid, order, *blast, area);
        }
    }
}

/// A line of four or five, or two lines crossing, leaves a special in one of their cells.
void CountMade(const Grid& grid, int order, const std::vector<int>& row,
               const std::vector<int>& column, Outcome& outcome) {
    const auto contains = [](const std::vector<int>& line, int cell) {
        return std::ranges::find(line, cell) != line.end();
    };
    // Crossing lines are tested before length, so a row of five crossed by a column of three
    // counts as a crossing and not as a rainbow. Both lines must arrive with runs shorter than
    // three already emptied, which Weigh does.
    if (row.size() >= 3 && column.size() >= 3) {
        const int i = grid.Row(order), j = grid.Column(order);
        const auto inColumn = [&](int di) {
            return grid.Inside(i + di, j) && contains(column, grid.Order(i + di, j));
        };
        const auto inRow = [&](int dj) {
            return grid.Inside(i, j + dj) && contains(row, grid.Order(i, j + dj));
        };
        const bool sides = inRow(-1) && inRow(1);
        // A crossing makes an X breaker when the column passes through the cell, or when it runs
        // two cells up or down from the middle of the row; other shapes make a bomb. At row 3,
        // column 4, a row over columns 3 to 5 with a column over rows 3 to 5 is a T and makes an X
        // breaker. With the row over columns 4 to 6 it is an L and makes a bomb. In the top and
        // bottom rows the result is a bomb whatever the shape.
        const bool crossing =
            i != 0 && i != grid.rows() - 1 &&
            ((inColumn(-1) && inColumn(1)) || (inColumn(-1) && inColumn(-2) && sides) ||
             (inColumn(1) && inColumn(2) && sides));
        Count(outcome, crossing ? TARGET_TYPE::X_BREAKER : TARGET_TYPE::BOMB_BREAKER);
        outcome.specials += 2;
        return;
    }
    const std::size_t longest = std::max(row.size(), column.size());
    if (longest >= 5) {
        Count(outcome, TARGET_TYPE::RAINBOW);
        outcome.specials += 3;
    } else if (longest == 4) {
        Count(outcome, TARGET_TYPE::COLUMN_ROW_BREAKER);
        outcome.specials += 1;
    }
}

/// The pair's own blast, after the swap: `moved` is the pressed piece, now in `to`.
void FirePair(const Grid& grid, int to, int from, Outcome& outcome) {
    // Both pieces start as fired, so Spread takes their cells without adding their single blasts
    // to the combined one. Their worth comes from the flat bonus in the branches instead, on top
    // of 1 for each other special that the blast sets off.
    std::vector<bool> fired(static_cast<std::size_t>(grid.size()));
    fired[static_cast<std::size_t>(to)] = fired[static_cast<std::size_t>(from)] = true;
    const Cell& moved = grid[to];
    const Cell& other = grid[from];
    std::vector<int> area{to, from};
    const auto both = [&](auto test) { return test(moved.type) && test(other.type); };
    const auto either = [&](auto first, auto second) {
        return (first(moved.type) && second(other.type)) ||
               (first(other.type) && second(moved.type));
    };

    if (both(IsRainbowKind)) {
        for (int order = 0; order < grid.size(); ++order) area.push_back(order);
        outcome.specials += 6;
    } else if (IsRainbowKind(moved.type) || IsRainbowKind(other.type)) {
        // With a cookie as partner, the cells of its colour are taken whatever piece they hold.
        // With a breaker, only cookies of its colour are taken, and each also gets the partner's
        // blast. The board fires such pieces one after another with falls between; here their
        // blasts are all laid over the same still grid.
        const Cell& partner = IsRainbowKind(moved.type) ? other : moved;
        const bool breaker = IsBreaker(partner.type);
        for (int order = 0; order < grid.size(); ++order) {
            const Cell& cell = grid[order];
            if (cell.color != partner.color) continue;
            if (breaker && !IsCookieKind(cell.type)) continue;
            area.push_back(order);
            if (breaker) AddBlast(grid, order, *OwnBlast(partner.type), area);
        }
        outcome.specials += breaker ? 5 : 4;
    } else {
        // The big blast is centred on the line breaker, whichever of the two cells it ended up in,
        // and its direction follows that breaker's kind. The other mixed pairs are centred on
        // `to`, and two bombs or two X breakers each keep a blast of their own.
        const int line = IsColRowBreaker(moved.type) ? to : from;
        if (both(IsColRowBreaker)) {
            AddBlast(grid, to, Blast::Plus, area);
        } else if (both(IsBombBreaker)) {
            AddBlast(grid, to, Blast::Bomb, area);
            AddBlast(grid, from, Blast::Bomb, area);
        } else if (both(IsXBreaker)) {
            AddBlast(grid, to, Blast::Cross, area);
            AddBlast(grid, from, Blast::Cross, area);
        } else if (either(IsColRowBreaker, IsBombBreaker)) {
            AddBlast(grid, line, IsRowBreaker(grid[line].type) ? Blast::BigRow : Blast::BigColumn,
                     area);
        } else if (either(IsColRowBreaker, IsXBreaker)) {
            AddBlast(grid, to, Blast::PlusCross, area);
        } else if (either(IsBombBreaker, IsXBreaker)) {
            AddBlast(grid, to, Blast::BombCross, area);
        }
        outcome.specials += 4;
    }
    Spread(grid, std::move(area), fired, outcome);
}

/// What the destroyed pieces count for: themselves, the waffles under them, the cages that held
/// them, the blockers beside them, and the collectibles that fall toward an exit.
void CountTaken(const Grid& grid, const Grid& before, Outcome& outcome) {
    // Blockers are marked first and counted in a second pass, so a marshmallow between two
    // destroyed cookies, or hit by a blast and a neighbour at once, counts once.
    std::vector<bool> blockerHit(static_cast<std::size_t>(grid.size()));
    const auto hit = [&](int order) { return outcome.hit[static_cast<std::size_t>(order)]; };
    for (int order = 0; order < grid.size(); ++order) {
        if (!hit(order)) continue;
        const Cell& cell = grid[order];
        // Only the cage goes. The piece inside stays, so it counts for nothing, frees no waffle
        // and breaks nothing beside it.
        if (cell.caged) {
            Count(outcome, TARGET_TYPE::CAGE);
            continue;
        }
        if (cell.type == ITEM_TYPE::NONE || IsCollectibleKind(cell.type)) continue;
        if (IsCookieKind(cell.type)) Count(outcome, TARGET_TYPE::COOKIE, cell.color);
        if (IsGingerbreadKind(cell.type)) Count(outcome, TARGET_TYPE::GINGERBREAD);
        if (IsMarshmallowKind(cell.type) || IsChocolateKind(cell.type) ||
            IsRockCandyKind(cell.type)) {
            blockerHit[static_cast<std::size_t>(order)] = true;
        }
        if (const std::optional<TARGET_TYPE> target = SpecialTarget(cell.type)) {
            Count(outcome, *target);
        }
        if (cell.waffle && (IsCookieKind(cell.type) || IsSpecialKind(cell.type))) {
            Count(outcome, TARGET_TYPE::WAFFLE);
        }
        // A destroyed cookie or special breaks the blockers beside it.
        if (!IsCookieKind(cell.type) && !IsSpecialKind(cell.type)) continue;
        const int i = grid.Row(order), j = grid.Column(order);
        for (const auto& [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (!grid.Inside(i + di, j + dj)) continue;
            const int side = grid.Order(i + di, j + dj);
            const Cell& beside = grid[side];
            // Marshmallow and chocolate break beside any colour, but rock candy only beside a
            // destroyed piece of its own colour. A caged blocker is not broken from the side.
            const bool breaks = IsMarshmallowKind(beside.type) || IsChocolateKind(beside.type) ||
                                (IsRockCandyKind(beside.type) && beside.color == cell.color);
            if (breaks && !beside.caged) blockerHit[static_cast<std::size_t>(side)] = true;
        }
    }
    for (int order = 0; order < grid.size(); ++order) {
        if (!blockerHit[static_cast<std::size_t>(order)]) continue;
        const ITEM_TYPE type = grid[order].type;
        Count(outcome, IsMarshmallowKind(type) ? TARGET_TYPE::MARSHMALLOW
                       : IsChocolateKind(type) ? TARGET_TYPE::CHOCOLATE
                                               : TARGET_TYPE::ROCK_CANDY);
    }

    for (int order = 0; order < grid.size(); ++order) {
        const Cell& cell = grid[order];
        if (!IsCollectibleKind(cell.type)) continue;
        const int i = grid.Row(order), j = grid.Column(order);
        // A collectible comes nearer if the swap itself moved it down a row, which `before` shows
        // by having the same kind one cell higher. Otherwise a hit cell further down its column
        // will do, unless a cage or a collectible there keeps its place. It counts once however
        // many cells below it go: at row 2, hits at rows 4 and 5 still give 1.
        bool nearer =
            before[order].type != cell.type && i > 0 && before.At(i - 1, j).type == cell.type;
        for (int below = i + 1; below < grid.rows() && !nearer; ++below) {
            const int under = grid.Order(below, j);
            nearer = hit(under) && !grid[under].caged && !IsCollectibleKind(grid[under].type);
        }
        if (nearer) Count(outcome, TARGET_TYPE::COLLECTIBLE, cell.color);
    }
}

/// Of the counts, what the open targets take, slot by slot as the board fills them.
int TargetsTaken(const Board& board, Outcome& outcome) {
    // Without a loader there are no targets to ask about, and swaps are then compared by specials
    // and line alone.
    const LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) return 0;
    int taken = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = loader->Target(slot);
        const int left = board.TargetLeft(slot);
        if (target.type == TARGET_TYPE::NONE || target.type == TARGET_TYPE::SCORE || left <= 0) {
            continue;
        }
        const bool colored =
            target.type == TARGET_TYPE::COOKIE || target.type == TARGET_TYPE::COLLECTIBLE;
        // The count is a reference, so what one slot takes is gone for the next. With 5 cookies of
        // one colour and two slots asking for that colour with 3 and 4 left, the first takes 3 and
        // the second the remaining 2, 5 in all. A kind that was not counted is entered as 0 and
        // takes nothing.
        int& count = outcome.counts[{target.type, colored ? target.color : 0}];
        const int take = std::min(count, left);
        count -= take;
        taken += take;
    }
    return taken;
}

// Returns null for an order outside the list, a missing node or a cell with no living piece;
// CanMove accepts that null, so callers can chain the two.
const Item* PieceAt(const Board& board, int order) {
    if (order < 0 || static_cast<std::size_t>(order) >= board.nodes.size()) return nullptr;
    const Node* node = board.nodes[static_cast<std::size_t>(order)].get();
    return node ? node->item.IfLiving() : nullptr;
}

bool CanMove(const Item* piece) {
    return piece && piece->Movable() && !piece->destroying && !piece->dropping;
}

// Rows grow downward, so one row less is TOP. Cells that are not direct neighbours give NONE.
SWAP_DIRECTION DirectionTo(const Board& board, int from, int to) {
    const auto [i, j] = board.NodeRowColumn(from);
    const auto [k, l] = board.NodeRowColumn(to);
    if (k == i - 1 && l == j) return SWAP_DIRECTION::TOP;
    if (k == i + 1 && l == j) return SWAP_DIRECTION::BOTTOM;
    if (k == i && l == j - 1) return SWAP_DIRECTION::LEFT;
    if (k == i && l == j + 1) return SWAP_DIRECTION::RIGHT;
    return SWAP_DIRECTION::NONE;
}

}  // namespace

std::vector<BotSwap> Bot::LegalSwaps() const {
    std::vector<BotSwap> swaps;
    Grid grid(board_);
    for (int order = 0; order < grid.size(); ++order) {
        const int i = grid.Row(order), j = grid.Column(order);
        // Looking only right and down meets each neighbouring pair once. The other two directions
        // would list it again from its second cell.
        for (const auto& [di, dj] : {std::pair{0, 1}, {1, 0}}) {
            if (!grid.Inside(i + di, j + dj)) continue;
            const int other = grid.Order(i + di, j + dj);
            const Item* one = PieceAt(board_, order);
            const Item* two = PieceAt(board_, other);
            if (!CanMove(one) || !CanMove(two)) continue;
            grid.SwapPieces(order, other);
            // Either piece may complete the line, so both cells are tested. The grid is put back
            // at once, before any of the exits below, or the next pair would be judged on a
            // changed board.
            const bool lines = grid.InLine(order) || grid.InLine(other);
            grid.SwapPieces(order, other);
            if (!lines && !Item::IsSpecialPair(*one, *two)) continue;
            // The tutorial may allow the drag from one side only, so the second piece is tried
            // when the first is refused or out of reach. The direction is then worked out anew
            // from that piece's cell.
            if (one->CheckHelpSwapable(static_cast<int>(DirectionTo(board_, order, other))) &&
                CanPress(order)) {
                swaps.push_back({order, other});
            } else if (two->CheckHelpSwapable(
                           static_cast<int>(DirectionTo(board_, other, order))) &&
                       CanPress(other)) {
                swaps.push_back({other, order});
            }
        }
    }
    return swaps;
}

std::optional<BotSwap> Bot::ShownSwap() const {
    std::optional<BotSwap> allowed;
    bool barred = false;
    const Grid grid(board_);
    for (int order = 0; order < grid.size(); ++order) {
        const int i = grid.Row(order), j = grid.Column(order);
        // All four directions are tried here, since the answer depends on which piece is pressed
        // and not just on the pair.
        for (const auto& [di, dj] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
            if (!grid.Inside(i + di, j + dj)) continue;
            const int other = grid.Order(i + di, j + dj);
            const Item* one = PieceAt(board_, order);
            if (!CanMove(one) || !CanMove(PieceAt(board_, other))) continue;
            // One refused swap is enough to show that the tutorial is restricting the player. It
            // may turn up after the allowed swap was found, so the search runs to the end.
            if (!one->CheckHelpSwapable(static_cast<int>(DirectionTo(board_, order, other)))) {
                barred = true;
            } else if (!allowed && CanPress(order)) {
                allowed = BotSwap{order, other};
            }
        }
    }
    return barred ? allowed : std::nullopt;
}

SwapWorth Bot::Weigh(BotSwap swap) const {
    const Grid before(board_);
    Grid after = before;
    // Only the range is checked. A swap that makes no line is still weighed and simply comes out
    // low.
    if (swap.from < 0 || swap.to < 0 || swap.from >= after.size() || swap.to >= after.size()) {
        return {};
    }
    after.SwapPieces(swap.from, swap.to);
    Outcome outcome;
    outcome.hit.resize(static_cast<std::size_t>(after.size()));

    const Item* pressed = PieceAt(board_, swap.from);
    const Item* other = PieceAt(board_, swap.to);
    if (pressed && other && Item::IsSpecialPair(*pressed, *other)) {
        FirePair(after, swap.to, swap.from, outcome);
    } else {
        std::vector<int> area;
        for (const int order : {swap.to, swap.from}) {
            std::vector<int> row = after.Run(order, 0, 1);
            std::vector<int> column = after.Run(order, 1, 0);
            // Runs of one or two cells destroy nothing. They are emptied here so that they count
            // neither toward the longest line nor in CountMade, and add no cells to the area.
            if (row.size() < 3) row.clear();
            if (column.size() < 3) column.clear();
            outcome.line = std::max(
                {outcome.line, static_cast<int>(row.size()), static_cast<int>(column.size())});
            CountMade(after, order, row, column, outcome);
            area.insert(area.end(), row.begin(), row.end());
            area.insert(area.end(), column.begin(), column.end());
        }
        std::vector<bool> fired(static_cast<std::size_t>(after.size()));
        Spread(after, std::move(area), fired, outcome);
    }
    // Needs the finished hits from Spread, and must come before TargetsTaken, which uses up the
    // counts.
    CountTaken(after, before, outcome);
    return {.targets = TargetsTaken(board_, outcome),
            .specials = outcome.specials,
            .line = outcome.line};
}

std::optional<BotSwap> Bot::Choose(Random* chance) const {
    std::vector<BotSwap> best;
    SwapWorth bestWorth;
    for (const BotSwap swap : LegalSwaps()) {
        const SwapWorth worth = Weigh(swap);
        // The first swap is taken even if it is worth nothing, so a board with a legal swap always
        // yields one. Fields are compared in order: 2 targets with no specials beat 1 target with
        // 6 specials.
        if (best.empty() || worth > bestWorth) {
            best = {swap};
            bestWorth = worth;
        } else if (worth == bestWorth) {
            best.push_back(swap);
        }
    }
    if (best.empty()) return std::nullopt;
    if (!chance) return best.front();
    // The draw is used directly as an index, so it relies on Range staying below its upper bound.
    return best[static_cast<std::size_t>(chance->Range(0, static_cast<int>(best.size())))];
}

}  // namespace sugarvane
