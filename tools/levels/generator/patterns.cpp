/*
 * Turns an outline into candidate layouts and picks one of a wanted size. Layouts first measures
 * each cell once, then runs a catalogue of small region functions over those measurements to get a
 * depth per cell. Sideways position enters as a distance from the middle or from the nearer side,
 * so a mirrored outline gives mirrored depths. Repeats and results of under two cells are dropped
 * there. NearLayers and NearCells then choose from the finished list and return a reference into
 * it, so the caller must keep that list alive.
 */
#include "generator/patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "generator/chance.h"

namespace sugarvane {

// A cell counts once here however deep it is, while Layers adds the depths up: depths {0, 2, 3}
// hold 2 cells and 5 layers.
int Layout::Cells() const {
    return int(std::ranges::count_if(depths, [](int depth) { return depth > 0; }));
}

int Layout::Layers() const {
    int layers = 0;
    for (const int depth : depths) layers += depth;
    return layers;
}

namespace {

/// Where a cell lies, in the terms that the layouts use.
struct Place {
    int row = 0, column = 0;
    double x = 0, y = 0;  ///< from the grid's centre, in cells
    int across = 0;       ///< steps from the middle column (or the middle pair)
    int edge = 0;         ///< steps to the nearest cell that is not solid, or off the grid
    int fromTop = 0;      ///< solid cells above it in its column
    int fromBottom = 0;   ///< solid cells below it in its column
};

// The result is indexed like outline.cells, row * width + column, and Layouts relies on that to
// pair each Place with its cell.
std::vector<Place> Places(const Outline& outline) {
    const int width = outline.width, height = outline.height;
    std::vector<Place> places(outline.cells.size());
    // Steps to the rim, by a walk out from every cell that is not solid.
    std::vector<int> edge(outline.cells.size(), 99);
    std::vector<int> queue;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int cell = row * width + column;
            const bool border = row == 0 || column == 0 || row == height - 1 || column == width - 1;
            if (outline.At(row, column) != Floor::Solid) {
                edge[std::size_t(cell)] = 0;
                queue.push_back(cell);
            } else if (border) {
                // Off the grid counts as not solid, so a solid cell on the border is one step from
                // the rim even with solid neighbours.
                edge[std::size_t(cell)] = 1;
                queue.push_back(cell);
            }
        }
    }
    // The queue grows while it is walked, hence the index rather than an iterator, which push_back
    // could invalidate.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int row = queue[next] / width, column = queue[next] % width;
        for (const auto& [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (!outline.Inside(row + di, column + dj)) continue;
            const std::size_t cell = std::size_t((row + di) * width + column + dj);
            // The queue starts with a mix of 0s and 1s, so a cell's first distance may not be its
            // shortest. A cell given 2 from a border cell is lowered to 1, and queued again, when
            // a neighbouring hole is reached later. Distances only fall, so the walk ends.
            if (edge[cell] <= edge[std::size_t(queue[next])] + 1) continue;
            edge[cell] = edge[std::size_t(queue[next])] + 1;
            queue.push_back(int(cell));
        }
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Place& place = places[std::size_t(row * width + column)];
            place.row = row;
            place.column = column;
            place.x = column - (width - 1) / 2.0;
            place.y = row - (height - 1) / 2.0;
            // Doubling keeps this in whole numbers for both parities. Width 9: column 4 gives 0
            // and column 3 gives 1. Width 8: columns 3 and 4 both give 0, and column 0 gives 7 / 2
            // = 3.
            place.across = std::abs(2 * column - (width - 1)) / 2;
            place.edge = edge[std::size_t(row * width + column)];
            // Gaps in the column are not counted, so these two are ranks among its solid cells and
            // not distances in rows.
            for (int above = 0; above < row; ++above)
                place.fromTop += outline.At(above, column) == Floor::Solid;
            for (int below = row + 1; below < height; ++below)
                place.fromBottom += outline.At(below, column) == Floor::Solid;
        }
    }
    return places;
}

/// A region of cells, and the depth that it gives each: 0 outside it.
using Region = std::function<int(const Place&)>;

struct Named {
    std::string name;
    Region region;
};

