// Planes: projection, plane coordinates, crossings and mirroring.
#include <gtest/gtest.h>

#include "ge/geometry.h"

namespace {
const AcGeTol kTight(1e-9, 1e-9);
}

TEST(Plane, ProjectionAndPlaneCoordinates) {
    const AcGePlane plane({0, 0, 2}, AcGeVector3d(0, 0, 3));
    EXPECT_TRUE(plane.normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_TRUE(plane.closestPointTo({4, 5, 9}).isEqualTo({4, 5, 2}));
    // The distance is -3 and not -9, because the normal given with length 3 is normalised.
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo({4, 5, -1}), -3.0);
    EXPECT_TRUE(plane.isOn({7, -7, 2}));
    EXPECT_TRUE(AcGePoint3d(4, 5, 9).convert2d(plane).isEqualTo({4, 5}));
    EXPECT_TRUE(AcGePoint3d(plane, AcGePoint2d(4, 5)).isEqualTo({4, 5, 2}));
    // The point is 6 above the plane and the direction rises 2 per step, so it goes back 3 steps:
    // x = 1 - 3 = -2.
    EXPECT_TRUE(AcGePoint3d(1, 1, 8).project(plane, {1, 0, 2}).isEqualTo({-2, 1, 2}));

    const AcGePlane tilted({1, 2, 3}, AcGeVector3d(1, -2, 0.5));
    const AcGePoint3d p(-3, 4, 6);
    // Converting to plane coordinates drops the offset along the normal, so the round trip must
    // equal the orthogonal projection.
    EXPECT_TRUE(AcGePoint3d(tilted, p.convert2d(tilted)).isEqualTo(p.orthoProject(tilted), kTight));
    EXPECT_TRUE((AcGeMatrix3d::worldToPlane(tilted) * AcGeMatrix3d::planeToWorld(tilted)).isIdentity(kTight));
}

TEST(Plane, LineAndPlaneCrossings) {
    const AcGePlane xy;
    AcGePoint3d at;
    EXPECT_TRUE(xy.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 5), AcGeVector3d(1, 0, -1)), at));
    // Falling 5 in z along (1,0,-1) also moves x by 5, from 1 to 6.
    EXPECT_TRUE(at.isEqualTo({6, 1, 0}, kTight));
    EXPECT_FALSE(xy.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 5), AcGeVector3d(1, 0, 0)), at));
    // The unbounded line would cross at (1,1,0), but the segment ends at z = 1.
    EXPECT_FALSE(xy.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, 1, 5), AcGePoint3d(1, 1, 1)), at));

    AcGeLine3d crossing;
    EXPECT_TRUE(xy.intersectWith(AcGePlane({0, 3, 0}, AcGeVector3d::kYAxis), crossing));
    EXPECT_TRUE(crossing.isOn({17, 3, 0}, kTight));
    // Z x Y is -X, so the check is for parallelism and not for equal direction.
    EXPECT_TRUE(crossing.direction().isParallelTo(AcGeVector3d::kXAxis));
    EXPECT_FALSE(xy.intersectWith(AcGePlane({0, 0, 4}, AcGeVector3d::kZAxis), crossing));
}

TEST(Plane, MirroringInAPlaneAndAboutALine) {
    const AcGeMatrix3d inPlane = AcGeMatrix3d::mirroring(AcGePlane({2, 0, 0}, AcGeVector3d::kXAxis));
    EXPECT_TRUE((inPlane * AcGePoint3d(5, 1, 1)).isEqualTo({-1, 1, 1}, kTight));
    // A reflection in a plane reverses handedness, hence -1.
    EXPECT_NEAR(inPlane.det(), -1.0, 1e-12);
    const AcGeMatrix3d aboutLine = AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 1, 0), AcGeVector3d::kXAxis));
    // The point lies 1 beyond the line y = 1 and the half turn puts it 1 before.
    EXPECT_TRUE((aboutLine * AcGePoint3d(3, 2, 0)).isEqualTo({3, 0, 0}, kTight));
    AcGePoint3d p(5, 1, 1);
    EXPECT_TRUE(p.mirror(AcGePlane({2, 0, 0}, AcGeVector3d::kXAxis)).isEqualTo({-1, 1, 1}, kTight));
}
