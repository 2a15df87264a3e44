// Polyline vertices by exact class: lightweight and 2D polylines.
#include "annocore/frame/polyline_vertices.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entities/polyline_3d.h"
#include "db/entities/vertex.h"

namespace {

class PolylineVerticesTest : public AnnoLibraryTest {
protected:
    static AcDbObjectId lightweight(int n) {
        auto* p = new AcDbPolyline();
        for (int i = 0; i < n; ++i) p->addVertexAt(i, AcGePoint2d(i * 10, 0));
        return add(p);
    }
    static AcDbObjectId polyline2d(int n) {
        AcGePoint3dArray points;
        for (int i = 0; i < n; ++i) points.append(AcGePoint3d(i * 10, 5, 0));
        auto* p = new AcDb2dPolyline(AcDb::k2dSimplePoly, points, 0, Adesk::kFalse, 0.5, 0.7);
        return add(p);
    }
};

TEST_F(PolylineVerticesTest, BothKindsCountReadMoveAndAppend) {
    for (AcDbObjectId id : {lightweight(3), polyline2d(3)}) {
        EXPECT_EQ(CountPolylineVertices(id), 3);
        AcGePoint3d point;
        ASSERT_EQ(GetPolylineVertex(id, 1, point), 1);
        EXPECT_EQ(point.x, 10);
        EXPECT_EQ(GetPolylineVertex(id, 3, point), 0) << "an index equal to the count";
        SetPolylineVertex(id, 1, AcGePoint3d(10, 40, 0));
        ASSERT_EQ(GetPolylineVertex(id, 1, point), 1);
        EXPECT_EQ(point.y, 40);
        AppendPolylineVertex(id, AcGePoint3d(50, 50, 0));
        EXPECT_EQ(CountPolylineVertices(id), 4);
        ASSERT_EQ(GetPolylineVertex(id, 3, point), 1);
        EXPECT_EQ(point.x, 50);
        EXPECT_EQ(point.y, 50);
        SetPolylineVertex(id, 9, AcGePoint3d(0, 0, 0));  // no such vertex: nothing
        ASSERT_EQ(GetPolylineVertex(id, 3, point), 1);
        EXPECT_EQ(point.x, 50);
    }
}

TEST_F(PolylineVerticesTest, AppendedVerticesTakeTheDefaultWidths) {
    AcDbObjectId id = polyline2d(2);
    AppendPolylineVertex(id, AcGePoint3d(30, 0, 0));
    AcDb2dPolyline* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbObjectIterator> it(p->vertexIterator());
    AcDbObjectId last;
    for (it->start(); !it->done(); it->step()) last = it->objectId();
    p->close();
    AcDb2dVertex* vertex = nullptr;
    ASSERT_EQ(acdbOpenObject(vertex, last, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(vertex->startWidth(), 0.5);
    EXPECT_EQ(vertex->endWidth(), 0.7);
    vertex->close();

    AcDbObjectId lw = lightweight(2);
    AppendPolylineVertex(lw, AcGePoint3d(30, 0, 0));
    AcDbPolyline* light = nullptr;
    ASSERT_EQ(acdbOpenObject(light, lw, AcDb::kForRead), Acad::eOk);
    double startWidth = 9, endWidth = 9;
    light->getWidthsAt(2, startWidth, endWidth);
    light->close();
    EXPECT_EQ(startWidth, 0);
}

TEST_F(PolylineVerticesTest, OtherClassesAreLeftAlone) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(0, 0, 0));
    points.append(AcGePoint3d(1, 1, 1));
    AcDbObjectId poly3d = add(new AcDb3dPolyline(AcDb::k3dSimplePoly, points));
    AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    for (AcDbObjectId id : {poly3d, line, AcDbObjectId()}) {
        EXPECT_EQ(CountPolylineVertices(id), 0);
        AcGePoint3d point(7, 7, 7);
        EXPECT_EQ(GetPolylineVertex(id, 0, point), 0);
        EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
        AppendPolylineVertex(id, point);
    }
    EXPECT_EQ(IsEntityOfClassAnno(line, L"acdbline"), 1);
    EXPECT_EQ(IsEntityOfClassAnno(line, L"AcDbCurve"), 0) << "the exact class only";
    EXPECT_EQ(IsEntityOfClassAnno(AcDbObjectId(), L"AcDbLine"), 0);
}

}  // namespace
