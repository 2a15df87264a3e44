// Filling recorded segments: rows stacked bottom-up and top-down with the segment's end
// as the limit of the last row's lower edge, rows going on past the last segment, the
// header at each segment start that wants one (the later header copied from the third
// on) and the direction character of every row.
#include "partlist/layout/segment_filling.h"

#include <gtest/gtest.h>

#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/segment_grid.h"
#include "partlist/layout/layout_test_fixture.h"

namespace {

class SegmentFillingTest : public LayoutTest {};

TEST_F(SegmentFillingTest, RowsFillEachSegmentUpOrDownAndGoOnPastTheLast) {
    const AcDbObjectIdArray rows = makeRows(7);
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    ASSERT_GT(h, 0);
    const struct {
        const char* what;
        int direction;
        AcGePoint3d start, end;
        std::vector<double> expectedY;  // lower edges
    } cases[] = {
        {"bottom-up: a sixth row on the end still goes in, the seventh goes on", 0, {0, 0, 0}, {0, 5 * h, 0},
         {0, h, 2 * h, 3 * h, 4 * h, 5 * h, 6 * h}},
        {"top-down: upper edges from the start down to the end", 1, {0, 5 * h, 0}, {0, 0, 0},
         {4 * h, 3 * h, 2 * h, h, 0, -h, -2 * h}},
    };
    for (const auto& c : cases) {
        AcGePoint3dArray starts, ends;
        starts.append(c.start);
        ends.append(c.end);
        LayoutRowsInSegments(rows, starts, ends, AcDbObjectId(), AcDbObjectId(), CUIntArray(), c.direction);
        for (int i = 0; i < rows.length(); ++i) {
            EXPECT_NEAR(lowerLeft(rows[i]).x, -w, 1e-9) << c.what << " row " << i;
            EXPECT_NEAR(lowerLeft(rows[i]).y, c.expectedY[i], 1e-9) << c.what << " row " << i;
            EXPECT_EQ(rowBlock(rows[i]).sFlag.Mid(1, 1), c.direction ? CString(L"1") : CString(L"0")) << c.what;
        }
    }
}

TEST_F(SegmentFillingTest, HeadersStandAtTheSegmentsThatWantOne) {
    const CString drawing = writeHeaderDrawing(L"header_a", 180, 12);
    const AcDbObjectIdArray rows = makeRows(9);
    const double h = rowHeight(rows[0]);
    AcGePoint3dArray starts, ends;
    for (int k = 0; k < 3; ++k) {
        starts.append(AcGePoint3d(500 - 200 * k, 0, 0));
        ends.append(AcGePoint3d(500 - 200 * k, 12 + 2 * h, 0));  // header and three rows
    }
    const struct {
        const char* what;
        std::vector<unsigned> flags;
        std::vector<double> headerRights;  // right edges of the headers left, by order of the tag then x
    } cases[] = {
        {"flags 1 1 1: first header, later header, a copy", {1, 1, 1}, {500, 300, 100}},
        {"flags 1 0 1: the later header erased, a copy at the third", {1, 0, 1}, {500, 100}},
    };
    for (const auto& c : cases) {
        AcDbObjectIdArray tagged = selectAll(acutBuildList(1001, kHeaderTagApp, 0));
        for (int i = 0; i < tagged.length(); ++i) EraseEntity(tagged[i]);
        const AcDbObjectId first = InsertHeaderDrawing(drawing, L"<标准>", 0, 1.0, false);
        const AcDbObjectId later = InsertHeaderDrawing(drawing, L"<标准>", 1, 1.0, false);
        CUIntArray flags;
        for (unsigned f : c.flags) flags.Add(f);
        LayoutRowsInSegments(rows, starts, ends, first, later, flags, 0);
        std::vector<double> rights;
        for (const Header& header : headers()) {
            rights.push_back(header.max.x);
            EXPECT_NEAR(header.min.y, 0.0, 1e-9) << c.what;
            EXPECT_EQ(header.attributes, 2) << c.what;  // the constant definition gives none
        }
        std::sort(rights.rbegin(), rights.rend());
        ASSERT_EQ(rights.size(), c.headerRights.size()) << c.what;
        for (size_t i = 0; i < rights.size(); ++i) EXPECT_NEAR(rights[i], c.headerRights[i], 1e-9) << c.what;
        // The first row of every segment with a header sits on it.
        EXPECT_NEAR(lowerLeft(rows[0]).y, 12.0, 1e-9) << c.what;
        EXPECT_NEAR(lowerLeft(rows[3]).y, c.flags[1] ? 12.0 : 0.0, 1e-9) << c.what;
    }
}

TEST_F(SegmentFillingTest, NothingMovesForBadSegmentsOrAFirstIdThatIsNoRow) {
    AcDbObjectIdArray rows = makeRows(2);
    const AcGePoint3d before = lowerLeft(rows[1]);
    AcGePoint3dArray one, two;
    one.append(AcGePoint3d(0, 0, 0));
    two.append(AcGePoint3d(0, 0, 0));
    two.append(AcGePoint3d(0, 50, 0));
    LayoutRowsInSegments(rows, one, two, AcDbObjectId(), AcDbObjectId(), CUIntArray(), 0);
    LayoutRowsInSegments(rows, AcGePoint3dArray(), AcGePoint3dArray(), AcDbObjectId(), AcDbObjectId(), CUIntArray(), 0);
    AcDbObjectIdArray withLine;
    withLine.append(addLine({0, 0, 0}, {1, 1, 0}));
    withLine.append(rows[1]);
    LayoutRowsInSegments(withLine, one, one, AcDbObjectId(), AcDbObjectId(), CUIntArray(), 0);
    EXPECT_EQ(lowerLeft(rows[1]), before);
}

TEST(RowDirection, TheSecondCharacterTellsTheDirection) {
    const struct {
        const wchar_t* flag;
        bool downward;
        const wchar_t* expected;
    } cases[] = {{L"10", true, L"11"}, {L"10", false, L"10"}, {L"", true, L"01"},
                 {L"", false, L"00"}, {L"1", true, L"11"},  {L"0012", true, L"0112"}};
    for (const auto& c : cases) EXPECT_EQ(WithDirectionCharacter(c.flag, c.downward), CString(c.expected)) << c.flag;
}

TEST(SegmentGrid, AnAddedSegmentFollowsTheLastOneLeftward) {
    const struct {
        std::vector<AcGePoint3d> starts, ends;
        AcGePoint3d start, end;
    } cases[] = {
        {{}, {}, {30, 40, 0}, {30, 40 + 20 * 7, 0}},  // the first: from the given point, 20 rows up
        {{{100, 50, 0}}, {{100, 250, 0}}, {-80, 50, 0}, {-80, 250, 0}},
    };
    for (const auto& c : cases) {
        AcGePoint3dArray starts, ends;
        for (const AcGePoint3d& p : c.starts) starts.append(p);
        for (const AcGePoint3d& p : c.ends) ends.append(p);
        AppendDefaultSegment(starts, ends, {30, 40, 0}, 7, 180);
        EXPECT_TRUE(starts.last().isEqualTo(c.start));
        EXPECT_TRUE(ends.last().isEqualTo(c.end));
    }
}

}  // namespace
