// Locating table cells: inside cells, inner grid lines and the border.
#include "annocore/frame/table_cell.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"

namespace {

class TableCellTest : public AnnoDrawingTest {};

TEST_F(TableCellTest, CellsLinesAndBorder) {
    // Three rows of 8 and four columns of 20 hanging down from (100, 50).
    const AcGePoint3d origin(100, 50, 0);
    struct Case {
        AcGePoint3d p;
        int found;
        int row;
        int column;
    } cases[] = {
        {{105, 45, 0}, 1, 0, 0},  {{175, 28, 0}, 1, 2, 3},  {{139.9, 42.1, 0}, 1, 0, 1},
        {{120, 45, 0}, 1, 0, 1},  // on an inner vertical line: the cell to the right
        {{105, 42, 0}, 1, 1, 0},  // on an inner horizontal line: the cell below
        {{100, 45, 0}, 0, -1, -1}, {{180, 45, 0}, 0, -1, -1}, {{105, 50, 0}, 0, -1, -1}, {{105, 26, 0}, 0, -1, -1},
        {{95, 45, 0}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        int row = -1;
        int column = -1;
        AcGePoint3d centre(-1, -1, -1);
        EXPECT_EQ(LocateTableCell(origin, 3, 8, 4, 20, c.p, row, column, centre), c.found) << c.p.x << "," << c.p.y;
        EXPECT_EQ(row, c.row) << c.p.x << "," << c.p.y;
        EXPECT_EQ(column, c.column) << c.p.x << "," << c.p.y;
        if (c.found) {
            EXPECT_TRUE(centre.isEqualTo(AcGePoint3d(100 + (c.column + 0.5) * 20, 50 - (c.row + 0.5) * 8, 0)));
        }
    }
}

}  // namespace
