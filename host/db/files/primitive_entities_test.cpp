// Recorded primitives turned into the plain entities a proxy keeps as its graphics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/entities/entities.h"
#include "db/files/primitive_entities.h"
#include "rx/rx_class.h"

namespace {

// Primitives are built by hand, passed through hostEntitiesFromPrimitives, and the entities that
// come back are checked. The first test goes through a table and compares only the kind and number
// of entities; the second follows one arc and one text down to their numbers and traits. Both own
// what they get back, the first through unique_ptr and the second by deleting it.
gi::RecordedPrimitive arc(double radius, double sweep, AcGeVector3d xAxis = AcGeVector3d(1, 0, 0)) {
    gi::RecordedPrimitive p;
    p.kind = gi::PrimitiveKind::Arc;
    p.origin = AcGePoint3d(5, 5, 0);
    p.xAxis = xAxis * radius;
    // Z cross x gives a y axis of equal length at a right angle, counterclockwise: (0, 1, 0) leads
    // to (-1, 0, 0). This is what lets the result pass as a true circle or arc.
    p.yAxis = AcGeVector3d::kZAxis.crossProduct(xAxis) * radius;
    p.sweep = sweep;
    return p;
}

gi::RecordedPrimitive chain(gi::PrimitiveKind kind, std::vector<AcGePoint3d> points) {
    gi::RecordedPrimitive p;
    p.kind = kind;
    p.points = std::move(points);
    return p;
}

TEST(PrimitiveEntities, EachKindBecomesTheMatchingEntity) {
    const double pi = 3.141592653589793;
    gi::RecordedPrimitive text;
    text.kind = gi::PrimitiveKind::Text;
    text.origin = AcGePoint3d(1, 2, 0);
    text.xAxis = AcGeVector3d(0, 1, 0);
    text.yAxis = AcGeVector3d(-1, 0, 0);
    text.text = L"AB";
    text.height = 2.5;
    gi::RecordedPrimitive ellipse = arc(2.0, 2 * pi);
    // The axes are now 2 and 1 long, so the equal-length check for circles fails and the shape
    // goes by its outline.
    ellipse.yAxis = ellipse.yAxis * 0.5;
    struct Case {
        const char* what;
        gi::RecordedPrimitive primitive;
        // The expected DXF names in order; an empty list means that no entity may come back.
        std::vector<const wchar_t*> kinds;
    };
    const Case cases[] = {
        {"circle", arc(3.0, 2 * pi), {L"CIRCLE"}},
        {"arc in plan", arc(3.0, pi / 2, AcGeVector3d(0, 1, 0)), {L"ARC"}},
        {"ellipse as an outline", ellipse, {L"LWPOLYLINE"}},
        {"two-point polyline", chain(gi::PrimitiveKind::Polyline, {{0, 0, 0}, {4, 0, 0}}), {L"LINE"}},
        {"flat chain", chain(gi::PrimitiveKind::Polyline, {{0, 0, 1}, {4, 0, 1}, {4, 4, 1}}), {L"LWPOLYLINE"}},
        {"chain leaving its plane", chain(gi::PrimitiveKind::Polyline, {{0, 0, 0}, {4, 0, 0}, {4, 4, 3}}),
         {L"LINE", L"LINE"}},
        {"polygon", chain(gi::PrimitiveKind::Polygon, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}), {L"LWPOLYLINE"}},
        {"text", text, {L"TEXT"}},
        {"xline shows nothing to keep", chain(gi::PrimitiveKind::Xline, {{0, 0, 0}, {1, 1, 0}}), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::unique_ptr<AcDbEntity>> made;
        // Each pointer is owned before the first assertion, so a failing ASSERT, which returns at
        // once, leaks none of them.
        for (AcDbEntity* e : hostEntitiesFromPrimitives({k.primitive})) made.emplace_back(e);
        // Must hold before the loop, which indexes kinds by the position in made.
        ASSERT_EQ(made.size(), k.kinds.size());
        for (size_t i = 0; i < made.size(); ++i) EXPECT_STREQ(made[i]->isA()->dxfName(), k.kinds[i]);
    }
}

TEST(PrimitiveEntities, GeometryAndTraitsCarryOver) {
    const double pi = 3.141592653589793;
    // The x axis points along +Y, so the arc starts at pi/2 and its sweep of pi/2 ends it at pi.
    gi::RecordedPrimitive quarter = arc(3.0, pi / 2, AcGeVector3d(0, 1, 0));
    quarter.traits.color = 1;
    quarter.traits.lineWeight = 50;
    std::vector<AcDbEntity*> made = hostEntitiesFromPrimitives({quarter});
    ASSERT_EQ(made.size(), 1u);
    auto* a = AcDbArc::cast(made[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->center().isEqualTo(AcGePoint3d(5, 5, 0)));
    EXPECT_DOUBLE_EQ(a->radius(), 3.0);
    EXPECT_NEAR(a->startAngle(), pi / 2, 1e-12);
    EXPECT_NEAR(a->endAngle(), pi, 1e-12);
    EXPECT_EQ(a->colorIndex(), 1);
    EXPECT_EQ(a->lineWeight(), AcDb::kLnWt050);
    // Deleted here because made is assigned anew below, which would lose the pointer.
    delete made[0];

    gi::RecordedPrimitive text;
    text.kind = gi::PrimitiveKind::Text;
    text.origin = AcGePoint3d(1, 2, 0);
    // The x axis along +Y turns the text by pi/2, and the y axis of length 1 leaves the height at
    // 2.5.
    text.xAxis = AcGeVector3d(0, 1, 0);
    text.yAxis = AcGeVector3d(-1, 0, 0);
    text.text = L"标签";
    text.height = 2.5;
    text.widthFactor = 0.7;
    made = hostEntitiesFromPrimitives({text});
    ASSERT_EQ(made.size(), 1u);
    auto* t = AcDbText::cast(made[0]);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->textStringConst(), L"标签");
    EXPECT_TRUE(t->position().isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_DOUBLE_EQ(t->height(), 2.5);
    EXPECT_NEAR(t->rotation(), pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(t->widthFactor(), 0.7);
    delete made[0];
}

}  // namespace
