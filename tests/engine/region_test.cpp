/*
 * Builds regions from small boards drawn as text and checks that the joined parts are few and
 * leave the gaps uncovered.
 */
#include <gmock/gmock.h>

#include "engine/draw/region.h"

namespace sugarvane {
namespace {

TEST(RegionTest, ABoardOfCellsBecomesAFewRectanglesThatCoverTheSamePixels) {
    struct Case {
        const char* cells;  // rows of # (a cell) and . (none), 10 pixels a cell
        std::size_t parts;
    };
    // The ring needs a bar above, a bar below and a piece on either side, so 4. In the slanted
    // board no two rows span the same columns, so its 3 rows stay apart.
    const Case cases[]{
        {"###\n###\n###", 1},
        {"###\n#.#\n###", 4},
        {".##\n###\n##.", 3},
    };
    for (const Case& test : cases) {
        Region region;
        std::vector<Rect> cells;
        int row = 0, column = 0;
        for (const char* letter = test.cells; *letter; ++letter) {
            if (*letter == '\n') {
                ++row;
                column = 0;
                continue;
            }
            const Rect cell{Vec2{column * 10.f, row * 10.f},
                            Vec2{column * 10.f + 10, row * 10.f + 10}};
            if (*letter == '#') {
                region.Add(cell);
                cells.push_back(cell);
            }
            ++column;
        }
        region.JoinColumns();
        EXPECT_EQ(region.parts().size(), test.parts) << test.cells;
        for (const Rect& cell : cells) EXPECT_TRUE(region.Covers(cell)) << test.cells;
        // A board in one part has no gap, so only the others must fail to cover the full square of
        // 30.
        EXPECT_FALSE(region.Covers(Rect{Vec2{0}, Vec2{30}}) && test.parts > 1) << test.cells;
    }
}

}  // namespace
}  // namespace sugarvane
