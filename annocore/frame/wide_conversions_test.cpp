// Curves replaced by wide polylines and polylines by lines.
#include "annocore/frame/wide_conversions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/plane_angles.h"
#include "db/entities/arc.h"
#include "db/entities/polyline.h"

namespace {

class WideConversionsTest : public AnnoLibraryTest {
protected:
    static bool isErased(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
        bool erased = object->isErased();
        object->close();
        return erased;
    }
    static AcDbObjectId coloured(AcDbObjectId id, int colour) {
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, id, AcDb::kForWrite);
        entity->setColorIndex(static_cast<Adesk::UInt16>(colour));
        entity->close();
        return id;
    }
    // Centre, radius and ends of a one-segment bulged polyline.
    static void arcOf(AcDbObjectId id, AcGePoint3d& centre, double& radius, AcGePoint2d& start, AcGePoint2d& end,
                      double& width, int& colour) {
        AcDbPolyline* p = nullptr;
        ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
        p->getPointAt(0, start);
        p->getPointAt(1, end);
        double bulge = 0, endWidth = 0;
        p->getBulgeAt(0, bulge);
        p->getWidthsAt(0, width, endWidth);
        colour = p->colorIndex();
        p->close();
        // The centre lies off the chord's middle along its left normal by
        // chord/2 * (1 - b^2) / (2b).
        const AcGeVector2d along = end - start;
        const double chord = along.length();
        radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
        const double offset = chord / 2 * (1 - bulge * bulge) / (2 * bulge);
        const AcGeVector2d left(-along.y / chord, along.x / chord);
        centre.set((start.x + end.x) / 2 + offset * left.x, (start.y + end.y) / 2 + offset * left.y, 0);
    }
};

TEST_F(WideConversionsTest, ArcsKeepCentreRadiusAndEnds) {
    for (double sweep : {2.0, 0.3, 0.08, 5.0}) {
        AcDbObjectId id = coloured(add(new AcDbArc(AcGePoint3d(10, 20, 0), 5, 0.5, 0.5 + sweep)), 3);
        const AcDbObjectId old = id;
        ArcToWidePolyline(id, 0.4);
        ASSERT_NE(id, old) << sweep;
        EXPECT_TRUE(isErased(old));
        AcGePoint3d centre;
        double radius = 0, width = 0;
        AcGePoint2d start, end;
        int colour = 0;
        arcOf(id, centre, radius, start, end, width, colour);
        EXPECT_TRUE(centre.distanceTo(AcGePoint3d(10, 20, 0)) < 1e-6) << sweep;
        EXPECT_NEAR(radius, 5, 1e-6) << sweep;
        EXPECT_TRUE(start.isEqualTo(AcGePoint2d(10 + 5 * std::cos(0.5), 20 + 5 * std::sin(0.5)))) << sweep;
        EXPECT_EQ(width, 0.4);
        EXPECT_EQ(colour, 3);
    }
}

TEST_F(WideConversionsTest, CirclesAndLines) {
    AcDbObjectId circle = coloured(addCircle(AcGePoint3d(1, 1, 0), 2), 4);
    const AcDbObjectId oldCircle = circle;
    CircleToWidePolyline(circle, 0.3);
    EXPECT_TRUE(isErased(oldCircle));
    AcDbPolyline* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, circle, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(p->isClosed());
    EXPECT_EQ(p->colorIndex(), 4);
    p->close();

    AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
    const AcDbObjectId oldLine = line;
    LineToWidePolyline(line, 1);
    EXPECT_TRUE(isErased(oldLine));
    ASSERT_EQ(acdbOpenObject(p, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(p->numVerts(), 2u);
    EXPECT_FALSE(p->isClosed());
    p->close();

    // The wrong kind, or an id that does not open, changes nothing.
    AcDbObjectId notALine = circle;
    LineToWidePolyline(notALine, 1);
    EXPECT_EQ(notALine, circle);
    AcDbObjectId none;
    ArcToWidePolyline(none, 1);
    EXPECT_TRUE(none.isNull());
}

TEST_F(WideConversionsTest, PolylinesBecomeLines) {
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(3, 4));
    polyline->addVertexAt(2, AcGePoint2d(6, 0));
    polyline->setColorIndex(6);
    AcDbObjectId id = add(polyline);
    EXPECT_EQ(PolylineToLine(id), 1);
    EXPECT_TRUE(isErased(id));
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead);
    AcDbObjectId lineId = space->hostEntityIds().back();
    space->close();
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(6, 0, 0));
    EXPECT_EQ(line->colorIndex(), 6);
    line->close();
    EXPECT_EQ(PolylineToLine(lineId), 0);
}

}  // namespace
