// Helix splines, tubes and solid primitives added to the drawing.
#include "annocore/frame/solid_builders.h"

#include <gtest/gtest.h>

#include <cmath>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/solid3d.h"
#include "db/entities/spline.h"

namespace {

class SolidBuildersTest : public AnnoLibraryTest {
protected:
    static AcDbExtents extentsOf(AcDbObjectId id) {
        AcDbEntity* e = nullptr;
        EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
        AcDbExtents extents;
        if (e) {
            e->getGeomExtents(extents);
            e->close();
        }
        return extents;
    }
    static bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }
};

TEST_F(SolidBuildersTest, HelixFitPoints) {
    AcDbObjectId id = AddHelixSpline(AcGePoint3d(5, 5, 99), 0, 10, 40, 2, 3, nullptr);
    AcDbSpline* spline = nullptr;
    ASSERT_EQ(acdbOpenObject(spline, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3dArray fit;
    for (int i = 0; i < spline->numFitPoints(); ++i) {
        AcGePoint3d p;
        spline->getFitPointAt(i, p);
        fit.append(p);
    }
    EXPECT_EQ(spline->colorIndex(), 3);
    spline->close();
    ASSERT_EQ(fit.length(), 60);
    EXPECT_TRUE(near(fit[29], fit[30])) << "a turn's last point starts the next";
    EXPECT_TRUE(near(fit[0], AcGePoint3d(15, 5, 0))) << "from z 0, whatever the centre's z";
    EXPECT_TRUE(near(fit[29], AcGePoint3d(15, 5, 20)));
    EXPECT_TRUE(near(fit[59], AcGePoint3d(15, 5, 40)));
    EXPECT_TRUE(AddHelixSpline(AcGePoint3d(0, 0, 0), 0, 10, 40, 0, 3, nullptr).isNull());
}

TEST_F(SolidBuildersTest, TubesAlongCurves) {
    auto* line = new AcDbLine(AcGePoint3d(10, 20, 0), AcGePoint3d(110, 20, 0));
    line->setColorIndex(4);
    AcDbObjectId path = add(line);
    struct Case {
        double outer, inner;
    } cases[] = {{5, 3}, {5, 6}, {5, 0}};
    for (const Case& c : cases) {
        AcDbObjectId tube = AddTubeAlongCurve(path, c.outer, c.inner);
        ASSERT_FALSE(tube.isNull()) << c.inner;
        AcDbExtents e = extentsOf(tube);
        EXPECT_TRUE(near(e.minPoint(), AcGePoint3d(10, 15, -5))) << "the extents grow by the outer radius";
        EXPECT_TRUE(near(e.maxPoint(), AcGePoint3d(110, 25, 5)));
        AcDb3dSolid* solid = nullptr;
        ASSERT_EQ(acdbOpenObject(solid, tube, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(solid->colorIndex(), 4) << "the curve's properties";
        // A ring has two outlines at each end; an inner radius at or above the outer one
        // makes a solid tube.
        EXPECT_EQ(solid->wireframe().size(), c.inner > 0 && c.inner < c.outer ? 8u : 6u) << c.inner;
        solid->close();
    }
    EXPECT_TRUE(AddTubeAlongCurve(path, 0, 0).isNull());
    EXPECT_TRUE(AddTubeAlongCurve(AcDbObjectId(), 5, 0).isNull());
    AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 50, 0, 1.5));
    EXPECT_FALSE(AddTubeAlongCurve(arc, 2, 1).isNull());
}

TEST_F(SolidBuildersTest, PrimitivesAtAPoint) {
    AcDbObjectId box = AddBoxSolid(AcGePoint3d(10, 0, 0), 2, 4, 6, 1, nullptr);
    AcDbExtents e = extentsOf(box);
    EXPECT_TRUE(near(e.minPoint(), AcGePoint3d(9, -2, -3)));
    EXPECT_TRUE(near(e.maxPoint(), AcGePoint3d(11, 2, 3)));
    AcDbObjectId frustum = AddFrustumSolid(AcGePoint3d(0, 0, 10), 4, 3, 2, 1, 2, nullptr);
    e = extentsOf(frustum);
    EXPECT_TRUE(near(e.minPoint(), AcGePoint3d(-3, -2, 8)));
    EXPECT_TRUE(near(e.maxPoint(), AcGePoint3d(3, 2, 12)));
    AcDbObjectId sphere = AddSphereSolid(AcGePoint3d(1, 2, 3), 2, 5, L"0");
    e = extentsOf(sphere);
    EXPECT_TRUE(near(e.minPoint(), AcGePoint3d(-1, 0, 1)));
    EXPECT_EQ(ownerName(sphere), L"*Model_Space");
    EXPECT_TRUE(AddSphereSolid(AcGePoint3d(0, 0, 0), 0, 5, nullptr).isNull());
}

}  // namespace