/// Regions that give every cell inside them the same depth.
std::vector<Named> FlatRegions(const Outline& outline) {
    const int width = outline.width, height = outline.height;
    // The largest value that `across` takes: 4 for width 9, 3 for width 8.
    const int widest = (width - 1) / 2;
    std::vector<Named> regions;
    // Turns a yes or no test into depth 1 or 0, which Layouts multiplies by the wanted depth. The
    // tests run after this function has returned, so they must capture by value.
    const auto add = [&](std::string name, std::function<bool(const Place&)> inside) {
        regions.push_back(
            {std::move(name), [inside](const Place& place) { return inside(place) ? 1 : 0; }});
    };
    // Distances are whole on an odd side and end in .5 on an even one; the reaches fall between
    // them. On a 9 by 9 grid, core 1.1 and 1.6 both give the same 3 by 3 square, and Layouts keeps
    // only the first.
    for (const double reach : {0.6, 1.1, 1.6, 2.1, 2.6, 3.1}) {
        add(fmt::format("core {}", reach),
            [=](const Place& p) { return std::max(std::abs(p.x), std::abs(p.y)) < reach; });
        add(fmt::format("diamond {}", reach),
            [=](const Place& p) { return std::abs(p.x) + std::abs(p.y) < reach + 0.5; });
        add(fmt::format("ring {}", reach), [=](const Place& p) {
            const double distance = std::max(std::abs(p.x), std::abs(p.y));
            return distance >= reach && distance < reach + 1;
        });
    }
    for (const int every : {2, 3}) {
        for (int offset = 0; offset < every; ++offset) {
            add(fmt::format("bands {} {}", every, offset),
                [=](const Place& p) { return (p.row + offset) % every == 0; });
            // Counting in `across` rather than columns keeps the stripes mirrored. With width 8
            // and offset 0, the middle stripe is the pair of columns 3 and 4.
            add(fmt::format("stripes {} {}", every, offset),
                [=](const Place& p) { return p.across % every == offset; });
        }
    }
    for (int rows = 1; rows <= 3; ++rows) {
        add(fmt::format("bottom {}", rows), [=](const Place& p) { return p.row >= height - rows; });
        add(fmt::format("top {}", rows), [=](const Place& p) { return p.row < rows; });
        // Unlike "bottom", which takes rows of the grid, this follows an uneven outline: "floor 1"
        // is the lowest solid cell of each column.
        add(fmt::format("floor {}", rows), [=](const Place& p) { return p.fromBottom < rows; });
        add(fmt::format("roof {}", rows), [=](const Place& p) { return p.fromTop < rows; });
        // The number is nominal, since the band stays centred: 1, 2 and 3 give 1, 3 and 3 rows of
        // 9, or 2, 2 and 4 rows of 8. The 0.01 lets in rows that lie exactly on the limit.
        add(fmt::format("middle rows {}", rows),
            [=](const Place& p) { return std::abs(p.y) < rows / 2.0 + 0.01; });
        add(fmt::format("sides {}", rows),
            [=](const Place& p) { return p.across > widest - rows; });
        add(fmt::format("middle columns {}", rows),
            [=](const Place& p) { return p.across < rows; });
    }
    for (int reach = 2; reach <= 4; ++reach) {
        // A triangle in each corner of the grid: reach 2 takes the corner cell and its two
        // neighbours, reach 3 takes six cells.
        const auto corner = [=](const Place& p, bool top) {
            const int down = top ? p.row : height - 1 - p.row;
            return down + std::min(p.column, width - 1 - p.column) < reach;
        };
        add(fmt::format("corners {}", reach),
            [=](const Place& p) { return corner(p, true) || corner(p, false); });
        add(fmt::format("top corners {}", reach), [=](const Place& p) { return corner(p, true); });
        add(fmt::format("bottom corners {}", reach),
            [=](const Place& p) { return corner(p, false); });
    }
    for (int thick = 1; thick <= 2; ++thick) {
        add(fmt::format("rim {}", thick), [=](const Place& p) { return p.edge <= thick; });
        add(fmt::format("inside {}", thick), [=](const Place& p) { return p.edge > thick; });
    }
    add("checker", [](const Place& p) { return (p.row + p.across) % 2 == 0; });
    add("checker inside", [](const Place& p) { return (p.row + p.across) % 2 == 1 && p.edge > 1; });
    add("plus", [](const Place& p) { return std::abs(p.x) < 0.75 || std::abs(p.y) < 0.75; });
    // Where one side is odd and the other even, the two distances differ by at least 0.5, so the
    // limit of 0.6 keeps the arms unbroken.
    add("saltire", [](const Place& p) { return std::abs(std::abs(p.x) - std::abs(p.y)) < 0.6; });
    for (const int every : {2, 3}) {
        for (int offset = 0; offset < every; ++offset) {
            add(fmt::format("posts {} {}", every, offset), [=](const Place& p) {
                return (p.row + offset) % every == 1 && p.across % every == offset;
            });
        }
    }
    for (int margin = 0; margin <= 1; ++margin) {
        // Blocks of 2 by 2, `margin` cells in from the corner. On width 9, margin 0 takes columns
        // 0, 1, 7 and 8, and margin 1 takes columns 1, 2, 6 and 7.
        const auto block = [=](const Place& p, bool top) {
            const int down = top ? p.row : height - 1 - p.row;
            return down >= margin && down < margin + 2 && p.across > widest - 2 - margin &&
                   p.across <= widest - margin;
        };
        add(fmt::format("blocks {}", margin),
            [=](const Place& p) { return block(p, true) || block(p, false); });
        add(fmt::format("top blocks {}", margin), [=](const Place& p) { return block(p, true); });
        add(fmt::format("bottom blocks {}", margin),
            [=](const Place& p) { return block(p, false); });
    }
    // A wall across the board, with a door every few cells so that the cells below it fill.
    for (int row = 2; row < height - 1; ++row) {
        // Doors are where `across` divides evenly, so the middle column or pair is always open. On
        // width 9, every 3 leaves doors in columns 1, 4 and 7.
        for (const int every : {2, 3}) {
            add(fmt::format("wall {} {}", row, every),
                [=](const Place& p) { return p.row == row && p.across % every != 0; });
        }
    }
    return regions;
}

