// Lines, circles, arcs, ellipses and lightweight polylines as curves: extents, transforms
// and transformed copies, explode, intersections, object snaps, grips and parameters.
#include <cmath>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"

using namespace entitytest;

namespace {

// Matches by distance anywhere in the array, so a test doesn't depend on the order in which
// intersections are reported.
bool hasPoint(const AcGePoint3dArray& pts, const AcGePoint3d& p, double tol = 1e-7) {
    for (int i = 0; i < pts.length(); ++i)
        if (pts[i].distanceTo(p) <= tol) return true;
    return false;
}

// The caller owns the result and has to delete it. Segment i starts at vertex i, so the bottom is
// 0, the right side 1, the round top 2 and the closing left side 3; tests below index by these
// numbers.
AcDbPolyline* squareWithRoundCorner() {
    // (0,0) -> (10,0) -> (10,10) arc bulging outwards to (0,10) -> closed back to (0,0).
    auto* p = new AcDbPolyline();
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(10, 0));
    // A bulge is the tangent of a quarter of the sweep, so 1.0 gives 4 * atan(1) = 180 degrees.
    // With a chord of 10 the radius is 5 and the centre is (5, 10).
    p->addVertexAt(2, AcGePoint2d(10, 10), 1.0);  // semicircle through (5, 15)
    p->addVertexAt(3, AcGePoint2d(0, 10));
    // Closing adds the segment from (0, 10) to (0, 0) without a fifth vertex, which is why the end
    // parameter is 4.
    p->setClosed(true);
    return p;
}

TEST(CurveEntities, ExtentsFollowTheCurves) {
    struct Case { const char* name; AcDbEntity* e; AcGePoint3d lo, hi; };
    // The ellipse has its major axis along Y with length 4, and ratio 0.5 gives 2 along X. The
    // bulge lifts the top from y = 10 by its radius 5 to 15, which the vertices alone would not
    // show.
    Case cases[] = {
        {"line", new AcDbLine(AcGePoint3d(3, -1, 0), AcGePoint3d(-2, 4, 1)), AcGePoint3d(-2, -1, 0), AcGePoint3d(3, 4, 1)},
        {"circle", new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2), AcGePoint3d(-1, -1, 0), AcGePoint3d(3, 3, 0)},
        {"quarter arc", new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI / 2), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)},
        {"ellipse", new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 4, 0), 0.5),
         AcGePoint3d(-2, -4, 0), AcGePoint3d(2, 4, 0)},
        {"polyline with a bulge", squareWithRoundCorner(), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 15, 0)},
    };
    for (Case& c : cases) {
        AcDbExtents ext;
        ASSERT_EQ(c.e->getGeomExtents(ext), Acad::eOk) << c.name;
        EXPECT_TRUE(nearPoint(ext.minPoint(), c.lo, 1e-9)) << c.name;
        EXPECT_TRUE(nearPoint(ext.maxPoint(), c.hi, 1e-9)) << c.name;
        delete c.e;
    }
}

// A circle can't become an ellipse in place, so transformBy refuses the matrix, while
// getTransformedCopy may hand back an entity of another class.
TEST(CurveEntities, NonUniformScalingMakesEllipsesOfCirclesAndArcs) {
    AcGeMatrix3d stretch;
    stretch.entry[0][0] = 2.0;  // x doubled
    AcDbCircle circle(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 1.0);
    // The refusal must leave the circle as it was, because the copy taken next is expected to come
    // from the centre (1, 0, 0).
    EXPECT_EQ(circle.transformBy(stretch), Acad::eCannotScaleNonUniformly);
    AcDbEntity* copy = nullptr;
    ASSERT_EQ(circle.getTransformedCopy(stretch, copy), Acad::eOk);
    auto* ellipse = AcDbEllipse::cast(copy);
    ASSERT_NE(ellipse, nullptr);
    // Doubling x moves the centre from 1 to 2 and gives semi-axes 2 along X and 1 along Y, hence
    // the ratio 0.5.
    EXPECT_TRUE(nearPoint(ellipse->center(), AcGePoint3d(2, 0, 0)));
    EXPECT_NEAR(ellipse->majorRadius(), 2.0, 1e-12);
    EXPECT_NEAR(ellipse->radiusRatio(), 0.5, 1e-12);
    // The copy belongs to the caller. It is deleted here because the same pointer receives the
    // arc's copy below.
    delete copy;

    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI / 2);
    ASSERT_EQ(arc.getTransformedCopy(stretch, copy), Acad::eOk);
    auto* part = AcDbEllipse::cast(copy);
    ASSERT_NE(part, nullptr);
    AcGePoint3d s, e;
    part->getStartPoint(s);
    part->getEndPoint(e);
    // The arc ran from (1, 0) to (0, 1); the stretched ends show that the copy keeps the trimmed
    // range and isn't a whole ellipse.
    EXPECT_TRUE(nearPoint(s, AcGePoint3d(2, 0, 0)));
    EXPECT_TRUE(nearPoint(e, AcGePoint3d(0, 1, 0)));
    delete copy;
}

