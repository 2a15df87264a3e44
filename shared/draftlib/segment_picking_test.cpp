// Segments picked by the user or found under a point, nested blocks included.
#include "draftlib/segment_picking.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/virtual_view.h"

namespace {

// Each test gets its own document, so entities made in one cannot be hit by picks in another.
class SegmentPicking : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Segments.dwg");
        hostSetView(50, 0, 100);
    }
    void TearDown() override {
        // The queue outlives the test, so a pick left over would answer a prompt of the next one.
        currentInputQueue().clear();
        acDocManager->destroyDocument(doc);
    }
    void make(resbuf* list) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
    }
    // Has to come before the call under test, which takes its pick from the queue.
    void pickAt(double x, double y) { currentInputQueue().push(InputEntry::makePickAt(x, y)); }
    AcApDocument* doc = nullptr;
};

// Compares x and y only; z is not checked.
void expectPoint(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

}  // namespace

TEST_F(SegmentPicking, PolylineSegmentsAndCircles) {
    const double v0[3] = {0, 0, 0}, v1[3] = {10, 0, 0}, v2[3] = {20, 0, 0}, v3[3] = {20, 20, 0};
    // A bulge belongs to the vertex before it, so 42 curves the segment from v2 to v3. It is the
    // tangent of a quarter of the arc's angle, so 1.0 means a half circle.
    make(acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 100, L"AcDbPolyline", 90, 4, 70, 0, 10, v0, 10, v1,
                       10, v2, 42, 1.0, 10, v3, 0));
    AcGePoint3d point, start, end, centre;
    // A value that no call returns, so the 0 below must have been written.
    int kind = -5;
    // A pick on the second straight segment: the first one lies on the same line and wins.
    pickAt(15, 0);
    ASSERT_EQ(PickSegment(L"\n选择:", point, kind, start, end, centre), RTNORM);
    EXPECT_EQ(kind, 0);
    expectPoint(start, 0, 0);
    expectPoint(end, 10, 0);
    expectPoint(point, 15, 0);
    // The half circle from (20,0) to (20,20) bulges to the east, through (30,10).
    pickAt(30, 10);
    ASSERT_EQ(PickArcSegment(L"\n选择:", point, centre, start, end), RTNORM);
    // The centre of a half circle is the middle of its chord, here (20, 10), with radius 10.
    expectPoint(centre, 20, 10);
    expectPoint(start, 20, 0);
    expectPoint(end, 20, 20);
    pickAt(30, 10);
    // The arc under the pick is skipped, and both straight segments lie on y = 0, 10 away from the
    // point.
    EXPECT_EQ(PickLineSegment(L"\n选择:", point, start, end), RTERROR);

    const double c[3] = {60, 0, 0};
    make(acutBuildList(RTDXF0, L"CIRCLE", 10, c, 40, 5.0, 0));
    pickAt(60, 5);
    ASSERT_EQ(PickSegment(L"\n选择:", point, kind, start, end, centre), RTNORM);
    EXPECT_EQ(kind, 1);
    expectPoint(start, 65, 0);
    expectPoint(end, 65, 0);
    pickAt(60, 5);
    EXPECT_EQ(PickLineSegment(L"\n选择:", point, start, end), RTERROR);

    // Cancelled: the host's status, outputs untouched.
    start.set(-1, -1, 0);
    // No pick is left in the queue at this point, and the prompt then ends as cancelled.
    EXPECT_EQ(PickSegment(L"\n选择:", point, kind, start, end, centre), RTCAN);
    expectPoint(start, -1, -1);
}

TEST_F(SegmentPicking, LinesInsideBlocksAreReportedWhereTheyAre) {
    const double o[3] = {0, 0, 0}, e[3] = {0, 10, 0};
    // What is made between BLOCK and ENDBLK goes into the block definition, so the order of these
    // three calls matters.
    make(acutBuildList(RTDXF0, L"BLOCK", 2, L"EDGE", 10, o, 70, 0, 0));
    make(acutBuildList(RTDXF0, L"LINE", 10, o, 11, e, 0));
    make(acutBuildList(RTDXF0, L"ENDBLK", 0));
    const double at[3] = {100, 0, 0};
    hostSetView(100, 0, 100);
    // Inserted at x 100, the block's line from (0, 0) to (0, 10) lies from (100, 0) to (100, 10).
    make(acutBuildList(RTDXF0, L"INSERT", 2, L"EDGE", 10, at, 0));
    // Starts 0.2 beside the line, so the result also shows that the point was snapped.
    AcGePoint3d point(100.2, 5, 0), start, end, centre;
    int kind = 9;
    ASSERT_EQ(GetSegmentAtPoint(point, kind, start, end, centre), RTNORM);
    EXPECT_EQ(kind, 0);
    expectPoint(start, 100, 0);
    expectPoint(end, 100, 10);
    expectPoint(point, 100, 5);  // snapped onto the line
    AcGePoint3d nowhere(300, 300, 0);
    EXPECT_NE(GetSegmentAtPoint(nowhere, kind, start, end, centre), RTNORM);
    // The call before left 0 here, so -1 proves the reset.
    EXPECT_EQ(kind, -1);
}
