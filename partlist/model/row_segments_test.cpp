// The columns of placed rows: rows join the first column whose start lies less than 1
// beside them, each column runs from its lowest to its highest row and takes the key of
// its lowest row, and the columns come in the order of those keys.
#include "partlist/model/row_segments.h"

#include <gtest/gtest.h>

#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

class RowSegmentsTest : public ModelTest {
protected:
    // A standard row (180 wide, 5.5 high) with its lower-left corner at the point.
    static AcDbObjectId addRow(int number, int show, AcGePoint3d at) {
        return addStandardRow(number, show, L"<标准>", at);
    }
};

TEST_F(RowSegmentsTest, ColumnsOfRowsInTheOrderOfTheirLowestRow) {
    AcDbObjectIdArray rows;
    rows.append(addRow(1, 0, {0, 11, 0}));
    rows.append(addRow(2, 0, {0, 0, 0}));      // lowest of the first column: its start and key
    rows.append(addRow(3, 0, {0, 5.5, 0}));
    rows.append(addRow(5, 0, {0.99, 30, 0}));  // 0.99 beside: the same column, its end
    rows.append(addRow(1, 9, {-200, 0, 0}));   // display order 9 before number 1
    rows.append(addRow(4, 0, {1, 50, 0}));     // 1 beside: a column of its own
    rows.append(addRow(6, -1, {400, 0, 0}));   // a negative order comes last
    rows.append(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    AcGePoint3dArray starts, ends;
    CollectRowSegmentPoints(rows, starts, ends);
    const AcGePoint3d wantedStarts[] = {{180, 0, 0}, {181, 50, 0}, {-20, 0, 0}, {580, 0, 0}};
    const AcGePoint3d wantedEnds[] = {{180.99, 35.5, 0}, {181, 55.5, 0}, {-20, 5.5, 0}, {580, 5.5, 0}};
    ASSERT_EQ(starts.length(), 4);
    ASSERT_EQ(ends.length(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(starts[i].isEqualTo(wantedStarts[i])) << i << ": " << starts[i].x << "," << starts[i].y;
        EXPECT_TRUE(ends[i].isEqualTo(wantedEnds[i])) << i << ": " << ends[i].x << "," << ends[i].y;
    }

    CollectRowSegmentPoints(AcDbObjectIdArray(), starts, ends);
    EXPECT_TRUE(starts.isEmpty() && ends.isEmpty());
}

}  // namespace
