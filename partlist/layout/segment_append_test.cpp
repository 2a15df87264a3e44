// Rows appended to a list in segments: over seeded segment layouts (one to three segments,
// up or down, with and without headers, rows of two heights), the rows a list appended
// row by row takes stand where the list filled at once puts them, bit for bit with their
// direction; where an appended row would begin a segment nothing moves.
#include "partlist/layout/segment_append.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/layout_test_fixture.h"
#include "partlist/layout/segment_filling.h"

namespace {

// Each seed builds a random list and random segments, fills them with all rows at once for
// reference, then lays out only the earlier rows and appends the rest. An accepted append has to
// match the reference exactly, and a refused one has to leave every row where it stood. LayOut
// serves both fillings, starting each from fresh headers so that none is left over from the one
// before.
class SegmentAppendTest : public LayoutTest {
protected:
    // Erases the header inserts and lays the rows out with fresh ones.
    void LayOut(const AcDbObjectIdArray& rows, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends,
                const CUIntArray& flags, int direction, const CString& header) {
        // The inserts are found by the header application's extended data, whatever class they
        // carry.
        AcDbObjectIdArray tagged = selectAll(acutBuildList(1001, kHeaderTagApp, 0));
        for (int i = 0; i < tagged.length(); ++i) EraseEntity(tagged[i]);
        const AcDbObjectId first = InsertHeaderDrawing(header, L"<标准>", 0, 1.0, false);
        const AcDbObjectId later = InsertHeaderDrawing(header, L"<标准>", 1, 1.0, false);
        LayoutRowsInSegments(rows, starts, ends, first, later, flags, direction);
    }
    // No tolerance: the appended rows have to come from the same arithmetic as the whole filling,
    // not merely land close by.
    static bool SameBits(const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

TEST_F(SegmentAppendTest, AppendedRowsStandWhereTheWholeFillingPutsThem) {
    const CString header = writeHeaderDrawing(L"header_append", 180, 12);
    int appended = 0, refused = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // The engine is seeded from the loop counter, so the seed in the trace is enough to repeat
        // a failing case.
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const int before = pick(1, 14), added = pick(1, 3), direction = pick(0, 1);
        AcDbObjectIdArray rows;
        for (int i = 0; i < before + added; ++i) {
            // About one row in four is 9 high instead of 7, so slots can't be reckoned from a
            // single row height.
            const double height = pick(0, 3) == 0 ? 9.0 : 7.0;
            rows.append(addStandardRow(i + 1, 0, L"<标准>", AcGePoint3d(2000, 2000 + 20.0 * i, 0),
                                       [height](CKVDoRevTableRow& row) { row.dRowHeight = height; }));
        }
        AcGePoint3dArray starts, ends;
        CUIntArray flags;
        const int segments = pick(1, 3);
        for (int s = 0; s < segments; ++s) {
            // Lengths run from 0 to 48. A length of 0 gives a segment whose start equals its end,
            // which the filling drops; a second term of 0 gives a multiple of 7, where rows of
            // height 7 can end exactly on the segment's end.
            const double x = 500 - 200.0 * s, y = 300.0 + pick(0, 40), length = 7.0 * pick(0, 6) + pick(0, 6);
            starts.append(AcGePoint3d(x, y, 0));
            ends.append(AcGePoint3d(x, direction == 1 ? y - length : y + length, 0));
            flags.Add(static_cast<unsigned>(pick(0, 1)));
        }

        LayOut(rows, starts, ends, flags, direction, header);
        // The reference is read before any row is moved again, since the same row entities are
        // used for both fillings.
        std::vector<AcGePoint3d> atOnce;
        std::vector<CString> directions;
        for (int i = 0; i < rows.length(); ++i) {
            atOnce.push_back(lowerLeft(rows[i]));
            directions.push_back(rowBlock(rows[i]).sFlag);
        }

        AcDbObjectIdArray first;
        for (int i = 0; i < before; ++i) first.append(rows[i]);
        // The new rows are parked far from the segments and given the upward direction, so in a
        // downward list the append has to set both their place and their direction.
        for (int i = before; i < rows.length(); ++i) PlaceLayoutRow(rows[i], AcGePoint3d(3000, 100.0 * i, 0), false);
        LayOut(first, starts, ends, flags, direction, header);
        // Taken after the shorter layout, so it holds the earlier rows in their segments and the
        // new ones at their parking places.
        std::vector<AcGePoint3d> waiting;
        for (int i = 0; i < rows.length(); ++i) waiting.push_back(lowerLeft(rows[i]));
        if (AppendRowsInSegments(rows, before, starts, ends, flags, direction)) {
            ++appended;
            for (int i = 0; i < rows.length(); ++i) {
                EXPECT_TRUE(SameBits(lowerLeft(rows[i]), atOnce[static_cast<size_t>(i)])) << "row " << i;
                EXPECT_EQ(rowBlock(rows[i]).sFlag, directions[static_cast<size_t>(i)]) << "row " << i;
            }
        } else {
            // The earlier rows are checked too: a refusal may not have shifted any of them.
            ++refused;
            for (int i = 0; i < rows.length(); ++i)
                EXPECT_TRUE(SameBits(lowerLeft(rows[i]), waiting[static_cast<size_t>(i)])) << "row " << i;
        }
        // The next seed starts without this one's rows.
        eraseBalloonsAndRows();
    }
    // Without these two counts the test could pass with one of the branches never taken.
    EXPECT_GT(appended, 20) << "most appends take the next slot";
    EXPECT_GT(refused, 0) << "some begin a segment";
}

}  // namespace
