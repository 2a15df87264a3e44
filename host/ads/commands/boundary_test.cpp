// BOUNDARY: the faces of crossing segments and the command's options and polylines.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/commands/boundary_faces.h"
#include "ads/commands/command_test_fixture.h"
#include "ads/selection/selection_sets.h"

namespace {

using planegeom::BoundarySegment;
using planegeom::boundaryAround;

double area(const std::vector<AcGePoint2d>& loop) {
    double a = 0;
    for (size_t i = 0; i < loop.size(); ++i)
        a += loop[i].x * loop[(i + 1) % loop.size()].y - loop[(i + 1) % loop.size()].x * loop[i].y;
    return a / 2;
}

// A frame grid: three columns of overhanging lines crossed by three beams.
std::vector<BoundarySegment> grid() {
    return {{{0, -50}, {0, 1250}},      {{1200, -50}, {1200, 1250}}, {{2400, 0}, {2400, 1200}},
            {{-50, 0}, {2450, 0}},      {{0, 600}, {2400, 600}},     {{2400, 1200}, {0, 1200}}};
}

TEST(BoundaryFaces, SmallestCellAroundThePoint) {
    struct Case {
        AcGePoint2d inside;
        double x0, y0, x1, y1;
    } cases[] = {{{600, 300}, 0, 0, 1200, 600}, {{1800, 900}, 1200, 600, 2400, 1200}, {{100, 1100}, 0, 600, 1200, 1200}};
    for (const Case& c : cases) {
        const auto loop = boundaryAround(grid(), c.inside);
        ASSERT_TRUE(loop) << c.inside.x;
        ASSERT_EQ(loop->size(), 4u) << "corners only";
        EXPECT_NEAR(area(*loop), (c.x1 - c.x0) * (c.y1 - c.y0), 1e-6) << "counter-clockwise";
        for (const AcGePoint2d& p : *loop) {
            EXPECT_TRUE(std::fabs(p.x - c.x0) < 1e-6 || std::fabs(p.x - c.x1) < 1e-6);
            EXPECT_TRUE(std::fabs(p.y - c.y0) < 1e-6 || std::fabs(p.y - c.y1) < 1e-6);
        }
    }
    // Outside every face, and an open chain: nothing.
    EXPECT_FALSE(boundaryAround(grid(), {3000, 300}));
    EXPECT_FALSE(boundaryAround({{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, {{100, 100}, {0, 100}}}, {50, 50}));
}

TEST(BoundaryFaces, LShapeAndAT) {
    // An L of six lines whose long sides are split by a T-junction line inside the frame.
    const std::vector<BoundarySegment> l = {{{0, 0}, {200, 0}},     {{200, 0}, {200, 100}}, {{200, 100}, {100, 100}},
                                            {{100, 100}, {100, 200}}, {{100, 200}, {0, 200}}, {{0, 200}, {0, 0}}};
    auto loop = boundaryAround(l, {50, 50});
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->size(), 6u);
    EXPECT_NEAR(area(*loop), 30000, 1e-6);
    std::vector<BoundarySegment> split = l;
    split.push_back({{100, 0}, {100, 100}});
    loop = boundaryAround(split, {150, 50});
    ASSERT_TRUE(loop);
    EXPECT_NEAR(area(*loop), 10000, 1e-6);
}

class BoundaryCommand : public CommandTest {
protected:
    static double polylineArea(AcDbPolyline* p) {
        std::vector<AcGePoint2d> loop(p->numVerts());
        for (unsigned i = 0; i < p->numVerts(); ++i) p->getPointAt(i, loop[i]);
        return std::fabs(area(loop));
    }
};

TEST_F(BoundaryCommand, PolylineFromTheBoundarySetOnly) {
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    for (const AcDbObjectId& id : {addLine(0, 0, 100, 0), addLine(100, 0, 100, 50), addLine(100, 50, 0, 50),
                                   addLine(0, 50, 0, 0)}) {
        ads_name n;
        name(id, n);
        acedSSAdd(n, set, set);
    }
    addLine(50, -10, 50, 60);  // not in the set: it does not split the region
    const ads_point inside = {30, 20, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"n", RTPICKS, set, RTSTR, L"",
                           RTSTR, L"X", RT3DPOINT, inside, RTSTR, L"", RTNONE),
              RTNORM)
        << transcript();
    acedSSFree(set);
    auto plines = entitiesOf<AcDbPolyline>();
    ASSERT_EQ(plines.size(), 1u);
    inspect<AcDbPolyline>(plines[0], [](AcDbPolyline* p) {
        EXPECT_TRUE(p->isClosed());
        EXPECT_EQ(p->numVerts(), 4u);
        EXPECT_NEAR(polylineArea(p), 5000, 1e-6);
    });
    // Without a set the whole drawing bounds: the extra line halves the region; a point
    // outside fails the command. The parts-list module's answers (Enter at the set, the
    // object type) are taken.
    const ads_point outside = {500, 500, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"", RTSTR, L"o", RTSTR, L"p", RTSTR,
                           L"X", RT3DPOINT, inside, RT3DPOINT, outside, RTSTR, L"", RTNONE),
              RTERROR);
    plines = entitiesOf<AcDbPolyline>();
    ASSERT_EQ(plines.size(), 2u);
    inspect<AcDbPolyline>(plines[1], [](AcDbPolyline* p) {
        EXPECT_NEAR(polylineArea(p), 2500, 1e-6);
    });
    EXPECT_NE(transcript().find(L"Valid hatch boundary not found."), std::wstring::npos) << transcript();
}

}  // namespace
