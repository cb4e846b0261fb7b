#include "generator/outline_families.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "generator/chance.h"

namespace sugarvane {
namespace {

int Columns(Random& random, Bounds bounds) {
    return Between(random, bounds.fewestColumns, bounds.mostColumns);
}

int Rows(Random& random, Bounds bounds) {
    return Between(random, bounds.fewestRows, bounds.mostRows);
}

/// An outline whose solid cells are those where `inside(row, column, x, y)` holds; x and y are
/// measured from the grid's centre, in cells, y growing downwards.
template <class Inside>
Outline Shape(int width, int height, Inside inside) {
    Outline outline(width, height, Floor::None);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const double x = column - (width - 1) / 2.0;
            const double y = row - (height - 1) / 2.0;
            if (inside(row, column, x, y)) outline.Set(row, column, Floor::Solid);
        }
    }
    return outline;
}

/// A width of `wanted` or one less, of the same evenness as `width`, so that it centres.
int Centred(int wanted, int width) {
    return std::max(1, (wanted - width) % 2 == 0 ? wanted : wanted - 1);
}

// ---- Families.

/// A rectangle with its corners cut off, and maybe a notch in the middle of the top or bottom.
Outline Corners(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const int cut = Between(random, 1, std::max(1, std::min(width, height) / 3));
    const int where = random.Range(0, 3);  // all four, the top two, the bottom two
    const int notch = Chance(random, 35) ? Centred(Between(random, 1, 3), width) : 0;
    const int notchDepth = Between(random, 1, 2);
    const bool notchOnTop = Chance(random, 50);
    return Shape(width, height, [&](int row, int column, double x, double) {
        const int left = column, right = width - 1 - column;
        const int top = row, bottom = height - 1 - row;
        if (where != 2 && (top + left < cut || top + right < cut)) return false;
        if (where != 1 && (bottom + left < cut || bottom + right < cut)) return false;
        const int depth = notchOnTop ? top : bottom;
        return !(notch > 0 && std::abs(x) < notch / 2.0 && depth < notchDepth);
    });
}

/// A diamond, or a hexagon when stretched past the grid.
Outline Diamond(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const double across = (width - 1) / 2.0 + OneOf(random, {0.5, 1.0, 1.5, 2.5});
    const double down = (height - 1) / 2.0 + OneOf(random, {0.5, 1.0, 1.5});
    return Shape(width, height, [&](int, int, double x, double y) {
        return std::abs(x) / across + std::abs(y) / down <= 1.0001;
    });
}

/// The two lobes and the point of a heart.
Outline Heart(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    const double fill = OneOf(random, {0.94, 1.0, 1.06});
    return Shape(width, height, [&](int, int, double x, double y) {
        // The curve (X² + Y² - 1)³ = X² Y³ spans X in ±1.14 and Y from -1 to 1.25.
        const double X = x / (width / 2.0) * 1.14 / fill;
        const double Y = 0.125 - y / (height / 2.0) * 1.125 / fill;
        const double ring = X * X + Y * Y - 1;
        return ring * ring * ring - X * X * Y * Y * Y <= 0;
    });
}

/// A plus, maybe filled in towards its middle or hollow there.
Outline Cross(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const int across = Centred(Between(random, 3, 5), width);
    const int down = Centred(Between(random, 3, 5), height);
    const double bevel = OneOf(random, {0.0, 0.0, 1.0, 2.0});
    const bool hollow = Chance(random, 30);
    return Shape(width, height, [&](int, int, double x, double y) {
        const double ax = std::abs(x), ay = std::abs(y);
        if (hollow && ax < 1 && ay < 1) return false;
        const double armX = across / 2.0, armY = down / 2.0;
        return ax < armX || ay < armY || (bevel > 0 && ax + ay < armX + armY + bevel - 1);
    });
}

