// The curve at a point: the first crossed entity of model space decides.
#include "annocore/frame/curve_at_point.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/polyline.h"

namespace {

// The fixture keeps the outputs as members, so a test can check both what a search wrote and what
// it left alone. Entities go into model space in the order the tests add them, and that order
// decides which one a probe reports.
class CurveAtPointTest : public AnnoLibraryTest {
protected:
    int find(AcGePoint3d at, double diameter) { return FindCurveAt(at, diameter, kind, start, end, centre); }

    int kind = -1;
    AcGePoint3d start{-1, -1, -1};
    AcGePoint3d end{-1, -1, -1};
    AcGePoint3d centre{-1, -1, -1};
};

TEST_F(CurveAtPointTest, LinesGiveTheirEndsCirclesAndArcsTheirCentres) {
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    addCircle(AcGePoint3d(50, 50, 0), 10);
    add(new AcDbArc(AcGePoint3d(-50, 50, 0), 10, 0, 3.14159));

    // The probe has radius 1 and its centre is 0.5 above the line, so its outline cuts the line
    // twice.
    EXPECT_EQ(find(AcGePoint3d(30, 0.5, 0), 2), 0);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(start, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(end, AcGePoint3d(100, 0, 0));

    // The probe spans x 59.5 to 61.5 and so cuts the circle's edge at x 60.
    EXPECT_EQ(find(AcGePoint3d(60.5, 50, 0), 2), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(centre, AcGePoint3d(50, 50, 0));

    // Clears the previous centre, so the next check needs a fresh write.
    centre.set(0, 0, 0);
    EXPECT_EQ(find(AcGePoint3d(-50, 60.5, 0), 2), 0);
    EXPECT_EQ(centre, AcGePoint3d(-50, 50, 0));
    // The arc's missing lower half is not crossed.
    EXPECT_EQ(find(AcGePoint3d(-50, 39.5, 0), 2), 3);
}

TEST_F(CurveAtPointTest, TheFirstCrossedEntityEndsTheSearch) {
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(10, -10));
    polyline->addVertexAt(1, AcGePoint2d(10, 10));
    // Added before the line on purpose, as swapping the two would make the line the answer.
    add(polyline);
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
    EXPECT_EQ(find(AcGePoint3d(10, 0, 0), 2), 3) << "the polyline comes first, although the line crosses too";
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(start, AcGePoint3d(-1, -1, -1));
    // This probe covers x 14 to 16, clear of the polyline at x 10.
    EXPECT_EQ(find(AcGePoint3d(15, 0, 0), 2), 0) << "past the polyline the line is found";
}

TEST_F(CurveAtPointTest, NothingNearbyOrOnlyErasedOrInALayout) {
    // Lies exactly where the first search looks, but in paper space, which is not walked.
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), L"*Paper_Space");
    AcDbObjectId erased = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, erased, AcDb::kForWrite), Acad::eOk);
    line->erase();
    line->close();
    addLine(AcGePoint3d(0, 10, 0), AcGePoint3d(100, 10, 0));
    EXPECT_EQ(find(AcGePoint3d(50, 0, 0), 2), 3);
    EXPECT_EQ(kind, -1);
    // The probe covers y 4 to 6, between the erased line at 0 and the live one at 10.
    EXPECT_EQ(find(AcGePoint3d(50, 5, 0), 2), 3) << "a circle inside the gap crosses nothing";
}

}  // namespace
