// The selection drive on a drawing: points inside the region move, arc ends slide and
// the lines that ended on them follow, points moved before stay, and what cannot be
// driven is left alone with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/dims/mleader.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/drive_passes.h"
#include "draftcmd/frame/drawing_test_fixture.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Entity {
    ads_name name = {0, 0};
};

Entity Make(const std::wstring& items) {
    EXPECT_EQ(lispEvaluate(L"(entmake '(" + items + L"))", nullptr), RTNORM) << items;
    Entity e;
    acdbEntLast(e.name);
    return e;
}

AcGePoint3d PointOf(const Entity& e, int code, int nth = 0) {
    resbuf* list = acdbEntGet(e.name);
    AcGePoint3d p(1e9, 1e9, 0);
    for (const resbuf* item = list; item; item = item->rbnext)
        if (item->restype == code && nth-- == 0) {
            p.set(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]);
            break;
        }
    acutRelRb(list);
    return p;
}

double RealOf(const Entity& e, int code) {
    resbuf* list = acdbEntGet(e.name);
    const resbuf* item = FindResbufByCode(list, code);
    const double value = item ? item->resval.rreal : -1e9;
    acutRelRb(list);
    return value;
}

#define EXPECT_POINT(actual, ex, ey)                \
    do {                                            \
        const AcGePoint3d p_ = (actual);            \
        EXPECT_NEAR(p_.x, (ex), 1e-6) << #actual;   \
        EXPECT_NEAR(p_.y, (ey), 1e-6) << #actual;   \
    } while (0)

class DriveSelectionTest : public DraftDrawingTest {
protected:
    // Drives what a crossing window through the corners selects, inside that window.
    void driveWindow(double x1, double y1, double x2, double y2, const DriveVector& drive) {
        const ads_point a = {x1, y1, 0}, b = {x2, y2, 0};
        ads_name ss;
        ASSERT_EQ(acedSSGet(L"C", a, b, nullptr, ss), RTNORM);
        DriveRegion region;
        region.corner1.set(x1, y1, 0);
        region.corner2.set(x2, y2, 0);
        DriveSelection(ss, region, drive, run);
        acedSSFree(ss);
    }
    DriveRunState run;
};

}  // namespace

TEST(DriveGeometry, ArcEndSlideKeepsToTheCircle) {
    const AcGePoint3d centre(0, 0, 0);
    struct Case {
        AcGePoint3d end;
        double angle, distance;
        bool slides;
        double x, y;
    } cases[] = {
        // The end at 60 degrees driven 0.5 further right along +x: x grows to 1.0, y drops.
        {{0.5, std::sqrt(0.75), 0}, 0.0, 0.5, true, 1.0, 0.0},
        {{0.5, std::sqrt(0.75), 0}, 0.0, -0.5, true, 0.0, 1.0},
        // Below the drive line it stays below.
        {{0.6, -0.8, 0}, 0.0, -0.6, true, 0.0, -1.0},
        // Driven up along +y from (-0.8, 0.6): its distance from the x axis becomes 0.8.
        {{-0.8, 0.6, 0}, kPi / 2, 0.2, true, -0.6, 0.8},
        // Past the circle: refused.
        {{0.5, std::sqrt(0.75), 0}, 0.0, 0.8, false, 0, 0},
    };
    for (const Case& c : cases) {
        AcGePoint3d slid;
        ASSERT_EQ(SlideArcEnd(centre, 1.0, c.end, {c.angle, c.distance}, slid), c.slides) << c.distance;
        if (!c.slides) continue;
        EXPECT_NEAR(slid.x, c.x, 1e-9) << c.end.x << " " << c.distance;
        EXPECT_NEAR(slid.y, c.y, 1e-9) << c.end.x << " " << c.distance;
        EXPECT_NEAR(std::hypot(slid.x, slid.y), 1.0, 1e-9);
    }
}