/// The outer edge of a ring or frame: a rectangle, a rectangle with cut corners, or an oval.
bool OuterEdge(int kind, int width, int height, int row, int column, double x, double y) {
    if (kind == 1) {
        const int left = column, right = width - 1 - column;
        const int top = row, bottom = height - 1 - row;
        return std::min(left, right) + std::min(top, bottom) >= 1;
    }
    if (kind == 2) {
        const double a = width / 2.0 + 0.2, b = height / 2.0 + 0.2;
        return (x * x) / (a * a) + (y * y) / (b * b) <= 1;
    }
    return true;
}

/// A ring two or three cells thick around a hole.
Outline Ring(Random& random, Bounds bounds) {
    const int width = std::max(6, Columns(random, bounds)),
              height = std::max(6, Rows(random, bounds));
    const int kind = random.Range(0, 3);
    const int thick = width >= 9 && height >= 9 && Chance(random, 30) ? 3 : 2;
    const double holeX = (width - 1) / 2.0 - thick + 0.5, holeY = (height - 1) / 2.0 - thick + 0.5;
    const bool roundHole = Chance(random, 40);
    return Shape(width, height, [&](int row, int column, double x, double y) {
        if (!OuterEdge(kind, width, height, row, column, x, y)) return false;
        const double ax = std::abs(x), ay = std::abs(y);
        const bool hole = roundHole ? ax / holeX + ay / holeY < 1.5 && ax < holeX && ay < holeY
                                    : ax < holeX && ay < holeY;
        return !hole;
    });
}

/// A frame with an island inside it, apart by one missing cell all round; the frame may open.
Outline Frame(Random& random, Bounds bounds) {
    const int width = std::max(8, Columns(random, bounds)),
              height = std::max(8, Rows(random, bounds));
    const int island = random.Range(0, 3);   // square, plus, diamond
    const int opening = random.Range(0, 3);  // none, the top's middle, the bottom's middle
    const int gap = Centred(3, width);
    return Shape(width, height, [&](int row, int, double x, double y) {
        const double ax = std::abs(x), ay = std::abs(y);
        const double innerX = (width - 1) / 2.0 - 2, innerY = (height - 1) / 2.0 - 2;
        if (ax > innerX || ay > innerY) {
            if (opening == 1 && row < 2 && ax < gap / 2.0) return false;
            if (opening == 2 && row >= height - 2 && ax < gap / 2.0) return false;
            return true;
        }
        const double islandX = innerX - 1, islandY = innerY - 1;
        if (ax > islandX || ay > islandY) return false;
        if (island == 1) return ax < 1.01 || ay < 1.01;
        if (island == 2) return ax / (islandX + 0.5) + ay / (islandY + 0.5) <= 1.0001;
        return true;
    });
}

/// Mirrors the left half onto the right.
void MirrorLeft(Outline& outline) {
    for (int row = 0; row < outline.height; ++row) {
        for (int column = 0; column < outline.width / 2; ++column) {
            outline.Set(row, outline.width - 1 - column, outline.At(row, column));
        }
    }
}

void Fill(Outline& outline, int top, int left, int rows, int columns, bool rounded = false) {
    for (int row = top; row < top + rows; ++row) {
        for (int column = left; column < left + columns; ++column) {
            const bool corner = (row == top || row == top + rows - 1) &&
                                (column == left || column == left + columns - 1);
            if (rounded && corner && rows > 2 && columns > 2) continue;
            outline.Set(row, column, Floor::Solid);
        }
    }
}

