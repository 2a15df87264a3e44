// Ends of straight two-point entities and entity extents.
#include "annocore/frame/line_ends.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"

namespace {

class LineEndsTest : public AnnoLibraryTest {};

TEST_F(LineEndsTest, StraightTwoPointEntities) {
    auto lightweight = [](int n) {
        auto* p = new AcDbPolyline();
        for (int i = 0; i < n; ++i) p->addVertexAt(i, AcGePoint2d(i * 10, i));
        return add(p);
    };
    auto polyline2d = [](int n) {
        AcGePoint3dArray points;
        for (int i = 0; i < n; ++i) points.append(AcGePoint3d(i * 10, 5, 0));
        return add(new AcDb2dPolyline(AcDb::k2dSimplePoly, points));
    };
    struct Case {
        AcDbObjectId id;
        int found;
        AcGePoint3d start, end;
    } cases[] = {
        {addLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), 1, {1, 2, 3}, {4, 5, 6}},
        {lightweight(2), 1, {0, 0, 0}, {10, 1, 0}},
        {lightweight(3), 0, {}, {}},
        {polyline2d(2), 1, {0, 5, 0}, {10, 5, 0}},
        {polyline2d(3), 0, {}, {}},
        {addCircle(AcGePoint3d(0, 0, 0), 1), 0, {}, {}},
        {AcDbObjectId(), 0, {}, {}},
    };
    for (const Case& c : cases) {
        AcGePoint3d start(-9, -9, -9), end(-9, -9, -9);
        EXPECT_EQ(GetLineEnds(c.id, start, end), c.found);
        if (c.found) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        }
        ads_name name;
        if (acdbGetAdsName(name, c.id) == Acad::eOk) {
            EXPECT_EQ(GetLineEndsByName(name, start, end), c.found);
        }
    }
    ads_name nothing = {0, 0};
    AcGePoint3d start, end;
    EXPECT_EQ(GetLineEndsByName(nothing, start, end), 0);
}

TEST_F(LineEndsTest, Extents) {
    AcGePoint3d low, high;
    ASSERT_EQ(GetEntityExtents(addCircle(AcGePoint3d(5, 5, 0), 2), low, high), 1);
    EXPECT_EQ(low, AcGePoint3d(3, 3, 0));
    EXPECT_EQ(high, AcGePoint3d(7, 7, 0));
    EXPECT_EQ(GetEntityExtents(AcDbObjectId(), low, high), 0);
    EXPECT_EQ(low, AcGePoint3d(3, 3, 0));
}

}  // namespace
