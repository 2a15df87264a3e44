// Feet, distances, orthogonal snapping, line intersections and point sorting.
#include "annocore/frame/plane_points.h"

#include <gtest/gtest.h>

#include <vector>

#include "annocore/frame/library_test_fixture.h"

namespace {

class PlanePointsTest : public AnnoDrawingTest {};

TEST_F(PlanePointsTest, FeetAndDistances) {
    AcGePoint3d foot;
    PerpendicularFoot(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(3, 4, 0), foot);
    EXPECT_TRUE(foot.isEqualTo(AcGePoint3d(3, 0, 0)));
    PerpendicularFoot(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0), foot);
    EXPECT_TRUE(foot.isEqualTo(AcGePoint3d(5, 5, 0)));
    PerpendicularFoot(AcGePoint3d(2, 2, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(9, 9, 0), foot);
    EXPECT_EQ(foot, AcGePoint3d(2, 2, 0)) << "equal line points give the first one";
    EXPECT_NEAR(DistanceToLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(50, -7, 0)), 7, 1e-9);
    EXPECT_DOUBLE_EQ(PointDistance(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 2)), 3);
    AcGePoint3d polar;
    PolarPoint(AcGePoint3d(1, 1, 4), 3.141592653589793 / 2, 2, polar);
    EXPECT_TRUE(polar.isEqualTo(AcGePoint3d(1, 3, 4)));
}

TEST_F(PlanePointsTest, OrthogonalSnapByOctant) {
    const AcGePoint3d p(10, 10, 0);
    struct Case {
        AcGePoint3d q;
        AcGePoint3d snapped;
    } cases[] = {
        {{20, 12, 3}, {20, 10, 3}},  {{12, 20, 3}, {10, 20, 3}}, {{20, 20, 0}, {10, 20, 0}},  // 45 degrees: vertical
        {{0, 12, 0}, {0, 10, 0}},    {{8, 0, 0}, {10, 0, 0}},    {{20, 8, 0}, {20, 10, 0}},
    };
    for (const Case& c : cases) {
        AcGePoint3d q = c.q;
        SnapOrthogonal(p, q);
        EXPECT_EQ(q, c.snapped) << c.q.x << "," << c.q.y;
    }
}

TEST_F(PlanePointsTest, LineIntersections) {
    AcDbLine horizontal(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    struct Case {
        AcGePoint3d start, end;
        std::vector<AcGePoint3d> points;
    } cases[] = {
        {{5, 1, 0}, {5, 2, 0}, {{5, 0, 0}}},                 // the second line is extended
        {{20, 1, 0}, {20, 2, 0}, {}},                        // not on the first segment
        {{3, 0, 0}, {30, 0, 0}, {{0, 0, 0}, {10, 0, 0}}},    // collinear: the first line's ends
        {{0, 1, 0}, {10, 1, 0}, {}},                         // parallel
    };
    for (const Case& c : cases) {
        AcGePoint3dArray points;
        points.append(AcGePoint3d(-1, -1, -1));
        AcDbLine other(c.start, c.end);
        IntersectLines(&horizontal, &other, points);
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()) + 1);
        for (size_t i = 0; i < c.points.size(); ++i) EXPECT_TRUE(points[i + 1].isEqualTo(c.points[i]));
    }
}

TEST_F(PlanePointsTest, SortingByMode) {
    auto sorted = [](std::vector<AcGePoint3d> in, int mode) {
        AcGePoint3dArray points;
        for (const auto& p : in) points.append(p);
        SortPoints(points, mode);
        std::vector<AcGePoint3d> out(points.begin(), points.end());
        return out;
    };
    const std::vector<AcGePoint3d> points = {{1, 1, 0}, {0, 1, 0}, {5, 0, 0}};
    EXPECT_EQ(sorted(points, 2), (std::vector<AcGePoint3d>{{5, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(sorted(points, 0), (std::vector<AcGePoint3d>{{0, 1, 0}, {1, 1, 0}, {5, 0, 0}}));
    EXPECT_EQ(sorted(points, 1)[0], AcGePoint3d(5, 0, 0));
    AcGePoint3d p(1, 2, 3);
    AcGePoint3d q(0, 9, 9);
    EXPECT_EQ(SwapPointsIfBefore(p, q, 0), 1);
    EXPECT_EQ(p, AcGePoint3d(0, 9, 9));
    EXPECT_EQ(q, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(SwapPointsIfBefore(p, q, 1), 1);
    EXPECT_EQ(SwapPointsIfBefore(p, q, 1), 0);
}

}  // namespace
