// Positions, rotations, ordering, moves, copies and base points of block references.
#include "annocore/frame/block_placement.h"

#include <gtest/gtest.h>

#include <numbers>

#include "annocore/frame/library_test_fixture.h"
#include "ge/scale3d.h"

namespace {

// Checks the placement functions on references to one small rectangle block, reading every result
// back through GetBlockPosition, GetBlockRotation or the drawn extents. Lines serve as the wrong
// kind of entity, to show that the functions refuse them. The extents matter most for the base
// point test, since there the insertion point changes while the visible geometry must not.
class BlockPlacementTest : public AnnoLibraryTest {
protected:
    // Each call asks for the same "Box" definition, 10 by 4. The base point test needs its two
    // references to share that definition, because the second one is expected to shift.
    AcDbObjectId insert(AcGePoint3d at, double scale = 1, double rotation = 0) {
        auto* reference = new AcDbBlockReference(at, defineRectangleBlock(L"Box", 10, 4));
        reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
        reference->setRotation(rotation);
        return add(reference);
    }
    // The extents are those of the placed reference, with scale and rotation applied. The id must
    // open, as the pointer is used without a test.
    static AcDbExtents extentsOf(AcDbObjectId id) {
        AcDbEntity* e = nullptr;
        acdbOpenObject(e, id, AcDb::kForRead);
        AcDbExtents extents;
        e->getGeomExtents(extents);
        e->close();
        return extents;
    }
};

TEST_F(BlockPlacementTest, PositionAndRotation) {
    AcDbObjectId id = insert(AcGePoint3d(1, 2, 3));
    AcGePoint3d p;
    ASSERT_EQ(GetBlockPosition(id, p), 1);
    EXPECT_EQ(p, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(SetBlockPosition(id, AcGePoint3d(5, 5, 0)), 1);
    EXPECT_EQ(SetBlockRotation(id, 1.5), 1);
    double angle = 0;
    ASSERT_EQ(GetBlockRotation(id, angle), 1);
    EXPECT_EQ(angle, 1.5);
    ASSERT_EQ(GetBlockPosition(id, p), 1);
    EXPECT_EQ(p, AcGePoint3d(5, 5, 0));
    AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // A line opens but fails the cast to a reference, so both calls give 0.
    EXPECT_EQ(GetBlockPosition(line, p), 0);
    EXPECT_EQ(SetBlockRotation(line, 1), 0);
}

TEST_F(BlockPlacementTest, SortingRowByRow) {
    AcDbObjectId a = insert(AcGePoint3d(20, 10, 0));
    AcDbObjectId b = insert(AcGePoint3d(0, 10, 0));
    AcDbObjectId c = insert(AcGePoint3d(30, 0, 0));
    AcDbObjectId d = insert(AcGePoint3d(10, 0, 0));
    AcDbObjectIdArray ids;
    for (AcDbObjectId id : {a, b, c, d}) ids.append(id);
    SortIdsByPosition(ids, 2);
    // Mode 2 orders by y first: d and c at y 0 with x 10 and 30, then b and a at y 10 with x 0 and
    // 20.
    EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), (std::vector<AcDbObjectId>{d, c, b, a}));
    SortIdsByPosition(ids, 0);
    // By x alone the order is 0, 10, 20, 30, which mixes the two rows.
    EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), (std::vector<AcDbObjectId>{b, d, a, c}));
    ids.append(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const std::vector<AcDbObjectId> before(ids.begin(), ids.end());
    // The line stands last, so four positions have been read by the time it fails; the array must
    // still be unchanged, as no exchange starts before the reading is complete.
    SortIdsByPosition(ids, 1);
    EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), before) << "an id that is no reference stops it";
}

TEST_F(BlockPlacementTest, MovesAndCopiesKeepZ) {
    AcDbObjectId id = insert(AcGePoint3d(1, 2, 7));
    // The target's z of 99 is ignored and the reference stays at z 7, as does the copy made below.
    EXPECT_EQ(MoveBlockToPoint(id, AcGePoint3d(10, 20, 99)), 1);
    AcGePoint3d p;
    GetBlockPosition(id, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(10, 20, 7)));
    AcDbObjectId copy = CopyBlockToPoint(id, AcGePoint3d(-5, -5, 0));
    ASSERT_FALSE(copy.isNull());
    GetBlockPosition(copy, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(-5, -5, 7)));
    GetBlockPosition(id, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(10, 20, 7))) << "the original stays";
    // A line can be cloned but not moved as a reference, so the call gives the null id.
    EXPECT_TRUE(CopyBlockToPoint(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), AcGePoint3d(0, 0, 0)).isNull())
        << "a copy that cannot be moved as a reference is erased";
    ads_matrix m;
    EXPECT_EQ(MakeTranslationMatrix(AcGePoint3d(3, 4, 5), m), RTNORM);
    EXPECT_EQ(m[0][3], 3);
    EXPECT_EQ(m[1][3], 4);
    // The point's z of 5 is dropped; the entry is 0 whatever z is passed.
    EXPECT_EQ(m[2][3], 0);
    EXPECT_EQ(m[3][3], 1);
}

TEST_F(BlockPlacementTest, BasePointMovesWithoutMovingTheGeometry) {
    // Scale 2 and a turn of 30 degrees make the test fail if the world offset were added to the
    // definition's origin without undoing both.
    AcDbObjectId id = insert(AcGePoint3d(100, 50, 0), 2, std::numbers::pi / 6);
    AcDbObjectId other = insert(AcGePoint3d(0, 0, 0));
    const AcDbExtents before = extentsOf(id);
    const AcDbExtents otherBefore = extentsOf(other);
    // The offset from (100, 50) to (90, 70) is (-10, 20), and the definition's origin takes it in
    // its own unscaled, unturned coordinates.
    ASSERT_EQ(MoveBlockBasePoint(id, AcGePoint3d(90, 70, 0)), 1);
    AcGePoint3d p;
    GetBlockPosition(id, p);
    EXPECT_EQ(p, AcGePoint3d(90, 70, 0));
    const AcDbExtents after = extentsOf(id);
    EXPECT_TRUE(after.minPoint().isEqualTo(before.minPoint()));
    EXPECT_TRUE(after.maxPoint().isEqualTo(before.maxPoint()));
    // The other reference has scale 1 and no rotation and keeps its insertion point, so its
    // geometry moves by minus the origin's change, about (-0.67, -11.16).
    EXPECT_FALSE(extentsOf(other).minPoint().isEqualTo(otherBefore.minPoint())) << "other references shift";

    // The current insertion point as target leaves the base point where it was.
    AcDbBlockReference* reference = nullptr;
    acdbOpenObject(reference, id, AcDb::kForRead);
    AcDbObjectId block = reference->blockTableRecord();
    reference->close();
    AcDbBlockTableRecord* record = nullptr;
    acdbOpenObject(record, block, AcDb::kForRead);
    const AcGePoint3d origin = record->origin();
    record->close();
    // The insertion point is already (90, 70), so the offset is zero; the call still succeeds and
    // the origin must not drift.
    ASSERT_EQ(MoveBlockBasePoint(id, AcGePoint3d(90, 70, 0)), 1);
    acdbOpenObject(record, block, AcDb::kForRead);
    EXPECT_TRUE(record->origin().isEqualTo(origin));
    record->close();
    EXPECT_EQ(MoveBlockBasePoint(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), p), 0);
}

}  // namespace
