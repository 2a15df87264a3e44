// A kind whose extents stand for its drawing in picks and selections must have extents
// that hold every primitive it draws: a part drawn outside them could never be picked
// or selected until something drew the entity. Each case is drawn and measured as it
// stands in a drawing.
#include "gi/entity_draw_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/entities/entities.h"
#include "gi/entity_picking.h"
#include "gi/plan_boxes.h"
#include "gi/primitive_queries.h"

namespace {

// Checks, for sample entities of the host's common kinds, that the plan box had without drawing
// holds what the entity draws. cases() lists the makers, with squareOf and textOf building the
// variants, and the fixture owns the drawing they are appended to. The test takes the box first,
// then records the drawn primitives, and compares the two in plan only, so heights go unchecked.
struct KindCase {
    const char* name;
    // Gives a new entity at each call, because append hands it to the drawing, which owns it from
    // then on.
    std::function<AcDbEntity*()> make;
};

// The corners run counter-clockwise, so a positive bulge curves the sides outwards by the bulge
// times half the side: 0.8 * 5 = 4, and the drawing spans -4 to 14. A width of 1.5 adds half of
// itself outside, giving -0.75 to 10.75.
AcDbPolyline* squareOf(double width, double bulge) {
    auto* p = new AcDbPolyline;
    const AcGePoint2d corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (unsigned i = 0; i < 4; ++i) p->addVertexAt(i, corners[i], bulge);
    p->setClosed(true);
    if (width > 0) p->setConstantWidth(width);
    return p;
}

AcDbText* textOf(const wchar_t* string, double rotation, double oblique, AcDb::TextHorzMode mode) {
    auto* t = new AcDbText(AcGePoint3d(3, 4, 0), string);
    t->setHeight(2.5);
    t->setRotation(rotation);
    t->setOblique(oblique);
    t->setWidthFactor(0.7);
    // Left text is placed by its position alone. The other modes need the alignment point: fitted
    // text runs between the two, from x = 3 to 20.
    if (mode != AcDb::kTextLeft) {
        t->setHorizontalMode(mode);
        t->setAlignmentPoint(AcGePoint3d(20, 4, 0));
    }
    return t;
}

const std::vector<KindCase>& cases() {
    // Both arcs reach past the box of their end points. The first passes pi/2, so its top is y = 5
    // with ends at about 1.48 and 4.55; the second crosses angle 0 and reaches x = 2 + 3 = 5, with
    // ends at about 4.13 and 4.29.
    static const std::vector<KindCase> all = {
        {"line", [] { return new AcDbLine(AcGePoint3d(-3, 2, 1), AcGePoint3d(7, -5, 4)); }},
        {"circle", [] { return new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 4); }},
        {"tilted circle", [] { return new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d(1, 0, 1).normal(), 4); }},
        {"arc past a quarter", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 5, 0.3, 2.0); }},
        {"arc across the start", [] { return new AcDbArc(AcGePoint3d(2, 1, 0), 3, 5.5, 0.7); }},
        {"ellipse piece", [] {
             return new AcDbEllipse(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d(6, 2, 0), 0.4, 1.0, 4.0);
         }},
        {"point", [] { return new AcDbPoint(AcGePoint3d(4, -2, 0)); }},
        {"solid", [] {
             return new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(0, 3, 0), AcGePoint3d(6, 4, 0));
         }},
        {"face", [] {
             return new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 2), AcGePoint3d(5, 5, 0), AcGePoint3d(0, 5, 1));
         }},
        {"text", [] { return textOf(L"GB 1182", 0.0, 0.0, AcDb::kTextLeft); }},
        {"turned slanted text", [] { return textOf(L"粗糙度 Ra", 0.9, 0.25, AcDb::kTextLeft); }},
        {"fitted text", [] { return textOf(L"W 12", 0.0, 0.0, AcDb::kTextFit); }},
        {"right text with spaces", [] { return textOf(L"  A  ", 2.5, -0.2, AcDb::kTextRight); }},
        {"polyline", [] { return squareOf(0, 0); }},
        {"wide polyline", [] { return squareOf(1.5, 0); }},
        {"polyline of bulges", [] { return squareOf(0, 0.8); }},
        {"2d polyline", [] {
             AcGePoint3dArray points;
             points.append(AcGePoint3d(0, 0, 0));
             points.append(AcGePoint3d(4, 3, 0));
             points.append(AcGePoint3d(8, -1, 0));
             return new AcDb2dPolyline(AcDb::k2dSimplePoly, points);
         }},
        {"3d polyline", [] {
             AcGePoint3dArray points;
             points.append(AcGePoint3d(0, 0, 0));
             points.append(AcGePoint3d(4, 3, 5));
             points.append(AcGePoint3d(-2, 7, -1));
             return new AcDb3dPolyline(AcDb::k3dSimplePoly, points);
         }},
        {"spline", [] {
             AcGePoint3dArray points;
             points.append(AcGePoint3d(0, 0, 0));
             points.append(AcGePoint3d(3, 6, 0));
             points.append(AcGePoint3d(7, -4, 0));
             points.append(AcGePoint3d(10, 1, 0));
             return new AcDbSpline(points);
         }},
        {"attribute", [] {
             auto* a = new AcDbAttribute(AcGePoint3d(1, 1, 0), L"M12", L"SIZE");
             a->setHeight(3);
             a->setRotation(0.4);
             return a;
         }},
        {"hatch of an arc loop", [] {
             auto* h = new AcDbHatch;
             h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
             AcGePoint2dArray vertices;
             vertices.append(AcGePoint2d(0, 0));
             vertices.append(AcGePoint2d(8, 0));
             vertices.append(AcGePoint2d(8, 5));
             AcGeDoubleArray bulges;
             bulges.append(0.0);
             // A bulge belongs to the segment that starts at its vertex: the side from (8, 0) to
             // (8, 5) curves out by 0.9 * 2.5 = 2.25, to x = 10.25, beyond the vertices.
             bulges.append(0.9);
             bulges.append(0.0);
             h->appendLoop(AcDbHatch::kPolyline, vertices, bulges);
             return h;
         }},
    };
    return all;
}

