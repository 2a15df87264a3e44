// Tangent points from a point and common tangents.
#include "annocore/frame/tangent_constructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/plane_angles.h"
#include "db/entities/arc.h"
#include "db/entities/ellipse.h"

namespace {

// Checks tangent results against geometry worked out independently: known angles on a circle, the
// gradient of a turned ellipse, and radii perpendicular to the line joining two touching points.
// Refusals are tested too, with points whose values must survive the call. The curves are local
// objects passed by address and are not added to a drawing.
constexpr double kPi = std::numbers::pi;

class TangentConstructionsTest : public AnnoDrawingTest {};

TEST_F(TangentConstructionsTest, CirclesFromOutsidePoints) {
    AcDbCircle circle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5);
    AcGePoint3d t1, t2;
    ASSERT_EQ(TangentPointsFromPoint(&circle, AcGePoint3d(20, 0, 0), t1, t2), 1);
    // At 2r from the centre the touching points lie 60 degrees either side.
    EXPECT_TRUE(t1.isEqualTo(AcGePoint3d(10 + 5 * std::cos(kPi / 3), 5 * std::sin(kPi / 3), 0)));
    EXPECT_TRUE(t2.isEqualTo(AcGePoint3d(10 + 5 * std::cos(kPi / 3), -5 * std::sin(kPi / 3), 0)));
    // The angles 2 and 3 leave the touching points at +-60 degrees (about 1.05) off the drawn
    // part, yet they must match those of the circle.
    AcDbArc arc(AcGePoint3d(10, 0, 0), 5, 2, 3);  // taken as its whole circle
    AcGePoint3d a1, a2;
    ASSERT_EQ(TangentPointsFromPoint(&arc, AcGePoint3d(20, 0, 0), a1, a2), 1);
    EXPECT_TRUE(a1.isEqualTo(t1));
    // One point serves as both outputs, so a write to either would show.
    AcGePoint3d kept(7, 7, 7);
    EXPECT_EQ(TangentPointsFromPoint(&circle, AcGePoint3d(15, 0, 0), kept, kept), 0) << "on the circle";
    EXPECT_EQ(TangentPointsFromPoint(&circle, AcGePoint3d(11, 0, 0), kept, kept), 0) << "inside";
    EXPECT_EQ(kept, AcGePoint3d(7, 7, 7));
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(TangentPointsFromPoint(&line, AcGePoint3d(20, 0, 0), t1, t2), 0);
}

TEST_F(TangentConstructionsTest, EllipsesTouchedFromOutside) {
    const double phi = kPi / 5;
    const AcGePoint3d c(3, 4, 0);
    // The half axes are 6 and 0.5 * 6 = 3, hence the 36 and 9 in the checks below.
    AcDbEllipse ellipse(c, AcGeVector3d::kZAxis, AcGeVector3d(6 * std::cos(phi), 6 * std::sin(phi), 0), 0.5);
    for (AcGePoint3d p : {AcGePoint3d(20, 4, 0), AcGePoint3d(3, 15, 0), AcGePoint3d(-10, -10, 0)}) {
        AcGePoint3d t1, t2;
        ASSERT_EQ(TangentPointsFromPoint(&ellipse, p, t1, t2), 1) << p.x << "," << p.y;
        for (const AcGePoint3d& t : {t1, t2}) {
            // On the ellipse, and the line from p touches it there: p - t is along the
            // tangent, perpendicular to the gradient (u/a^2, v/b^2).
            const double dx = t.x - c.x, dy = t.y - c.y;
            // u and v are the touching point's coordinates along the major and minor axes, found
            // by turning the offset from the centre back by phi.
            const double u = dx * std::cos(phi) + dy * std::sin(phi);
            const double v = -dx * std::sin(phi) + dy * std::cos(phi);
            EXPECT_NEAR(u * u / 36 + v * v / 9, 1, 1e-9);
            // The gradient is formed along the ellipse's axes and turned forward by phi, because p
            // - t is in drawing coordinates.
            const double gx = u / 36 * std::cos(phi) - v / 9 * std::sin(phi);
            const double gy = u / 36 * std::sin(phi) + v / 9 * std::cos(phi);
            EXPECT_NEAR(gx * (p.x - t.x) + gy * (p.y - t.y), 0, 1e-9);
        }
        EXPECT_FALSE(t1.isEqualTo(t2));
    }
    // A point on the line through the centre along the minor axis gives no result.
    AcGePoint3d t1, t2;
    AcGePoint3d onMinor(c.x - 20 * std::sin(phi), c.y + 20 * std::cos(phi), 0);
    EXPECT_EQ(TangentPointsFromPoint(&ellipse, onMinor, t1, t2), 0);
    // From the centre itself x0 and y0 are 0, so A and B are 0 and the reader of the discriminant
    // returns before dividing by A.
    EXPECT_EQ(TangentPointsFromPoint(&ellipse, c, t1, t2), 0) << "inside";
}

TEST_F(TangentConstructionsTest, NearerTangentPointsAndCommonTangents) {
    AcDbCircle left(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
    AcDbCircle right(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 4);
    AcGePoint3d q(20, 5, 0);
    // Seen from the origin, the right circle is touched at about (19.2, 3.92) and (19.2, -3.92).
    // The start (20, 5) is nearer to the upper point and moves there by about 1.3.
    EXPECT_EQ(MoveToNearerTangentPoint(AcGePoint3d(0, 0, 0), &right, q, 0.001), 1);
    EXPECT_GT(q.y, 0) << "the upper touching point";
    AcGePoint3d kept = q;
    EXPECT_EQ(MoveToNearerTangentPoint(AcGePoint3d(0, 0, 0), &right, q, 100), 0) << "a tolerance larger than the move";
    EXPECT_EQ(q, kept);

    // Starting near the upper outer tangent, the points settle on it.
    AcGePoint3d p1(0, 2, 0), p2(20, 4, 0);
    // Two separate circles have four common tangents; the starting points decide which one is
    // reached.
    RefineCommonTangent(&left, p1, &right, p2, 1e-9);
    const double radiusAt1 = p1.distanceTo(AcGePoint3d(0, 0, 0));
    const double radiusAt2 = p2.distanceTo(AcGePoint3d(20, 0, 0));
    EXPECT_NEAR(radiusAt1, 2, 1e-9);
    EXPECT_NEAR(radiusAt2, 4, 1e-9);
    // A line touches a circle where it is perpendicular to the radius, so the dot product with
    // each radius must vanish.
    const AcGeVector3d along = (p2 - p1).normal();
    EXPECT_NEAR(along.dotProduct(p1 - AcGePoint3d(0, 0, 0)), 0, 1e-6) << "the line touches the first circle";
    EXPECT_NEAR(along.dotProduct(p2 - AcGePoint3d(20, 0, 0)), 0, 1e-6) << "and the second";
    // Rules out the mirrored tangent below, which would pass the checks above as well.
    EXPECT_GT(p1.y, 0);

    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcGePoint3d a(1, 1, 0), b(2, 2, 0);
    // The unsupported curve comes first and the circle second: b must stay put although the circle
    // alone would have given it a touching point.
    RefineCommonTangent(&line, a, &right, b, 1e-9);
    EXPECT_EQ(a, AcGePoint3d(1, 1, 0));
    EXPECT_EQ(b, AcGePoint3d(2, 2, 0));
}

}  // namespace
