// Straight curves: intersections (crossing, parallel, colinear, skew, bounded) and
// closest points on lines and segments.
#include <gtest/gtest.h>

#include "ge/geometry.h"

namespace {
// Exercises the straight curves through tables of cases and a few single checks, in 3D first and
// then in 2D. Lines and segments go through the same intersection and closest-point calls, so the
// differences in the expected results come from the segment ends. This tolerance is looser than
// the 1e-10 default and is used to compare computed points.
const AcGeTol kTight(1e-9, 1e-9);
using P = AcGePoint3d;
using V = AcGeVector3d;
using P2 = AcGePoint2d;
}  // namespace

TEST(LinearEnt3d, IntersectWithCases) {
    struct Case {
        const char* name;
        AcGeLine3d a, b;
        bool meets;
        AcGePoint3d at;
    };
    // The far crossing uses coordinates in the millions to show that the distance test between the
    // lines does not suffer from their size. The skew pair differs only by a gap of 1 along Z.
    const Case cases[] = {
        {"crossing in XY", {P(0, 0, 0), V(1, 1, 0)}, {P(0, 4, 0), V(1, -1, 0)}, true, {2, 2, 0}},
        {"crossing far from the origin", {P(1e6, 2e6, 0), V(3, 1, 0)}, {P(1e6 + 3, 2e6, 0), V(0, 1, 0)}, true,
         {1e6 + 3, 2e6 + 1, 0}},
        {"crossing in space", {P(1, 1, 1), V(0, 0, 1)}, {P(0, 0, 5), V(1, 1, 0)}, true, {1, 1, 5}},
        {"parallel", {P(0, 0, 0), V(1, 0, 0)}, {P(0, 1, 0), V(-2, 0, 0)}, false, {}},
        {"colinear", {P(0, 0, 0), V(1, 0, 0)}, {P(5, 0, 0), V(3, 0, 0)}, false, {}},
        {"skew", {P(0, 0, 0), V(1, 0, 0)}, {P(0, 0, 1), V(0, 1, 0)}, false, {}},
    };
    for (const Case& c : cases) {
        // A marker value that no case expects, so the else branch can tell that a miss left the
        // output alone.
        AcGePoint3d at(-99, -99, -99);
        EXPECT_EQ(c.a.intersectWith(c.b, at), c.meets) << c.name;
        if (c.meets) {
            EXPECT_TRUE(at.isEqualTo(c.at, kTight)) << c.name << ": " << at.x << "," << at.y << "," << at.z;
        } else {
            EXPECT_TRUE(at.isEqualTo({-99, -99, -99})) << c.name << ": output written";
        }
    }
}

TEST(LinearEnt3d, SegmentsMeetOnlyWithinTheirEnds) {
    const AcGeLineSeg3d base(P(0, 0, 0), P(10, 0, 0));
    AcGePoint3d at;
    // Both parameters are 0.5 here.
    EXPECT_TRUE(base.intersectWith(AcGeLineSeg3d(P(5, -1, 0), P(5, 1, 0)), at));
    EXPECT_TRUE(at.isEqualTo({5, 0, 0}));
    // The crossing would need parameter -0.5 on the second segment, far beyond the slack.
    EXPECT_FALSE(base.intersectWith(AcGeLineSeg3d(P(5, 1, 0), P(5, 3, 0)), at));  // stops short
    // Parameter 1 on the base and 0 on the other: ends count as part of a segment.
    EXPECT_TRUE(base.intersectWith(AcGeLineSeg3d(P(10, 0, 0), P(12, 3, 0)), at));  // touches the end
    EXPECT_TRUE(at.isEqualTo({10, 0, 0}));
    // A segment against an unbounded line that crosses its extension.
    EXPECT_FALSE(base.intersectWith(AcGeLine3d(P(11, 0, 0), V(0, 1, 0)), at));
    // The same X = 11 that the segment refused at parameter 1.1 is accepted once neither entity
    // has ends.
    EXPECT_TRUE(AcGeLine3d(P(0, 0, 0), V(1, 0, 0)).intersectWith(AcGeLine3d(P(11, 5, 0), V(0, 1, 0)), at));
    EXPECT_TRUE(at.isEqualTo({11, 0, 0}));
}

