// Table grids drawn from counts and two corners, with the counts remembered.
#include "annocore/frame/table_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "annocore/frame/library_test_fixture.h"

namespace {

// Feeds scripted answers to the grid command and counts the lines it leaves in model space. The
// three calls share one drawing, so the line totals add up from call to call, and the row and
// column counts kept between calls decide what Enter means. The order of the calls therefore
// matters.
class TableGridTest : public AnnoLibraryTest {
protected:
    // Sorts lines by the coordinate their two ends share and skips entities that do not open as a
    // line. The totals cover the whole model space, not just the latest call.
    static void countLines(int& horizontal, int& vertical) {
        horizontal = vertical = 0;
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->hostEntityIds()) {
            AcDbLine* line = nullptr;
            if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) continue;
            if (std::fabs(line->startPoint().y - line->endPoint().y) < 1e-9) ++horizontal;
            if (std::fabs(line->startPoint().x - line->endPoint().x) < 1e-9) ++vertical;
            EXPECT_EQ(line->colorIndex(), 256);
            line->close();
        }
        space->close();
    }
};

TEST_F(TableGridTest, RowsAndColumnsGiveTheirLines) {
    answer({InputEntry::makeNumber(3), InputEntry::makeNumber(2), InputEntry::makePoint(0, 0),
            InputEntry::makePoint(40, -30)});
    DrawTableGrid();
    int horizontal = 0, vertical = 0;
    countLines(horizontal, vertical);
    // 3 rows need 4 horizontal lines and 2 columns need 3 vertical ones; the corner at y -30 makes
    // the row height -10.
    EXPECT_EQ(horizontal, 4);
    EXPECT_EQ(vertical, 3);

    // The next call offers the last counts; Enter keeps them.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makePoint(100, 0),
            InputEntry::makePoint(140, 30)});
    DrawTableGrid();
    EXPECT_NE(transcript().find(L"表格行数<3>"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"表格列数<2>"), std::wstring::npos);
    countLines(horizontal, vertical);
    EXPECT_EQ(horizontal, 8);
    EXPECT_EQ(vertical, 6);

    // A count of 1 draws nothing and asks for no corner.
    answer({InputEntry::makeNumber(1), InputEntry::makeEnter(), InputEntry::makePoint(0, 0)});
    DrawTableGrid();
    // The point is still queued because the command returned before asking for a corner.
    EXPECT_EQ(currentInputQueue().size(), 1u);
    currentInputQueue().clear();
    countLines(horizontal, vertical);
    EXPECT_EQ(horizontal + vertical, 14);
}

}  // namespace