// An arc runs counter-clockwise about its normal. Mirroring reverses that direction, so with the
// normal kept at +Z the image of the old end, (0, 1), has to become the start and (-1, 0) the end.
TEST(CurveEntities, MirroringAnArcKeepsItsNormalAndSwapsItsEnds) {
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI / 2);  // (1,0) to (0,1)
    AcGeMatrix3d mirror;
    mirror.entry[0][0] = -1.0;
    ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis));
    AcGePoint3d s, e;
    arc.getStartPoint(s);
    arc.getEndPoint(e);
    EXPECT_TRUE(nearPoint(s, AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(nearPoint(e, AcGePoint3d(-1, 0, 0)));

    AcDbPolyline* p = squareWithRoundCorner();
    ASSERT_EQ(p->transformBy(mirror), Acad::eOk);
    double bulge = 0.0;
    p->getBulgeAt(2, bulge);
    // The mirrored round part runs from (-10, 10) to (0, 10) and still bulges upwards, which is
    // now a clockwise turn, so the bulge changes sign and keeps its size.
    EXPECT_DOUBLE_EQ(bulge, -1.0);
    AcDbExtents ext;
    p->getGeomExtents(ext);
    EXPECT_TRUE(nearPoint(ext.minPoint(), AcGePoint3d(-10, 0, 0)));
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(0, 15, 0)));
    delete p;
}

TEST(CurveEntities, PolylineExplodesIntoLinesAndArcs) {
    AcDbPolyline* p = squareWithRoundCorner();
    p->setColorIndex(5);
    AcDbVoidPtrArray parts;
    ASSERT_EQ(p->explode(parts), Acad::eOk);
    // Four vertices and the closing side make four parts, in segment order, so index 2 is the
    // round top.
    ASSERT_EQ(parts.length(), 4);
    EXPECT_NE(AcDbLine::cast(static_cast<AcDbEntity*>(parts[0])), nullptr);
    auto* arc = AcDbArc::cast(static_cast<AcDbEntity*>(parts[2]));
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(nearPoint(arc->center(), AcGePoint3d(5, 10, 0)));
    EXPECT_NEAR(arc->radius(), 5.0, 1e-12);
    // Seen from the centre (5, 10), the segment starts at (10, 10), angle 0, and ends at (0, 10),
    // angle pi.
    EXPECT_NEAR(arc->startAngle(), 0.0, 1e-12);
    EXPECT_NEAR(arc->endAngle(), M_PI, 1e-12);
    for (int i = 0; i < parts.length(); ++i) {
        // Each part takes over the colour of the polyline. The array holds plain void pointers, so
        // the parts must be cast back before they are deleted.
        EXPECT_EQ(static_cast<AcDbEntity*>(parts[i])->colorIndex(), 5);
        delete static_cast<AcDbEntity*>(parts[i]);
    }
    delete p;
}

// The lines would meet at (3, 0), which is past the end of a but inside b. Only modes that extend
// a, the entity the call is made on, can find it; extending b alone changes nothing.
TEST(CurveEntities, IntersectWithHonoursTheExtensionModes) {
    AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbLine b(AcGePoint3d(3, -1, 0), AcGePoint3d(3, 1, 0));
    struct Case { AcDb::Intersect mode; int count; };
    for (Case c : {Case{AcDb::kOnBothOperands, 0}, Case{AcDb::kExtendThis, 1}, Case{AcDb::kExtendArg, 0},
                   Case{AcDb::kExtendBoth, 1}}) {
        AcGePoint3dArray pts;
        ASSERT_EQ(a.intersectWith(&b, c.mode, pts), Acad::eOk);
        EXPECT_EQ(pts.length(), c.count) << c.mode;
    }
    // A line through an ellipse, both extended: the symbol placement of the suite.
    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5, 0.0, M_PI / 2);
    AcDbLine ray(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcGePoint3dArray pts;
    ASSERT_EQ(ellipse.intersectWith(&ray, AcDb::kExtendBoth, pts), Acad::eOk);
    ASSERT_EQ(pts.length(), 2);
    // Putting x = y = t into x²/16 + y²/4 = 1 gives t = sqrt(3.2), about 1.789.
    const double t = std::sqrt(1.0 / (1.0 / 16 + 1.0 / 4));
    EXPECT_TRUE(hasPoint(pts, AcGePoint3d(t, t, 0)));
    EXPECT_TRUE(hasPoint(pts, AcGePoint3d(-t, -t, 0)));
    // A circle about the polyline's corner meets its side and its round part.
    AcDbPolyline* p = squareWithRoundCorner();
    AcDbCircle circle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 3.0);
    // The array still holds the two ellipse hits, and the count below is meant for this call
    // alone.
    pts.setLogicalLength(0);
    ASSERT_EQ(circle.intersectWith(p, AcDb::kOnBothOperands, pts), Acad::eOk);
    EXPECT_EQ(pts.length(), 2);
    EXPECT_TRUE(hasPoint(pts, AcGePoint3d(10, 7, 0)));
    // The centres are 5 apart with radii 3 and 5, so the common chord lies (9 - 25 + 25) / 10 =
    // 0.9 from the small circle's centre, at x = 9.1. The mirror point below y = 10 is not on the
    // upper semicircle.
    EXPECT_TRUE(hasPoint(pts, AcGePoint3d(9.1, 10 + std::sqrt(9 - 0.81), 0)));
    delete p;
}