TEST(LinearEnt3d, ClosestPointOnLineAndSegment) {
    // The vector is deliberately not a unit one: for (4,3,0) the dot product 8 divided by the
    // squared length 4 gives parameter 2, which evaluates to (4,0,0).
    const AcGeLine3d line(P(0, 0, 0), V(2, 0, 0));
    const AcGeLineSeg3d seg(P(0, 0, 0), P(10, 0, 0));
    struct Case {
        AcGePoint3d from, onLine, onSeg;
    };
    const Case cases[] = {
        {{4, 3, 0}, {4, 0, 0}, {4, 0, 0}},
        {{-5, 2, 7}, {-5, 0, 0}, {0, 0, 0}},
        {{13, -1, 0}, {13, 0, 0}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(line.closestPointTo(c.from).isEqualTo(c.onLine, kTight));
        EXPECT_TRUE(seg.closestPointTo(c.from).isEqualTo(c.onSeg, kTight));
    }
    // The closest point is clamped to (10,0,0), leaving the offset (3,4,0) of length 5.
    EXPECT_DOUBLE_EQ(seg.distanceTo({13, 4, 0}), 5.0);
    EXPECT_TRUE(seg.isOn({3, 0, 0}));
    EXPECT_FALSE(seg.isOn({11, 0, 0}));
    EXPECT_TRUE(line.direction().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(seg.midPoint().isEqualTo({5, 0, 0}));
}

TEST(LinearEnt3d, ParallelAndColinearQueries) {
    const AcGeLine3d a(P(0, 0, 0), V(1, 1, 0));
    // Opposite directions of different length still count as parallel.
    EXPECT_TRUE(a.isParallelTo(AcGeLine3d(P(5, 0, 0), V(-2, -2, 0))));
    // Parallel, but (5,0,0) lies about 3.5 away from the line through the origin.
    EXPECT_FALSE(a.isColinearTo(AcGeLine3d(P(5, 0, 0), V(-2, -2, 0))));
    EXPECT_TRUE(a.isColinearTo(AcGeLineSeg3d(P(3, 3, 0), P(4, 4, 0))));
    EXPECT_TRUE(a.isPerpendicularTo(AcGeLine3d(P(5, 0, 0), V(1, -1, 0))));
    EXPECT_TRUE(a.isKindOf(AcGe::kLinearEnt3d));
    EXPECT_TRUE(a.isKindOf(AcGe::kCurve3d));
    // isKindOf() climbs from a class to its bases, so a sibling class does not match.
    EXPECT_FALSE(a.isKindOf(AcGe::kLineSeg3d));
}

TEST(LinearEnt2d, IntersectWithCases) {
    struct Case {
        const char* name;
        AcGeLineSeg2d a, b;
        bool meets;
        AcGePoint2d at;
    };
    // In the missing case the lines would cross at (2,2), which is parameter 2 on the first
    // segment. Overlapping colinear segments share many points, yet report no intersection because
    // they are parallel.
    const Case cases[] = {
        {"crossing", {P2(0, 0), P2(4, 4)}, {P2(0, 4), P2(4, 0)}, true, {2, 2}},
        {"touching at an end", {P2(0, 0), P2(4, 0)}, {P2(4, 0), P2(4, 3)}, true, {4, 0}},
        {"missing", {P2(0, 0), P2(1, 1)}, {P2(0, 4), P2(4, 0)}, false, {}},
        {"parallel", {P2(0, 0), P2(4, 0)}, {P2(0, 1), P2(4, 1)}, false, {}},
        {"overlapping colinear", {P2(0, 0), P2(4, 0)}, {P2(2, 0), P2(6, 0)}, false, {}},
    };
    for (const Case& c : cases) {
        AcGePoint2d at;
        EXPECT_EQ(c.a.intersectWith(c.b, at), c.meets) << c.name;
        if (c.meets) {
            EXPECT_TRUE(at.isEqualTo(c.at, kTight)) << c.name;
        }
    }
    AcGePoint2d at;
    // The second line is built from two points and meets the first below both of them, at
    // parameter -1.5.
    EXPECT_TRUE(AcGeLine2d(P2(0, 0), AcGeVector2d(1, 0)).intersectWith(AcGeLine2d(P2(7, 3), P2(7, 5)), at));
    EXPECT_TRUE(at.isEqualTo({7, 0}));
    // The raw parameter is -0.3 and is clamped to the start.
    EXPECT_TRUE(AcGeLineSeg2d(P2(0, 0), P2(10, 0)).closestPointTo({-3, 4}).isEqualTo({0, 0}));
}
