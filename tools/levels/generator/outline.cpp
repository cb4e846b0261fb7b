/*
 * Stores a board's shape as one vector of cells, row after row, and works out or changes how
 * falling pieces reach them. Lookups by row and column go through a bounds check, so the
 * algorithms can probe past the rim. One top-down pass decides which cells refill, and the query,
 * the yes-or-no test and the chute opener all rest on it, so they share one rule. The editing
 * functions work in place, and trimming also changes the size, so cell indices and fed flags taken
 * before it no longer fit.
 */
#include "generator/outline.h"

#include <algorithm>
#include <array>

namespace sugarvane {

Outline::Outline(int columns, int rows, Floor fill)
    : width(columns), height(rows), cells(std::size_t(columns * rows), fill) {}

bool Outline::Inside(int row, int column) const {
    // The column needs its own check: in a grid 9 wide, row 2, column 9 would give index 27, which
    // is row 3, column 0.
    return row >= 0 && row < height && column >= 0 && column < width;
}

Floor Outline::At(int row, int column) const {
    return Inside(row, column) ? cells[std::size_t(row * width + column)] : Floor::None;
}

void Outline::Set(int row, int column, Floor floor) {
    if (Inside(row, column)) cells[std::size_t(row * width + column)] = floor;
}

int Outline::Count(Floor floor) const {
    return int(std::ranges::count(cells, floor));
}

bool Outline::Mirrored() const {
    for (int row = 0; row < height; ++row) {
        // The middle column of an odd width is its own mirror and is skipped: for width 9, columns
        // 0 to 3 are compared with 8 to 5.
        for (int column = 0; column < width / 2; ++column) {
            if (At(row, column) != At(row, width - 1 - column)) return false;
        }
    }
    return true;
}

Outline Outline::Flipped() const {
    Outline flipped(width, height, Floor::None);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            flipped.Set(height - 1 - row, column, At(row, column));
        }
    }
    return flipped;
}

std::string Outline::Picture() const {
    std::string text;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Floor floor = At(row, column);
            text += floor == Floor::Solid ? 'x' : floor == Floor::Pass ? '~' : '.';
        }
        // The line break keeps shapes apart that hold the same cells: 2 x 3 and 3 x 2 solid grids
        // would otherwise both read "xxxxxx".
        text += '\n';
    }
    return text;
}

namespace {

bool LetsThrough(Floor floor) {
    return floor != Floor::None;
}

/// The board's refill, from the top down. A solid cell takes the pieces that enter its column
/// when nothing above stops them; otherwise it takes one from the cell above or diagonally
/// above, where a piece may also come through cells that only let pieces pass.
std::vector<bool> Feed(const Outline& outline) {
    std::vector<bool> fed(outline.cells.size(), false);
    const auto index = [&](int row, int column) {
        return std::size_t(row * outline.width + column);
    };
    // Rows must go downwards, since each cell reads the finished flags of the row above.
    for (int row = 0; row < outline.height; ++row) {
        for (int column = 0; column < outline.width; ++column) {
            const Floor floor = outline.At(row, column);
            if (!LetsThrough(floor)) continue;
            // In row 0 the loop below never runs, so a solid cell there counts as fed.
            bool open = true;
            for (int above = row - 1; above >= 0 && open; --above) {
                open = LetsThrough(outline.At(above, column));
            }
            // A pass cell at the top lets entering pieces through, but is itself no source.
            bool reached = floor == Floor::Solid && open;
            // With row 0 as "x." and row 1 as ".x", the lower cell's column is blocked, but side
            // -1 finds the fed cell at row 0, column 0.
            for (const int side : {0, -1, 1}) {
                const int from = column + side;
                if (reached || !outline.Inside(row - 1, from)) continue;
                reached = LetsThrough(outline.At(row - 1, from)) && fed[index(row - 1, from)];
            }
            fed[index(row, column)] = reached;
        }
    }
    return fed;
}

}  // namespace

std::vector<bool> FedCells(const Outline& outline) {
    return Feed(outline);
}

bool Refillable(const Outline& outline) {
    const std::vector<bool> fed = Feed(outline);
    for (std::size_t cell = 0; cell < fed.size(); ++cell) {
        // Unfed pass cells do not count against the outline, as no piece rests on them.
        if (outline.cells[cell] == Floor::Solid && !fed[cell]) return false;
    }
    return true;
}

void OpenChutes(Outline& outline) {
    for (int row = 0; row < outline.height; ++row) {
        // Worked out afresh for each row, because chutes opened for the rows above may already
        // feed cells here.
        const std::vector<bool> fed = Feed(outline);
        // The whole row is gathered before any chute opens, so one chute cannot spare a cell whose
        // mirror twin gets its own.
        std::vector<int> starved;
        for (int column = 0; column < outline.width; ++column) {
            if (outline.At(row, column) == Floor::Solid &&
                !fed[std::size_t(row * outline.width + column)])
                starved.push_back(column);
        }
        for (const int column : starved) {
            for (int above = row - 1; above >= 0; --above) {
                // The chute ends at the first existing cell; if that is a fed solid one, its
                // pieces come down through the chute.
                if (outline.At(above, column) != Floor::None) break;
                outline.Set(above, column, Floor::Pass);
            }
        }
    }
}

void DropScraps(Outline& outline, int least) {
    std::vector<int> group(outline.cells.size(), -1);
    for (int start = 0; start < int(outline.cells.size()); ++start) {
        if (outline.cells[std::size_t(start)] != Floor::Solid || group[std::size_t(start)] >= 0)
            continue;
        std::vector<int> members{start};
        // Cells are marked as they are queued, so none is counted twice.
        group[std::size_t(start)] = start;
        // Goes by index because the list grows inside the loop, which may move its storage.
        for (std::size_t next = 0; next < members.size(); ++next) {
            const int row = members[next] / outline.width;
            const int column = members[next] % outline.width;
            constexpr std::array<std::array<int, 2>, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
            for (const auto& [di, dj] : kSides) {
                if (outline.At(row + di, column + dj) != Floor::Solid) continue;
                const int cell = (row + di) * outline.width + column + dj;
                if (group[std::size_t(cell)] >= 0) continue;
                group[std::size_t(cell)] = start;
                members.push_back(cell);
            }
        }
        if (int(members.size()) >= least) continue;
        for (const int cell : members) outline.cells[std::size_t(cell)] = Floor::None;
    }
}

void Trim(Outline& outline) {
    const auto rowEmpty = [&](int row) {
        for (int column = 0; column < outline.width; ++column)
            if (outline.At(row, column) != Floor::None) return false;
        return true;
    };
    const auto columnEmpty = [&](int column) {
        for (int row = 0; row < outline.height; ++row)
            if (outline.At(row, column) != Floor::None) return false;
        return true;
    };
    // The bounds never cross, so a 9 x 9 grid without cells shrinks to a single missing cell. With
    // cells in columns 2 to 6 only, the width becomes 5.
    int top = 0, bottom = outline.height - 1, left = 0, right = outline.width - 1;
    while (top < bottom && rowEmpty(top)) ++top;
    while (bottom > top && rowEmpty(bottom)) --bottom;
    // A mirrored outline loses its columns in pairs, and stays mirrored.
    while (left < right && columnEmpty(left)) ++left;
    while (right > left && columnEmpty(right)) --right;
    // Built as a new grid, since a cell's index depends on the width.
    Outline trimmed(right - left + 1, bottom - top + 1, Floor::None);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            trimmed.Set(row - top, column - left, outline.At(row, column));
        }
    }
    outline = std::move(trimmed);
}

}  // namespace sugarvane
