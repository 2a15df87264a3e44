// Placed rows moved into given segments: filled up or down with the row that reaches a
// segment's end still in it, rows past the last segment going on, a segment of no length
// skipped, the header drawing at the segments that want one; and the header inserts of a
// list found again with the segments they head.
#include "partlist/layout/segment_application.h"

#include <gtest/gtest.h>

#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_test_fixture.h"

namespace {

class SegmentApplicationTest : public LayoutTest {};

TEST_F(SegmentApplicationTest, RowsFillTheSegmentsInTheirDirection) {
    const AcDbObjectIdArray rows = makeRows(5);
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    const struct {
        const char* what;
        std::vector<AcGePoint3d> starts, ends;
        std::vector<AcGePoint3d> expected;  // lower-left corners
    } cases[] = {
        {"upward: the row reaching the end stays, the rest go on in the next segment",
         {{0, 0, 0}, {-200, 0, 0}}, {{0, 2.5 * h, 0}, {-200, 100, 0}},
         {{-w, 0, 0}, {-w, h, 0}, {-w, 2 * h, 0}, {-200 - w, 0, 0}, {-200 - w, h, 0}}},
        {"downward: hanging from the start; past the last segment the rows go on",
         {{0, 2 * h, 0}}, {{0, 0, 0}},
         {{-w, h, 0}, {-w, 0, 0}, {-w, -h, 0}, {-w, -2 * h, 0}, {-w, -3 * h, 0}}},
        {"a segment of no length is skipped", {{50, 50, 0}, {0, 0, 0}}, {{50, 50, 0}, {0, 100, 0}},
         {{-w, 0, 0}, {-w, h, 0}, {-w, 2 * h, 0}, {-w, 3 * h, 0}, {-w, 4 * h, 0}}},
    };
    for (const auto& c : cases) {
        AcGePoint3dArray starts, ends;
        for (const AcGePoint3d& p : c.starts) starts.append(p);
        for (const AcGePoint3d& p : c.ends) ends.append(p);
        ApplyLayoutSegments(rows, starts, ends, L"", L"", CUIntArray());
        for (int i = 0; i < rows.length(); ++i)
            EXPECT_TRUE(lowerLeft(rows[i]).isEqualTo(c.expected[i])) << c.what << " row " << i;
    }
}

TEST_F(SegmentApplicationTest, HeadersAreInsertedWhereWantedAndFoundAgain) {
    const CString header = writeHeaderDrawing(L"head_apply", 180, 10);
    const AcDbObjectIdArray rows = makeRows(6);
    const double h = rowHeight(rows[0]);
    AcGePoint3dArray starts, ends;
    starts.append(AcGePoint3d(400, 0, 0));
    ends.append(AcGePoint3d(400, 10 + 2.5 * h, 0));
    starts.append(AcGePoint3d(200, 0, 0));
    ends.append(AcGePoint3d(200, 100, 0));
    CUIntArray flags;
    flags.Add(1);
    flags.Add(1);
    ApplyLayoutSegments(rows, starts, ends, header, header, flags);
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(220, 10, 0)));
    EXPECT_TRUE(lowerLeft(rows[3]).isEqualTo(AcGePoint3d(20, 10, 0)));
    ASSERT_EQ(headers().size(), 2u);

    AcGePoint3dArray found, foundEnds;
    CUIntArray hasHeader;
    AcDbObjectIdArray ids;
    FindRowHeaderInserts(rows, found, foundEnds, hasHeader, ids);
    ASSERT_EQ(found.length(), 2);
    EXPECT_EQ(ids.length(), 2);
    ASSERT_EQ(hasHeader.GetSize(), 2);
    EXPECT_EQ(hasHeader[0], 1u);
    EXPECT_EQ(hasHeader[1], 1u);
    EXPECT_TRUE(found[0].isEqualTo(AcGePoint3d(400, 0, 0))) << "the segment starts at the header's lower edge";
}

TEST_F(SegmentApplicationTest, RestackedColumnsKeepTheFirstRowsDirection) {
    const AcDbObjectIdArray rows = makeRows(4);
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    AcGePoint3dArray starts, ends;
    starts.append(AcGePoint3d(0, 0, 0));
    ends.append(AcGePoint3d(0, 2 * h, 0));
    starts.append(AcGePoint3d(-300, 0, 0));
    ends.append(AcGePoint3d(-300, 2 * h, 0));
    const CString lastFlag = rowBlock(rows[3]).sFlag;
    // Upward (no direction recorded): two rows fill the first column up to its end.
    ApplySegmentsToRows(rows, starts, ends);
    EXPECT_TRUE(lowerLeft(rows[1]).isEqualTo(AcGePoint3d(-w, h, 0)));
    EXPECT_TRUE(lowerLeft(rows[2]).isEqualTo(AcGePoint3d(-300 - w, 0, 0)));
    // Downward ("01" on the first row): hanging from each end down to its start.
    CZRVDimEntity* first = nullptr;
    acdbOpenObject(first, rows[0], AcDb::kForWrite);
    TableRowParam p;
    first->GetTableRowParam(p);
    p.sFlag = L"01";
    first->SetTableRowParam(p);
    first->close();
    ApplySegmentsToRows(rows, starts, ends);
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(-w, h, 0)));
    EXPECT_TRUE(lowerLeft(rows[2]).isEqualTo(AcGePoint3d(-300 - w, h, 0)));
    EXPECT_EQ(rowBlock(rows[3]).sFlag, lastFlag) << "the other rows' flags are left alone";
}

}  // namespace
