// New lines, polylines, circles and arcs: plain or wide by the width, with layer and
// colour, into the current space.
#include "annocore/frame/entity_creation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/polyline.h"
#include "db/tables/layer_table_record.h"

namespace {

// Entities are made through the library, reopened by the returned id and checked for geometry,
// width, colour, layer or owning space. The inspect helper opens the id as the class the test
// expects, so a plain entity where a wide one is due fails at the open and the check never runs on
// it.
class EntityCreationTest : public AnnoLibraryTest {
protected:
    template <class T, class Check>
    static void inspect(AcDbObjectId id, Check check) {
        T* entity = nullptr;
        // A failed assertion returns from this helper only; the calling test goes on with its next
        // step.
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        check(entity);
        entity->close();
    }
    static std::wstring layerOf(AcDbEntity* entity) {
        // The caller owns the string that layer() returns, so it is copied and then released with
        // acutDelString.
        ACHAR* name = entity->layer();
        std::wstring text = name ? name : L"";
        acutDelString(name);
        return text;
    }
};

TEST_F(EntityCreationTest, LinesArePlainOrWideByTheWidth) {
    makeLayer(L"Wires");
    AcDbObjectId plain = AddLineEx(AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), 1, 0, L"Wires");
    inspect<AcDbLine>(plain, [](AcDbLine* line) {
        EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 1)) << "a line keeps the z of both points";
        EXPECT_EQ(line->endPoint(), AcGePoint3d(10, 0, 2));
        EXPECT_EQ(line->colorIndex(), 1);
        EXPECT_EQ(layerOf(line), L"Wires");
    });
    // The same ends with a width of 0.5 become a polyline; their z values of 1 and 2 do not reach
    // it, which the elevation of 0 confirms.
    AcDbObjectId wide = AddLineEx(AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), 2, 0.5, nullptr);
    inspect<AcDbPolyline>(wide, [](AcDbPolyline* polyline) {
        EXPECT_EQ(polyline->numVerts(), 2u);
        EXPECT_EQ(polyline->elevation(), 0);
        double startWidth = 0, endWidth = 0;
        // Vertex 1 is the last one and starts no segment, yet it is given the width like the
        // first.
        polyline->getWidthsAt(1, startWidth, endWidth);
        EXPECT_EQ(startWidth, 0.5);
        EXPECT_EQ(endWidth, 0.5);
        EXPECT_EQ(layerOf(polyline), L"0") << "no layer given: the host's choice";
    });
    EXPECT_EQ(ownerName(wide), L"*Model_Space");
}

TEST_F(EntityCreationTest, PolylinesCloseFromThreePoints) {
    AcGePoint3dArray two;
    two.append(AcGePoint3d(0, 0, 0));
    two.append(AcGePoint3d(5, 0, 0));
    // The closed flag is 1 here and in the call below, so only the number of points decides the
    // outcome.
    inspect<AcDbPolyline>(AddPolylineFromPoints(two, 256, 0, 1, nullptr),
                          [](AcDbPolyline* p) { EXPECT_FALSE(p->isClosed()) << "two points stay open"; });
    AcGePoint3dArray three = two;
    // The z of 7 is dropped: the vertex is expected at (5, 5).
    three.append(AcGePoint3d(5, 5, 7));
    inspect<AcDbPolyline>(AddPolylineFromPoints(three, 256, 0.2, 1, nullptr), [](AcDbPolyline* p) {
        EXPECT_TRUE(p->isClosed());
        AcGePoint2d last;
        p->getPointAt(2, last);
        EXPECT_EQ(last, AcGePoint2d(5, 5));
    });
}

TEST_F(EntityCreationTest, CirclesAndWideCircles) {
    inspect<AcDbCircle>(AddCircleEx(AcGePoint3d(1, 2, 0), 3, 4, 0, nullptr), [](AcDbCircle* c) {
        EXPECT_EQ(c->center(), AcGePoint3d(1, 2, 0));
        EXPECT_EQ(c->radius(), 3);
        EXPECT_EQ(c->colorIndex(), 4);
    });
    inspect<AcDbPolyline>(AddCircleEx(AcGePoint3d(1, 2, 0), 3, 4, 0.7, nullptr), [](AcDbPolyline* p) {
        EXPECT_TRUE(p->isClosed());
        // On failure this leaves only the lambda, so inspect still closes the entity.
        ASSERT_EQ(p->numVerts(), 3u);
        double bulge = 0;
        p->getBulgeAt(0, bulge);
        EXPECT_EQ(bulge, 1);
        p->getBulgeAt(1, bulge);
        EXPECT_EQ(bulge, 1);
        AcDbExtents extents;
        p->getGeomExtents(extents);
        // The leftmost point of the curve is 1 - 3 = -2 and the topmost 2 + 3 = 5; half of the
        // width 0.7 adds 0.35 outwards.
        EXPECT_NEAR(extents.minPoint().x, -2 - 0.35, 1e-9) << "the circle of radius 3 with half the width";
        EXPECT_NEAR(extents.maxPoint().y, 5 + 0.35, 1e-9);
    });
}

TEST_F(EntityCreationTest, ArcsThroughThreePoints) {
    const AcGePoint3d a(10, 0, 0), m(0, 10, 0), b(-10, 0, 0);
    inspect<AcDbArc>(AddArcThrough3Points(a, m, b, 3, 0, nullptr), [](AcDbArc* arc) {
        EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(0, 0, 0)));
        EXPECT_NEAR(arc->radius(), 10, 1e-9);
        // From (10, 0) over (0, 10) to (-10, 0) runs counter-clockwise, so the angles go from 0 to
        // pi.
        EXPECT_NEAR(arc->startAngle(), 0, 1e-9);
        EXPECT_NEAR(arc->endAngle(), 3.141592653589793, 1e-9);
    });
    // The ends are swapped and the width is positive, so this call passes on to the wide form. It
    // keeps the given order, and a clockwise half circle has the bulge -1.
    inspect<AcDbPolyline>(AddArcThrough3Points(b, m, a, 3, 1, nullptr), [](AcDbPolyline* p) {
        double bulge = 0;
        p->getBulgeAt(0, bulge);
        EXPECT_NEAR(bulge, -1, 1e-9) << "clockwise from b over m to a";
        AcGePoint2d first;
        p->getPointAt(0, first);
        EXPECT_EQ(first, AcGePoint2d(-10, 0));
    });
    // All three points lie on the x axis, so no circle passes through them, in the plain or the
    // wide form.
    EXPECT_TRUE(AddArcThrough3Points(a, AcGePoint3d(0, 0, 0), b, 3, 0, nullptr).isNull()) << "straight";
    EXPECT_TRUE(AddWideArcThrough3Points(a, AcGePoint3d(0, 0, 0), b, 3, 1, nullptr).isNull());
}

TEST_F(EntityCreationTest, NewEntitiesFollowTheCurrentSpace) {
    // TILEMODE 0 leaves model space and CVPORT 1 makes paper space itself current, so the new
    // circle's owner changes.
    hostSetVarInt(L"TILEMODE", 0);
    hostSetVarInt(L"CVPORT", 1);
    EXPECT_EQ(ownerName(AddCircleEx(AcGePoint3d(0, 0, 0), 1, 1, 0, nullptr)), L"*Paper_Space");
}

}  // namespace