TEST(DriveGeometry, RegionInsideIsStrict) {
    const DriveRegion box{{0, 0, 0}, {10, 5, 0}, nullptr};
    EXPECT_TRUE(PointInDriveRegion({5, 2, 0}, box));
    EXPECT_FALSE(PointInDriveRegion({10, 2, 0}, box)) << "on the border";
    EXPECT_FALSE(PointInDriveRegion({5, 0, 0}, box));
    // A triangle given by its edges; the corners play no part then.
    const ads_point a = {0, 0, 0}, b = {10, 0, 0}, c = {0, 10, 0};
    resbuf* edges = acutBuildList(RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, b, RT3DPOINT, c, RT3DPOINT, c, RT3DPOINT, a, 0);
    const DriveRegion polygon{{100, 100, 0}, {200, 200, 0}, edges};
    EXPECT_TRUE(PointInDriveRegion({2, 2, 0}, polygon));
    EXPECT_FALSE(PointInDriveRegion({8, 8, 0}, polygon));
    acutRelRb(edges);
}

TEST(DriveGeometry, MovedPointsAreFoundWithinTheTolerance) {
    DrivePointSet moved;
    EXPECT_EQ(RecordMovedPoint(moved, {1, 1, 0}, {0.0, 2.0}), RTNONE);
    EXPECT_TRUE(moved.contains({3.00005, 0.99995, 7}));
    EXPECT_FALSE(moved.contains({3.0002, 1, 0}));
    EXPECT_EQ(RecordMovedPoint(moved, {3, 1, 0}, {0.0, 2.0}), RTNORM) << "found: nothing recorded";
    EXPECT_EQ(moved.size(), 1u);
}