/// Islands joined by bridges: a pair side by side, two over one, or one over another.
Outline Islands(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    Outline outline(width, height, Floor::None);
    const bool rounded = Chance(random, 50);
    const int half = (width + 1) / 2;
    switch (random.Range(0, 3)) {
        case 0: {  // side by side, one or two bridges across
            const int island = Between(random, 3, std::max(3, half - 1));
            const int top = Between(random, 0, 1), rows = height - top - Between(random, 0, 1);
            Fill(outline, top, 0, rows, island, rounded);
            const int bridges = Between(random, 1, 2);
            for (int bridge = 0; bridge < bridges; ++bridge) {
                const int row = bridges == 1 ? top + rows / 2 : top + 1 + bridge * (rows - 3);
                Fill(outline, row, island, Between(random, 1, 2), half - island);
            }
            break;
        }
        case 1: {  // two islands above, one below in the middle, joined by bridges down
            const int island = Between(random, 3, std::max(3, half - 1));
            const int upper = Between(random, 3, height / 2);
            Fill(outline, 0, 0, upper, island, rounded);
            const int lowerTop = upper + 1;
            const int lowerLeft = Between(random, 1, std::max(1, island - 1));
            Fill(outline, lowerTop, lowerLeft, height - lowerTop, half - lowerLeft, rounded);
            Fill(outline, upper, island - 1, 1, 1);
            break;
        }
        default: {  // one island over another, joined by a neck
            const int upper = Between(random, 3, height / 2);
            const int upperLeft = Between(random, 0, 2);
            Fill(outline, 0, upperLeft, upper, half - upperLeft, rounded);
            const int lowerLeft = Between(random, 0, 2);
            const int gap = Between(random, 1, 2);
            Fill(outline, upper + gap, lowerLeft, height - upper - gap, half - lowerLeft, rounded);
            const int neck = Between(random, 1, 2);
            Fill(outline, upper, half - neck, gap, neck);
            break;
        }
    }
    MirrorLeft(outline);
    return outline;
}

/// Rows that narrow towards a neck, and maybe widen again: a funnel, an hourglass, a pyramid.
Outline Funnel(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const int neck = Centred(Between(random, 2, 4), width);
    const int every = Between(random, 1, 2);
    const bool widens = Chance(random, 40);
    std::vector<int> widths;
    int across = width;
    for (int row = 0; row < height; ++row) {
        widths.push_back(across);
        if ((row + 1) % every == 0) across = std::max(neck, across - 2);
    }
    if (widens) {
        for (int row = 0; row < height / 2; ++row)
            widths[std::size_t(height - 1 - row)] = widths[std::size_t(row)];
    }
    Outline outline = Shape(width, height, [&](int row, int, double x, double) {
        return std::abs(x) < widths[std::size_t(row)] / 2.0;
    });
    return Chance(random, 35) ? outline.Flipped() : outline;
}

/// A full board split into rooms by walls of missing cells or of cells that pieces pass
/// through, with doors.
Outline Chambers(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    Outline outline(width, height, Floor::Solid);
    const Floor wall = Chance(random, 50) ? Floor::None : Floor::Pass;
    const int layout = random.Range(0, 3);  // upright walls, a crosswise wall, both
    if (layout != 1) {
        const int column =
            width % 2 == 1 && Chance(random, 40) ? width / 2 : Between(random, 2, width / 2 - 1);
        std::vector<bool> door(std::size_t(height), false);
        for (int doors = Between(random, 1, 2); doors > 0; --doors) {
            door[std::size_t(Between(random, 1, height - 2))] = true;
        }
        for (int row = 0; row < height; ++row) {
            if (door[std::size_t(row)]) continue;
            outline.Set(row, column, wall);
            outline.Set(row, width - 1 - column, wall);
        }
    }
    if (layout != 0) {
        const int row = Between(random, 3, height - 4);
        const int doorway = Centred(Between(random, 1, 3), width);
        const bool middleDoor = Chance(random, 50);
        for (int column = 0; column < width; ++column) {
            const double x = std::abs(column - (width - 1) / 2.0);
            const bool door = middleDoor ? x < doorway / 2.0 : (column == 1 || column == width - 2);
            if (!door) outline.Set(row, column, wall);
        }
    }
    return outline;
}