/// Regions whose depth grows towards their middle.
std::vector<Named> GradedRegions(int deepest) {
    std::vector<Named> regions;
    for (const double reach : {1.1, 2.1, 3.1}) {
        // With deepest 3 and reach 2.1 on an odd grid, distances 0, 1 and 2 give depths 3, 2 and
        // 1. The lower limit of 1 keeps outer cells in the region when the reach exceeds
        // `deepest`.
        regions.push_back({fmt::format("core {} graded", reach), [=](const Place& p) {
                               const double distance = std::max(std::abs(p.x), std::abs(p.y));
                               return distance < reach ? std::max(1, deepest - int(distance)) : 0;
                           }});
        regions.push_back({fmt::format("diamond {} graded", reach), [=](const Place& p) {
                               const double distance = std::abs(p.x) + std::abs(p.y);
                               return distance < reach + 0.5 ? std::max(1, deepest - int(distance))
                                                             : 0;
                           }});
    }
    // This one is deepest at the rim and thins inwards, never below 1: with deepest 3, edges 1, 2,
    // 3 and 4 give 3, 2, 1 and 1.
    regions.push_back(
        {"rim graded", [=](const Place& p) { return std::max(1, deepest + 1 - p.edge); }});
    regions.push_back(
        {"inside graded", [=](const Place& p) { return std::clamp(p.edge - 1, 0, deepest); }});
    regions.push_back(
        {"floor graded", [=](const Place& p) { return std::max(0, deepest - p.fromBottom); }});
    return regions;
}

}  // namespace

// `taken` is read by cell index and needs an entry for each cell of the outline. A `deepest` below
// 1 gives an empty list.
std::vector<Layout> Layouts(const Outline& outline, int deepest, const std::vector<bool>& taken) {
    const std::vector<Place> places = Places(outline);
    std::vector<Layout> layouts;
    // Keyed by depths, not by name: of two regions that cover the same cells here, the one made
    // first lends its name.
    std::set<std::vector<int>> seen;
    const auto make = [&](const std::string& name, const Region& region, int scale) {
        Layout layout{name, std::vector<int>(outline.cells.size(), 0)};
        for (std::size_t cell = 0; cell < places.size(); ++cell) {
            if (outline.cells[cell] != Floor::Solid || taken[cell]) continue;
            layout.depths[cell] = std::min(deepest, region(places[cell]) * scale);
        }
        const int cells = layout.Cells();
        if (cells < 2 || !seen.insert(layout.depths).second) return;
        layouts.push_back(std::move(layout));
    };
    const std::vector<Named> flat = FlatRegions(outline);
    for (int depth = 1; depth <= deepest; ++depth) {
        for (const Named& named : flat)
            make(fmt::format("{} x{}", named.name, depth), named.region, depth);
    }
    // With a single layer there is nothing to grade.
    if (deepest > 1) {
        for (const Named& named : GradedRegions(deepest)) make(named.name, named.region, 1);
    }
    return layouts;
}

namespace {

// Expects a non-empty list, since the search starts from its front. On a tie in distance the
// earlier layout stays nearest.
template <class Measure>
const Layout& Near(Random& random, const std::vector<Layout>& layouts, int wanted,
                   Measure measure) {
    std::vector<const Layout*> close;
    const Layout* nearest = &layouts.front();
    for (const Layout& layout : layouts) {
        const int size = measure(layout);
        if (std::abs(size - wanted) < std::abs(measure(*nearest) - wanted)) nearest = &layout;
        // Whole-number form of 0.75 to 1.25 times `wanted`, both ends included: 20 accepts 15 to
        // 25, and 10 accepts 8 to 12.
        if (size * 4 >= wanted * 3 && size * 4 <= wanted * 5) close.push_back(&layout);
    }
    // The fallback takes nothing from `random`, so whether a draw is used up depends on the
    // layouts offered.
    if (close.empty()) return *nearest;
    return *close[std::size_t(random.Range(0, int(close.size())))];
}

}  // namespace

const Layout& NearLayers(Random& random, const std::vector<Layout>& layouts, int wanted) {
    return Near(random, layouts, wanted, [](const Layout& layout) { return layout.Layers(); });
}

const Layout& NearCells(Random& random, const std::vector<Layout>& layouts, int wanted) {
    return Near(random, layouts, wanted, [](const Layout& layout) { return layout.Cells(); });
}

}  // namespace sugarvane