TEST_F(DriveSelectionTest, WindowOnTheRightEndStretchesTheRectangle) {
    // A 50 x 20 rectangle of lines, a polyline slot and a circle on the right; a rotated
    // dimension of 50 along the bottom.
    const Entity bottom = Make(L"(0 . \"LINE\") (10 0 0 0) (11 50 0 0)");
    const Entity right = Make(L"(0 . \"LINE\") (10 50 0 0) (11 50 20 0)");
    const Entity left = Make(L"(0 . \"LINE\") (10 0 0 0) (11 0 20 0)");
    const Entity poly = Make(L"(0 . \"LWPOLYLINE\") (100 . \"AcDbEntity\") (100 . \"AcDbPolyline\") (90 . 2) (70 . 0) "
                             L"(10 10 10) (10 48 10)");
    const Entity hole = Make(L"(0 . \"CIRCLE\") (10 45 10 0) (40 . 2)");
    const ads_point d1 = {0, 0, 0}, d2 = {50, 0, 0}, d3 = {25, -10, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._dimlinear", RT3DPOINT, d1, RT3DPOINT, d2, RT3DPOINT, d3, RTNONE), RTNORM);
    Entity dim;
    acdbEntLast(dim.name);

    driveWindow(40, -5, 60, 25, {0.0, 10.0});

    EXPECT_POINT(PointOf(bottom, 11), 60, 0);
    EXPECT_POINT(PointOf(right, 10), 60, 0);
    EXPECT_POINT(PointOf(right, 11), 60, 20);
    EXPECT_POINT(PointOf(left, 11), 0, 20);  // outside the window
    EXPECT_POINT(PointOf(poly, 10, 0), 10, 10);
    EXPECT_POINT(PointOf(poly, 10, 1), 58, 10);
    EXPECT_POINT(PointOf(hole, 10), 55, 10);
    double measured = 0;
    ASSERT_TRUE(GetDimensionMeasurement(dim.name, measured));
    EXPECT_NEAR(measured, 60, 1e-6);

    // A second window over the same end in the same run: the points it finds there were
    // moved already and stay.
    driveWindow(55, -5, 65, 25, {0.0, 10.0});
    EXPECT_POINT(PointOf(right, 10), 60, 0);
    EXPECT_POINT(PointOf(hole, 10), 55, 10);
}

TEST_F(DriveSelectionTest, CutArcEndSlidesAndTheLineOnItFollows) {
    // A quarter arc from (10, 0) to (0, 10) about the origin; a line ends on its start.
    const Entity arc = Make(L"(0 . \"ARC\") (10 0 0 0) (40 . 10) (50 . 0.0) (51 . 1.5707963267948966)");
    const Entity line = Make(L"(0 . \"LINE\") (10 10 0 0) (11 10 -20 0)");
    driveWindow(5, -25, 15, 2, {kPi, 4.0});  // 4 to the left

    EXPECT_POINT(PointOf(arc, 10), 0, 0);
    EXPECT_NEAR(RealOf(arc, 40), 10, 1e-9);
    // The start lay on the drive's line through the centre; it slides to x = 6 on the
    // side of the arc's span.
    const double y = std::sqrt(100.0 - 36.0);
    EXPECT_NEAR(RealOf(arc, 50), std::atan2(y, 6.0), 1e-9);
    EXPECT_POINT(PointOf(line, 10), 6, y);
    EXPECT_POINT(PointOf(line, 11), 6, -20);  // inside the window: moved by the drive
}

TEST_F(DriveSelectionTest, WhatCannotBeDrivenStaysAndTheRestIsDriven) {
    const Entity arc = Make(L"(0 . \"ARC\") (10 0 0 0) (40 . 10) (50 . 0.0) (51 . 1.5707963267948966)");
    const Entity line = Make(L"(0 . \"LINE\") (10 30 0 0) (11 30 5 0)");
    Make(L"(0 . \"BLOCK\") (2 . \"STRETCHED\") (70 . 0) (10 0 0 0)");
    Make(L"(0 . \"LINE\") (10 0 0 0) (11 1 0 0)");
    Make(L"(0 . \"ENDBLK\")");
    const Entity insert = Make(L"(0 . \"INSERT\") (2 . \"STRETCHED\") (10 31 1 0) (41 . 2.0) (42 . 1.0) (43 . 1.0)");
    driveWindow(5, -5, 40, 8, {0.0, 15.0});  // the arc's start would leave its circle

    EXPECT_NEAR(RealOf(arc, 50), 0.0, 1e-12);
    EXPECT_POINT(PointOf(line, 10), 45, 0);
    EXPECT_NE(transcript().find(L"无法驱动该实体。"), std::wstring::npos);
    ads_name sub;
    ASSERT_TRUE(get_blk_subent(insert.name, sub, 0));
    resbuf* inner = acdbEntGet(sub);
    EXPECT_DOUBLE_EQ(FindResbufByCode(inner, 11)->resval.rpoint[0], 1.0) << "unequal scales: block untouched";
    acutRelRb(inner);
}

TEST_F(DriveSelectionTest, TextsCrossingTheWindowMoveWhole) {
    const Entity crossing = Make(L"(0 . \"TEXT\") (10 8 0 0) (40 . 2.5) (1 . \"A long label\")");
    driveWindow(10, -1, 20, 5, {kPi / 2, 3.0});
    EXPECT_POINT(PointOf(crossing, 10), 8, 3);  // only crossing the window, moved whole
}

TEST_F(DriveSelectionTest, MultileaderTextAndVerticesInsideMove) {
    // Arrow tip (5, 2) outside the window, a bend (12, 4) and the text at (14, 6) inside.
    const Entity leader = Make(
        L"(0 . \"MULTILEADER\") (100 . \"AcDbEntity\") (100 . \"AcDbMLeader\") (300 . \"CONTEXT_DATA{\") "
        L"(41 . 2.5) (290 . 1) (304 . \"{\\\\C1;M8}\") (12 14 6 0) (302 . \"LEADER{\") (10 13 5 0) "
        L"(304 . \"LEADER_LINE{\") (10 5 2 0) (10 12 4 0) (305 . \"}\") (303 . \"}\") (301 . \"}\")");
    driveWindow(10, -1, 30, 10, {0.0, 5.0});
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, leader.name), Acad::eOk);
    AcDbMLeader* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3d p;
    object->getTextLocation(p);
    EXPECT_POINT(p, 19, 6);
    EXPECT_POINT(object->landingPoint(), 18, 5);  // carried by its text
    object->getVertex(0, 0, p);
    EXPECT_POINT(p, 5, 2);
    object->getVertex(0, 1, p);
    EXPECT_POINT(p, 17, 4);
    std::unique_ptr<AcDbMText> text(object->mtext());
    EXPECT_EQ(text->contentsString(), L"M8") << "pass 1 cleared the format codes";
    object->close();

    // The same place again in this run: the text was moved there before, nothing moves.
    driveWindow(15, -1, 30, 10, {0.0, 5.0});
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    object->getTextLocation(p);
    EXPECT_POINT(p, 19, 6);
    object->getVertex(0, 1, p);
    EXPECT_POINT(p, 17, 4);
    object->close();
}