/// A band that climbs as stairs from one side to the other.
Outline Stairs(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const int every = Between(random, 1, 2);
    const int span = Between(random, width / 2 + 1, width - 1);
    const int steps = (height - 1) / every;
    const double tread = steps > 0 ? double(width - span) / steps : 0;
    const bool leftward = Chance(random, 50);
    return Shape(width, height, [&](int row, int column, double, double) {
        const int start = int(std::lround((row / every) * tread));
        const int at = leftward ? width - 1 - column : column;
        return at >= start - 1 && at < start + span;
    });
}

/// A stepped pyramid, or upside down, a stepped funnel.
Outline Steps(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const int every = Between(random, 1, 3);
    const int top = Centred(Between(random, 2, 4), width);
    Outline outline = Shape(width, height, [&](int row, int, double x, double) {
        return std::abs(x) < (top + 2 * (row / every)) / 2.0;
    });
    return Chance(random, 35) ? outline.Flipped() : outline;
}

/// A rounded arch standing on two legs, open below.
Outline Arch(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(6, Rows(random, bounds));
    const int cut = Between(random, 1, 3);
    const int opening = Centred(Between(random, 1, width - 4), width);
    const int tall = Between(random, 2, std::max(2, height - 3));
    return Shape(width, height, [&](int row, int column, double x, double) {
        const int left = column, right = width - 1 - column;
        if (row + left < cut || row + right < cut) return false;
        const int fromBottom = height - 1 - row;
        const double halfOpening = opening / 2.0 - (fromBottom == tall - 1 && opening >= 3 ? 1 : 0);
        return !(fromBottom < tall && std::abs(x) < halfOpening);
    });
}

/// Splits `total` into `parts` runs, each of 1 to 3.
std::vector<int> Runs(Random& random, int total, int parts) {
    std::vector<int> runs(std::size_t(parts), 1);
    for (int left = total - parts; left > 0;) {
        const std::size_t part = std::size_t(random.Range(0, parts));
        if (runs[part] >= 3) continue;
        ++runs[part];
        --left;
    }
    return runs;
}

/// A glyph of no language: strokes on a coarse grid, mirrored, all joined.
Outline Glyph(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    static const std::vector<std::vector<int>> kColumnRuns[] = {
        {{2, 3, 2}, {3, 1, 3}, {2, 1, 1, 1, 2}, {1, 2, 1, 2, 1}},  // 7
        {{3, 2, 3}, {2, 4, 2}, {2, 1, 2, 1, 2}},                   // 8
        {{3, 3, 3}, {2, 5, 2}, {2, 2, 1, 2, 2}, {2, 1, 3, 1, 2}, {1, 2, 3, 2, 1}, {3, 1, 1, 1, 3}},
    };
    const int across = std::clamp(width, 7, 9);
    const std::vector<int>& columnRuns = OneOf(random, kColumnRuns[across - 7]);
    const std::vector<int> rowRuns =
        Runs(random, height, Between(random, 3, std::min(5, height / 2 + 1)));
    const int macroColumns = int(columnRuns.size()), macroRows = int(rowRuns.size());
    std::vector<bool> stroke;
    for (int attempt = 0; attempt < 40; ++attempt) {
        stroke.assign(std::size_t(macroColumns * macroRows), false);
        for (int row = 0; row < macroRows; ++row) {
            for (int column = 0; column <= (macroColumns - 1) / 2; ++column) {
                const bool on = Chance(random, 60);
                stroke[std::size_t(row * macroColumns + column)] = on;
                stroke[std::size_t(row * macroColumns + macroColumns - 1 - column)] = on;
            }
        }
        // All strokes joined side by side, and more than half the grid drawn.
        std::vector<int> reached;
        for (int cell = 0; cell < int(stroke.size()) && reached.empty(); ++cell) {
            if (stroke[std::size_t(cell)]) reached.push_back(cell);
        }
        std::vector<bool> seen(stroke.size(), false);
        if (!reached.empty()) seen[std::size_t(reached[0])] = true;
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const int row = reached[next] / macroColumns, column = reached[next] % macroColumns;
            for (const auto& [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int r = row + di, c = column + dj;
                if (r < 0 || r >= macroRows || c < 0 || c >= macroColumns) continue;
                const std::size_t cell = std::size_t(r * macroColumns + c);
                if (!stroke[cell] || seen[cell]) continue;
                seen[cell] = true;
                reached.push_back(int(cell));
            }
        }
        const int drawn = int(std::ranges::count(stroke, true));
        if (int(reached.size()) == drawn && drawn * 2 > int(stroke.size()) &&
            drawn < int(stroke.size()))
            break;
    }
    Outline outline(across, height, Floor::None);
    int top = 0;
    for (int row = 0; row < macroRows; ++row) {
        int left = 0;
        for (int column = 0; column < macroColumns; ++column) {
            if (stroke[std::size_t(row * macroColumns + column)])
                Fill(outline, top, left, rowRuns[std::size_t(row)],
                     columnRuns[std::size_t(column)]);
            left += columnRuns[std::size_t(column)];
        }
        top += rowRuns[std::size_t(row)];
    }
    return outline;
}