class EntityDrawKinds : public testing::Test {
protected:
    void SetUp() override { db = new AcDbDatabase(true, true); }
    void TearDown() override { delete db; }

    AcDbObjectId append(AcDbEntity* entity) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        entity->setDatabaseDefaults(db);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        // Appending leaves the entity open for write; until it is closed, the test could not open
        // it for read.
        entity->close();
        space->close();
        return id;
    }

    AcDbDatabase* db = nullptr;
};

}  // namespace

TEST_F(EntityDrawKinds, ExtentsThatStandForTheDrawingHoldAllOfIt) {
    for (const KindCase& c : cases()) {
        SCOPED_TRACE(c.name);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, append(c.make()), AcDb::kForRead), Acad::eOk);
        gi::PlanBox box;
        const bool measured = gi::planBoxWithoutDrawing(entity, box);
        const std::optional<gi::WorldExtents> drawn = gi::recordExtents(gi::recordEntity(entity));
        // Closed ahead of the assertions below: a failing ASSERT returns at once and would leave
        // the entity open when TearDown deletes the drawing.
        entity->close();
        ASSERT_TRUE(measured) << "the host's common kinds are passed over by their extents";
        ASSERT_TRUE(drawn);
        // Rounding allowance that grows with the coordinates: a box from 0 to 10 both ways gets
        // 1e-9 * 21 = 2.1e-8.
        const double slack = 1e-9 * (1.0 + std::abs(box.minX) + std::abs(box.maxX) + std::abs(box.minY) + std::abs(box.maxY));
        // The comparisons are one-sided: a box larger than the drawing passes, one that cuts into
        // it fails.
        EXPECT_LE(box.minX, drawn->min.x + slack);
        EXPECT_LE(box.minY, drawn->min.y + slack);
        EXPECT_GE(box.maxX, drawn->max.x - slack);
        EXPECT_GE(box.maxY, drawn->max.y - slack);
    }
}