TEST(CurveEntities, ObjectSnapsAndGrips) {
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI);
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    const AcGeMatrix3d view;
    arc.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), view, snaps, ids);
    EXPECT_EQ(snaps.length(), 2);
    snaps.setLogicalLength(0);
    arc.getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(), AcGePoint3d(), view, snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    EXPECT_TRUE(nearPoint(snaps[0], AcGePoint3d(0, 2, 0)));
    snaps.setLogicalLength(0);
    arc.getOsnapPoints(AcDb::kOsModeQuad, 0, AcGePoint3d(), AcGePoint3d(), view, snaps, ids);
    EXPECT_EQ(snaps.length(), 3);  // 0, 90 and 180 degrees lie on the arc
    snaps.setLogicalLength(0);
    arc.getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(), AcGePoint3d(), view, snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    EXPECT_TRUE(nearPoint(snaps[0], AcGePoint3d(0, 0, 0)));

    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    AcGePoint3dArray grips;
    AcDbIntArray modes;
    line.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 3);
    AcDbIntArray moveMiddle;
    // Of the three grips, index 1 is the middle one. Moving it shifts the whole line, so both ends
    // rise by 1.
    moveMiddle.append(1);
    line.moveGripPointsAt(moveMiddle, AcGeVector3d(0, 1, 0));
    EXPECT_TRUE(nearPoint(line.startPoint(), AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(nearPoint(line.endPoint(), AcGePoint3d(4, 1, 0)));

    // An arc's middle grip reshapes it through three points.
    AcDbIntArray moveArcMiddle;
    moveArcMiddle.append(1);
    // The ends stay at (2, 0) and (-2, 0) while the middle goes from (0, 2) to (0, 3). The circle
    // through these points has its centre at (0, 5/6) and radius 13/6.
    ASSERT_EQ(arc.moveGripPointsAt(moveArcMiddle, AcGeVector3d(0, 1, 0)), Acad::eOk);
    AcGePoint3d s, e;
    arc.getStartPoint(s);
    arc.getEndPoint(e);
    EXPECT_TRUE(nearPoint(s, AcGePoint3d(2, 0, 0)));
    EXPECT_TRUE(nearPoint(e, AcGePoint3d(-2, 0, 0)));
    AcGePoint3d mid;
    double sp, ep;
    arc.getStartParam(sp);
    arc.getEndParam(ep);
    // The new arc starts below its centre's level, so its range passes angle zero. Averaging the
    // parameters finds the top only if the end parameter is larger than the start; folded ones
    // would give the opposite side.
    arc.getPointAtParam((sp + ep) / 2, mid);
    EXPECT_TRUE(nearPoint(mid, AcGePoint3d(0, 3, 0), 1e-9));
}

TEST(CurveEntities, ParametersAndDistances) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
    double end = 0.0, dist = 0.0;
    line.getEndParam(end);
    // A line is parametrised by length, here 5 for the 3-4-5 triangle, and not from 0 to 1.
    EXPECT_DOUBLE_EQ(end, 5.0);
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI);
    ASSERT_EQ(arc.getDistAtParam(M_PI / 2, dist), Acad::eOk);
    EXPECT_NEAR(dist, M_PI, 1e-12);
    AcDbPolyline* p = squareWithRoundCorner();
    p->getEndParam(end);
    EXPECT_DOUBLE_EQ(end, 4.0);
    ASSERT_EQ(p->getDistAtParam(2.5, dist), Acad::eOk);
    // Parameter 2.5 is two straight sides of 10 plus half of the semicircle, whose full length is
    // 5 * pi.
    EXPECT_NEAR(dist, 20.0 + 5.0 * M_PI / 2, 1e-9);
    AcGePoint3d pt;
    ASSERT_EQ(p->getPointAtParam(2.5, pt), Acad::eOk);
    EXPECT_TRUE(nearPoint(pt, AcGePoint3d(5, 15, 0)));
    double param = 0.0;
    ASSERT_EQ(p->getParamAtPoint(AcGePoint3d(10, 5, 0), param), Acad::eOk);
    // The point is halfway up segment 1, hence 1 + 0.5.
    EXPECT_NEAR(param, 1.5, 1e-12);
    EXPECT_EQ(p->getParamAtPoint(AcGePoint3d(50, 50, 0), param), Acad::ePointNotOnEntity);
    AcGeVector3d tangent;
    ASSERT_EQ(p->getFirstDeriv(0.5, tangent), Acad::eOk);
    // The derivative is taken by parameter and isn't a unit vector: one unit of parameter covers
    // the whole side of length 10. For the arc below it has the length of the radius, 2.
    EXPECT_TRUE(tangent.isEqualTo(AcGeVector3d(10, 0, 0)));
    ASSERT_EQ(arc.getFirstDeriv(M_PI / 2, tangent), Acad::eOk);
    EXPECT_TRUE(tangent.isEqualTo(AcGeVector3d(-2, 0, 0)));
    double area = 0.0;
    p->getArea(area);
    // The square gives 100 and the half disc of radius 5 gives about 39.27. The wide tolerance
    // leaves room for an area found by approximation.
    EXPECT_NEAR(area, 100.0 + M_PI * 25.0 / 2, 0.05);
    delete p;
}