/// Pillars joined by a bar at the top, the bottom, both or across the middle.
Outline Comb(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)), height = Rows(random, bounds);
    std::vector<bool> pillar(std::size_t(width), true);
    for (int column = Between(random, 2, 3); column < (width + 1) / 2;
         column += Between(random, 3, 4)) {
        pillar[std::size_t(column)] = false;
        pillar[std::size_t(width - 1 - column)] = false;
    }
    const int bar = random.Range(0, 4);  // top, bottom, both, middle
    const int thick = Between(random, 2, 3);
    return Shape(width, height, [&](int row, int column, double, double y) {
        if (pillar[std::size_t(column)]) return true;
        const bool top = row < thick, bottom = row >= height - thick;
        if (bar == 0) return top;
        if (bar == 1) return bottom;
        if (bar == 2) return top || bottom;
        return std::abs(y) < thick / 2.0;
    });
}

/// An oval.
Outline Disc(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const double grow = OneOf(random, {0.0, 0.3, 0.6, 0.9});
    const double a = width / 2.0 + grow, b = height / 2.0 + grow;
    return Shape(width, height, [&](int, int, double x, double y) {
        return (x * x) / (a * a) + (y * y) / (b * b) <= 1;
    });
}

/// A full board with single holes, or cells that pieces pass through, on a lattice.
Outline Lattice(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const int every = Between(random, 2, 3);
    const int rowOffset = Between(random, 1, every);
    const int columnOffset = random.Range(0, every);
    Outline outline(width, height, Floor::Solid);
    const Floor hole = Chance(random, 50) ? Floor::None : Floor::Pass;
    for (int row = rowOffset; row < height - 1; row += every) {
        for (int column = 0; column < width; ++column) {
            // Steps from the middle column, or from the middle pair when the width is even.
            const int fromMiddle = std::abs(2 * column - (width - 1)) / 2;
            if (fromMiddle % every == columnOffset) outline.Set(row, column, hole);
        }
    }
    return outline;
}

/// Two triangles meeting at their points: a bow tie.
Outline Bowtie(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = Rows(random, bounds);
    const double waist = OneOf(random, {0.6, 1.0, 1.6});
    const double slope =
        ((height - 1) / 2.0 - waist) / ((width - 1) / 2.0) + OneOf(random, {0.0, 0.4});
    Outline outline = Shape(width, height, [&](int, int, double x, double y) {
        return std::abs(y) <= waist + std::abs(x) * slope;
    });
    return outline;
}

/// A star of four, five or six points, one pointing up.
Outline Star(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    const int points = Between(random, 4, 6);
    const double inner = OneOf(random, {0.45, 0.55, 0.65});
    const double reach = std::min(width, height) / 2.0 + 0.4;
    return Shape(width, height, [&](int, int, double x, double y) {
        const double angle = std::atan2(x, -y);
        const double tip = (1 + std::cos(points * angle)) / 2;
        return std::hypot(x, y) <= reach * (inner + (1 - inner) * tip * tip) + 0.2;
    });
}

