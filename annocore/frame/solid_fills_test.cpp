// Solid-filled rings and polygons.
#include "annocore/frame/solid_fills.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/hatch.h"

namespace {

class SolidFillsTest : public AnnoLibraryTest {
protected:
    static size_t modelSpaceCount() {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead);
        size_t n = space->hostEntityIds().size();
        space->close();
        return n;
    }
};

TEST_F(SolidFillsTest, RingsBetweenTwoCircles) {
    for (auto [a, b] : {std::pair{5.0, 3.0}, std::pair{3.0, 5.0}}) {
        AcDbObjectId id = AddSolidRing(AcGePoint3d(10, 10, 4), a, b, 1, nullptr);
        AcDbHatch* hatch = nullptr;
        ASSERT_EQ(acdbOpenObject(hatch, id, AcDb::kForRead), Acad::eOk);
        EXPECT_STREQ(hatch->patternName(), L"SOLID");
        EXPECT_EQ(hatch->numLoops(), 2);
        EXPECT_EQ(hatch->loopTypeAt(0) & AcDbHatch::kExternal, AcDbHatch::kExternal);
        EXPECT_EQ(hatch->colorIndex(), 1);
        EXPECT_FALSE(hatch->associative());
        AcDbExtents extents;
        hatch->getGeomExtents(extents);
        EXPECT_NEAR(extents.maxPoint().x, 15, 1e-9) << "whichever radius is larger bounds the ring";
        EXPECT_NEAR(extents.minPoint().y, 5, 1e-9);
        hatch->close();
    }
    const size_t before = modelSpaceCount();
    EXPECT_TRUE(AddSolidRing(AcGePoint3d(0, 0, 0), 2, 2, 1, nullptr).isNull());
    EXPECT_EQ(modelSpaceCount(), before) << "equal radii add nothing";
}

TEST_F(SolidFillsTest, PolygonsFromThreePoints) {
    AcGePoint3dArray square;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}}) square.append(AcGePoint3d(x, y, 0));
    AcDbObjectId id = AddSolidPolygon(square, 5);
    AcDbHatch* hatch = nullptr;
    ASSERT_EQ(acdbOpenObject(hatch, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(hatch->numLoops(), 1);
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    Adesk::Int32 type = 0;
    hatch->getLoopAt(0, type, vertices, bulges);
    EXPECT_EQ(vertices.length(), 4) << "four boundary vertices, no extra one";
    EXPECT_EQ(hatch->colorIndex(), 5);
    hatch->close();
    square.setLogicalLength(2);
    EXPECT_TRUE(AddSolidPolygon(square, 5).isNull());
}

}  // namespace
