// The small shared routines: list checks and comparisons on result-buffer chains, the
// tolerance tests, and the block base-point move that leaves the geometry in place.
#include "draftcmd/tools/small_routines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/block_table_record.h"
#include "draftcmd/frame/drawing_test_fixture.h"
#include "draftcmd/parts/block_base_points.h"

namespace {

TEST(SmallRoutines, ListBalanceAndEquality) {
    struct Case {
        resbuf* chain;
        int balanced;
    } cases[] = {
        {nullptr, 0},
        {acutBuildList(RTSHORT, 1, RTSHORT, 2, 0), 0},
        {acutBuildList(RTLB, RTSHORT, 1, RTLB, RTSHORT, 2, RTSHORT, 3, RTLE, RTLE, 0), 1},
        {acutBuildList(RTLB, RTLB, RTSHORT, 1, RTLE, 0), 0},
        {acutBuildList(RTLE, RTSHORT, 1, RTLB, 0), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBalancedLispList(c.chain), c.balanced);
        acutRelRb(c.chain);
    }

    ads_point p{1.0, 2.0, 3.0}, q{1.00005, 2.0, 3.0};
    resbuf* a = acutBuildList(RTLB, RTSTR, L"TK=Standard", RT3DPOINT, p, RTLE, 0);
    resbuf* b = acutBuildList(RTLB, RTSTR, L"tk=standard", RT3DPOINT, q, RTLE, 0);
    resbuf* prefix = acutBuildList(RTLB, RTSTR, L"TK=Standard", 0);
    resbuf* other = acutBuildList(RTLB, RTSTR, L"TK=other", RT3DPOINT, p, RTLE, 0);
    EXPECT_EQ(ResbufListsEqual(a, b), 1) << "texts without case, points within 1e-4";
    EXPECT_EQ(ResbufListsEqual(a, prefix), 0);
    EXPECT_EQ(ResbufListsEqual(prefix, a), 0);
    EXPECT_EQ(ResbufListsEqual(a, other), 0);
    EXPECT_EQ(ResbufListsEqual(nullptr, nullptr), 1);
    for (resbuf* chain : {a, b, prefix, other}) acutRelRb(chain);

    EXPECT_FALSE(PointsEqualWithin(p, p, 0.0));
    EXPECT_TRUE(PointsEqualWithin(p, q, 1e-4));
    EXPECT_FALSE(PointsEqualWithin(p, q, 1e-5));
    EXPECT_FALSE(ValuesEqualWithin(1.0, 1.0, 0.0));
    const AcGePoint3d polar = PolarPointDraft(AcGePoint3d(1, 1, 5), M_PI / 2, 2.0);
    EXPECT_NEAR(polar.x, 1.0, 1e-12);
    EXPECT_NEAR(polar.y, 3.0, 1e-12);
    EXPECT_EQ(polar.z, 5.0);
}

class BlockBasePointTest : public DraftDrawingTest {};

TEST_F(BlockBasePointTest, TheInsertionPointMovesAndTheGeometryStays) {
    // Block B holds a line from (0,0) to (10,0); its reference turns it by 90 degrees with
    // y scale 2 at (5,5).
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"BLOCK\") (2 . \"B\") (10 0.0 0.0 0.0) (70 . 0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 4.0 0.0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"ENDBLK\")))"));
    ASSERT_TRUE(LispHolds(L"(entmake (list '(0 . \"INSERT\") '(2 . \"B\") '(10 5.0 5.0 0.0) '(41 . 1.0) '(42 . 2.0) "
                          L"(cons 50 1.5707963267948966)))"));
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
    auto world = [&](const AcGePoint3d& p) {
        AcDbBlockReference* reference = nullptr;
        EXPECT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
        AcDbBlockTableRecord* block = nullptr;
        acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead);
        const AcGePoint3d shown = reference->blockTransform() * p;
        block->close();
        reference->close();
        return shown;
    };
    const AcGePoint3d endBefore = world(AcGePoint3d(10, 4, 0));

    const double point[2] = {7.0, 5.0};
    SetInsertBasePoint2d(last, point);
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(7, 5, 0)));
    AcDbBlockTableRecord* block = nullptr;
    acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead);
    EXPECT_TRUE(block->origin().isEqualTo(AcGePoint3d(0, -1, 0))) << "(2,0) in world is (0,-1) in the block";
    block->close();
    reference->close();
    EXPECT_TRUE(world(AcGePoint3d(10, 4, 0)).isEqualTo(endBefore));

    ads_name none = {0, 0};
    EXPECT_EQ(SetInsertBasePoint(none, AcGePoint3d(1, 1, 0)), 1) << "no reference: nothing changes, still 1";
    EXPECT_EQ(SetBlockBasePoint(AcDbObjectId(), AcGePoint3d(1, 1, 0)), 0);
}

}  // namespace