/// A thick band that dips in the middle, or rises there, like a wave.
Outline Wave(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = std::max(7, Rows(random, bounds));
    const int thick = Between(random, 4, 5);
    const double swing = OneOf(random, {1.0, 1.5, 2.0});
    const double period = OneOf(random, {2.0 * (width - 1), double(width - 1)});
    const bool filled = Chance(random, 30);
    Outline outline = Shape(width, height, [&](int row, int, double x, double) {
        const int top = int(std::lround(swing * (1 - std::cos(2 * std::numbers::pi * x / period))));
        return row >= top && (filled || row < top + thick);
    });
    return Chance(random, 50) ? outline.Flipped() : outline;
}

/// A wall with towers at its ends, battlements and a gate.
Outline Castle(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    const int tower = Between(random, 2, 3);
    const int above = Between(random, 1, 2);
    const int gate = Centred(Between(random, 1, 3), width);
    const int gateTall = Between(random, 0, 3);
    return Shape(width, height, [&](int row, int column, double x, double) {
        const bool inTower = column < tower || column >= width - tower;
        if (row < above) return inTower;
        if (row == above && !inTower)
            return int(std::lround(std::abs(x) * 2)) % 4 == (width % 2 == 1 ? 0 : 1);
        return !(height - 1 - row < gateTall && std::abs(x) < gate / 2.0);
    });
}

/// A tree: a round or pointed crown, or a mushroom's cap, on a trunk.
Outline Tree(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    const int crown = random.Range(0, 3);
    const int trunk = Centred(3, width);
    const int crownRows = Between(random, height / 2 + 1, height - 2);
    const bool roots = Chance(random, 50);
    return Shape(width, height, [&](int row, int, double x, double) {
        const double ax = std::abs(x);
        if (row < crownRows) {
            if (crown == 0) {
                const double a = width / 2.0 + 0.3, b = crownRows / 2.0 + 0.3;
                const double dy = row - (crownRows - 1) / 2.0;
                return ax * ax / (a * a) + dy * dy / (b * b) <= 1;
            }
            if (crown == 1) return ax < 1 + row * (width / 2.0 - 0.5) / std::max(1, crownRows - 1);
            return ax < width / 2.0 - std::max(0, 2 - row);
        }
        if (roots && row == height - 1) return ax < trunk / 2.0 + 2;
        return ax < trunk / 2.0;
    });
}

/// Mountain peaks, one in the middle or a pair, or three.
Outline Peaks(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = std::max(7, Rows(random, bounds));
    const int layout = random.Range(0, 3);
    const double steep = OneOf(random, {1.0, 1.5, 2.0});
    const int base = Between(random, 2, 3);
    const double side = Between(random, 2, width / 2);
    return Shape(width, height, [&](int row, int, double x, double) {
        const double ax = std::abs(x);
        double rise = 0;
        if (layout != 1) rise = std::max(rise, height - steep * ax);
        if (layout != 0) rise = std::max(rise, height - 1 - steep * std::abs(ax - side));
        return height - row <= std::max<double>(base, rise);
    });
}

/// A cup: two walls and a floor, open at the top.
Outline Cup(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    const int wall = 2;
    const int floor = Between(random, 2, 3);
    const int deep = Between(random, 2, height - floor);
    const bool rim = Chance(random, 50);
    return Shape(width, height, [&](int row, int column, double, double) {
        const bool walls = column < wall || column >= width - wall;
        if (row < deep)
            return walls || (rim && row == 0 && (column == wall || column == width - 1 - wall));
        return row >= height - floor || walls || row >= deep;
    });
}