TEST(CurveEntities, CircleInAnotherPlaneFilesItsCentreInEntityCoordinates) {
    // Normal (0, 0, -1): entity X runs along world -X.
    AcDbCircle circle(AcGePoint3d(3, 4, 5), AcGeVector3d(0, 0, -1), 1.0);
    EXPECT_TRUE(nearPoint(circle.center(), AcGePoint3d(3, 4, 5)));
    const auto groups = ownGroups(&circle);
    const DxfGroup* centre = findGroup(groups, 10);
    ASSERT_NE(centre, nullptr);
    // The axes for this normal are X = (-1, 0, 0), Y = (0, 1, 0) and Z = (0, 0, -1), so the world
    // point (3, 4, 5) is filed as (-3, 4, -5), while center() still answers in world coordinates.
    EXPECT_DOUBLE_EQ(centre->reals[0], -3.0);
    EXPECT_DOUBLE_EQ(centre->reals[1], 4.0);
    EXPECT_DOUBLE_EQ(centre->reals[2], -5.0);
}

}  // namespace

namespace {

TEST(CurveEntities, IntersectionsWithEntitiesThatAreNotCurvesUseWhatTheyDraw) {
    // A text is met at its box.
    AcDbText text(AcGePoint3d(0, 0, 0), L"AB", AcDbObjectId::kNull, 2.0, 0.0);
    AcDbExtents box;
    ASSERT_EQ(text.getGeomExtents(box), Acad::eOk);
    // The width of the text depends on its font, so the crossing line is placed from the measured
    // box and not at a fixed x.
    const double mid = box.maxPoint().x / 2;
    AcDbLine across(AcGePoint3d(mid, -5, 0), AcGePoint3d(mid, 5, 0));
    AcGePoint3dArray pts;
    ASSERT_EQ(across.intersectWith(&text, AcDb::kOnBothOperands, pts), Acad::eOk);
    ASSERT_EQ(pts.length(), 2);
    // The vertical line enters through the bottom edge at the baseline and leaves through the top
    // edge at the text height, 2.
    EXPECT_TRUE(hasPoint(pts, AcGePoint3d(mid, 0, 0)));
    EXPECT_TRUE(hasPoint(pts, AcGePoint3d(mid, 2, 0)));
}

}  // namespace

namespace {

TEST(CurveEntities, AWidePolylinesExtentsIncludeItsWidth) {
    AcDbPolyline p;
    p.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 2.0, 2.0);
    p.addVertexAt(1, AcGePoint2d(6, 0), 0.0, 2.0, 2.0);
    AcDbExtents ext;
    ASSERT_EQ(p.getGeomExtents(ext), Acad::eOk);
    // A width of 2 puts 1 on either side of the centre line. The ends are cut square at the
    // vertices, so x still stops at 6.
    EXPECT_NEAR(ext.minPoint().y, -1.0, 1e-9);
    EXPECT_NEAR(ext.maxPoint().y, 1.0, 1e-9);
    EXPECT_NEAR(ext.maxPoint().x, 6.0, 1e-9);
}

}  // namespace
