// TestDimensionPick reshapes a picked line, circle, arc or dimension, and leaves the entity
// alone without its three points.
#include "annocore/commands/dimension_pick.h"

#include <gtest/gtest.h>

#include <numbers>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/dims/dimension_kinds.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"

namespace {

using dimtest::DimEntityTest;

// Feeds TestDimensionPick a queued entity pick and queued points, then opens the entity again to
// compare its geometry. One test covers a line, a circle, an arc and a rotated dimension with the
// same three points; the other runs short of answers, first at the third point and then at the
// pick itself.
class DimensionPickTest : public DimEntityTest {
protected:
    static void PickThen(AcDbObjectId id, std::initializer_list<InputEntry> points) {
        // The pick goes in first because the routine asks for the entity before the points.
        QueuePick(id);
        for (const InputEntry& e : points) currentInputQueue().push(e);
    }
};

// At namespace scope the list's backing array lives as long as the list, so it can be used again
// for each entity.
const std::initializer_list<InputEntry> kThreePoints = {InputEntry::makePoint(1, 2), InputEntry::makePoint(8, 2),
                                                        InputEntry::makePoint(5, 9)};

TEST_F(DimensionPickTest, ReshapesByClass) {
    // The start values differ from the expected ones, radius 3 against 10 for instance, so a match
    // shows that the entity was really changed.
    const AcDbObjectId line = AppendToModel(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId circle = AppendToModel(new AcDbCircle(AcGePoint3d(50, 0, 0), AcGeVector3d::kZAxis, 3));
    const AcDbObjectId arc = AppendToModel(new AcDbArc(AcGePoint3d(80, 0, 0), 3, 1, 2));
    const AcDbObjectId dimension =
        AppendToModel(new AcDbRotatedDimension(0, AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(5, 25, 0)));
    for (AcDbObjectId id : {line, circle, arc, dimension}) {
        PickThen(id, kThreePoints);
        EXPECT_EQ(TestDimensionPick(), RTNORM);
    }
    AcDbLine* l = nullptr;
    // Opening for read also shows that the routine closed the entity, since one still open for
    // write would refuse it.
    ASSERT_EQ(acdbOpenObject(l, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(l->colorIndex(), 1);
    EXPECT_EQ(l->startPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(l->endPoint(), AcGePoint3d(8, 2, 0));
    l->close();
    AcDbCircle* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, circle, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(c->center(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(c->radius(), 10);
    c->close();
    AcDbArc* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, arc, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(a->radius(), 10);
    // Compared with a tolerance because the angle may pass through floating-point arithmetic on
    // its way into the arc and back.
    EXPECT_NEAR(a->endAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(a->colorIndex(), 1);
    a->close();
    AcDbRotatedDimension* d = nullptr;
    ASSERT_EQ(acdbOpenObject(d, dimension, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(d->xLine2Point(), AcGePoint3d(8, 2, 0));
    // With rotation 0 the dimension line is horizontal, so its y alone tells where it lies.
    EXPECT_EQ(d->dimLinePoint().y, 9) << "the dimension line through point 3";
    d->close();
}

TEST_F(DimensionPickTest, WithoutItsPointsChangesNothing) {
    const AcDbObjectId line = AppendToModel(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    PickThen(line, {InputEntry::makePoint(1, 2), InputEntry::makePoint(8, 2)});  // then a cancel
    EXPECT_EQ(TestDimensionPick(), RTNORM);
    AcDbLine* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(l->endPoint(), AcGePoint3d(10, 0, 0));
    // A line gets colour 1 before its points, so another colour shows that the reshaping was not
    // even begun.
    EXPECT_NE(l->colorIndex(), 1);
    l->close();
    // The queue is empty by now, so the entity prompt itself is cancelled and its status comes
    // back unchanged.
    EXPECT_EQ(TestDimensionPick(), RTCAN) << "no pick";
}

}  // namespace