/// A band that zigzags down the board like a flash of lightning.
Outline Zigzag(Random& random, Bounds bounds) {
    const int width = Columns(random, bounds), height = std::max(7, Rows(random, bounds));
    const int thick = Between(random, 3, 4);
    const int swing = width - thick;
    const int legs = Between(random, 1, 2);
    const bool leftward = Chance(random, 50);
    return Shape(width, height, [&](int row, int column, double, double) {
        const double along = double(row) / std::max(1, height - 1) * legs;
        const double phase = along - std::floor(along);
        const bool back = int(std::floor(along)) % 2 == 1;
        const int start = int(std::lround((back ? 1 - phase : phase) * swing));
        const int at = leftward ? width - 1 - column : column;
        return at >= start && at < start + thick;
    });
}

/// A flower: a heart of petals round a middle.
Outline Flower(Random& random, Bounds bounds) {
    const int width = std::max(7, Columns(random, bounds)),
              height = std::max(7, Rows(random, bounds));
    const int petals = Between(random, 4, 6);
    const double middle = OneOf(random, {1.2, 1.6, 2.0});
    const double petal = OneOf(random, {1.0, 1.2, 1.4});
    const double reach = std::min(width, height) / 2.0 - petal;
    return Shape(width, height, [&](int, int, double x, double y) {
        if (std::hypot(x, y) <= middle + 0.2) return true;
        // The petals on the right, mirrored: those on the left are their images.
        for (int index = 0; 2 * index <= petals; ++index) {
            const double angle = 2 * std::numbers::pi * index / petals;
            const double px = reach * std::sin(angle), py = -reach * std::cos(angle);
            if (std::hypot(std::abs(x) - px, y - py) <= petal) return true;
        }
        return false;
    });
}

/// Enough cells, in rows and columns long enough to line up three, and not mostly chutes.
bool FitToPlay(const Outline& outline) {
    if (outline.width < 5 || outline.height < 5) return false;
    if (outline.width > 9 || outline.height > 9) return false;
    const int solid = outline.Count(Floor::Solid);
    if (solid < 30 || outline.Count(Floor::Pass) * 3 > solid) return false;
    int lines = 0;
    for (int row = 0; row < outline.height; ++row) {
        for (int column = 0; column < outline.width; ++column) {
            const auto solidAt = [&](int r, int c) { return outline.At(r, c) == Floor::Solid; };
            if (!solidAt(row, column)) continue;
            lines += solidAt(row, column + 1) && solidAt(row, column + 2);
            lines += solidAt(row + 1, column) && solidAt(row + 2, column);
        }
    }
    return lines >= solid / 2 && Refillable(outline);
}

}  // namespace

const std::vector<OutlineFamily>& OutlineFamilies() {
    static const std::vector<OutlineFamily> families{
        {"corners", true, Corners}, {"diamond", true, Diamond}, {"heart", true, Heart},
        {"cross", true, Cross},     {"ring", true, Ring},       {"frame", true, Frame},
        {"islands", true, Islands}, {"funnel", true, Funnel},   {"chambers", true, Chambers},
        {"stairs", false, Stairs},  {"steps", true, Steps},     {"arch", true, Arch},
        {"glyph", true, Glyph},     {"comb", true, Comb},       {"disc", true, Disc},
        {"lattice", true, Lattice}, {"bowtie", true, Bowtie},   {"star", true, Star},
        {"wave", true, Wave},       {"castle", true, Castle},   {"tree", true, Tree},
        {"peaks", true, Peaks},     {"cup", true, Cup},         {"zigzag", false, Zigzag},
        {"flower", true, Flower},
    };
    return families;
}

const OutlineFamily& FamilyNamed(std::string_view name) {
    for (const OutlineFamily& family : OutlineFamilies()) {
        if (family.name == name) return family;
    }
    throw std::invalid_argument(fmt::format("no outline family is called \"{}\"", name));
}

std::optional<Outline> DrawOutline(const OutlineFamily& family, Random& random, Bounds bounds) {
    Outline outline = family.draw(random, bounds);
    DropScraps(outline, 4);
    Trim(outline);
    OpenChutes(outline);
    if (!FitToPlay(outline)) return std::nullopt;
    return outline;
}

}  // namespace sugarvane
