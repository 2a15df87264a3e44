// The datum symbol's points set outright and moved by its grips: the end snapping back onto
// a straight leader, the foot sliding along a line, an arc or the square to the first leg,
// the foot grip carrying the face along, and missing list groups left missing.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity.h"

namespace {

// A straight symbol standing on the X axis at the origin, 20 high, frame diameter 8.
JiZhunParam Datum(int faceType) {
    // Type 0 uses the line from (-10, 0) to (10, 0). Type -1 keeps those two points in the block
    // but declares no face, so the foot has to slide by the leader's direction instead.
    JiZhunParam p;
    p.dDiameter = 8;
    p.iFaceType = faceType;
    p.ptFaceStart.set(-10, 0, 0);
    p.ptFaceEnd.set(10, 0, 0);
    // The arc face is a circle of radius 10 about (0, -10), so it passes through the origin, where
    // the foot stands.
    if (faceType == 1) {
        p.ptFaceCenter.set(0, -10, 0);
        p.ptFaceStart.set(10, -10, 0);
    }
    return p;
}

// The block goes in before the points, which are given as foot, bend, end, whereas the cases below
// list foot, end, bend. The result refers into the entity, so e must outlive it.
const JiZhunParam& Moved(CZRVDimEntity& e, const JiZhunParam& start, int grip, AcGeVector3d offset) {
    e.SetJiZhunParam(start);
    e.SetJiZhunPoints({0, 0, 0}, {0, 10, 0}, {0, 20, 0});
    e.MoveJiZhunGrip(grip, offset);
    return e.JiZhunBlock();
}

TEST(DatumGrips, EachGripMovesItsPoints) {
    // With D = 8, an end 1.6 off the leader snaps back and its bend returns to the middle, 25 / 2
    // = 12.5, while 2 off is already kept. On the arc the bend goes to (10, 10), about 22.36 from
    // the centre, so the foot lands near (4.47, -1.06) and the end lies 12.36 beyond the bend, as
    // far as the foot lies before it.
    const struct {
        const char* what;
        int faceType, grip;
        AcGeVector3d offset;
        AcGePoint3d foot, end, bend;
    } cases[] = {
        {"end 0.2 D off the leader snaps back", 0, 1, {1.6, 5, 0}, {0, 0, 0}, {0, 25, 0}, {0, 12.5, 0}},
        {"end 0.25 D off keeps its place and bends the leader", 0, 1, {2, 5, 0}, {0, 0, 0}, {2, 25, 0}, {0, 10, 0}},
        {"bend of a straight leader: the foot slides along the face", 0, 2, {5, 0, 0}, {5, 0, 0}, {5, 20, 0},
         {5, 10, 0}},
        {"bend on an arc face: the foot stays on its circle", 1, 2, {10, 0, 0},
         AcGePoint3d(0, -10, 0) + AcGeVector3d(10, 20, 0).normal() * 10, AcGePoint3d(10, 10, 0) +
             AcGeVector3d(10, 20, 0).normal() * (AcGePoint3d(10, 10, 0).distanceTo(AcGePoint3d(0, -10, 0)) - 10),
         {10, 10, 0}},
        {"bend without a face: the foot slides square to the first leg", -1, 2, {3, 4, 0}, {3, 0, 0}, {3, 28, 0},
         {3, 14, 0}},
        {"foot moves everything", 0, 0, {5, 5, 0}, {5, 5, 0}, {5, 25, 0}, {5, 15, 0}},
        {"another index: nothing", 0, 3, {5, 5, 0}, {0, 0, 0}, {0, 20, 0}, {0, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CZRVDimEntity e;
        const JiZhunParam& p = Moved(e, Datum(c.faceType), c.grip, c.offset);
        EXPECT_TRUE(p.ptBase0.isEqualTo(c.foot)) << p.ptBase0.x << "," << p.ptBase0.y;
        EXPECT_TRUE(p.ptBase1.isEqualTo(c.end)) << p.ptBase1.x << "," << p.ptBase1.y;
        EXPECT_TRUE(p.ptBase2.isEqualTo(c.bend)) << p.ptBase2.x << "," << p.ptBase2.y;
        EXPECT_TRUE(e.GetPosition().isEqualTo(c.foot));
        PropertyValueRecord r;
        // The block and the property list hold the end separately, so a grip move has to update
        // both.
        ASSERT_EQ(e.FindProperty(L"ptBase1", r), 1);
        EXPECT_TRUE(r.pointValue.isEqualTo(c.end)) << "the list follows";
    }
}

TEST(DatumGrips, BentLeaderKeepsTheFrameBesideTheBendAndTheFaceMovesWithTheFoot) {
    CZRVDimEntity e;
    e.SetJiZhunParam(Datum(0));
    e.SetJiZhunPoints({0, 0, 0}, {0, 10, 0}, {10, 10, 0});
    // The end keeps its offset of (10, 0) from the bend, so (4, 12) gives (14, 12). The foot
    // slides along the X axis until it is under the bend.
    e.MoveJiZhunGrip(2, {4, 2, 0});
    EXPECT_TRUE(e.JiZhunBlock().ptBase1.isEqualTo({14, 12, 0})) << "the end moves with the bend";
    EXPECT_TRUE(e.JiZhunBlock().ptBase0.isEqualTo({4, 0, 0}));

    e.MoveJiZhunGrip(0, {0, 5, 0});
    EXPECT_TRUE(e.JiZhunBlock().ptFaceStart.isEqualTo({-10, 5, 0}));
    // The face now lies at y = 5. Had it stayed behind at y = 0, this slide would pull the foot
    // back there.
    e.MoveJiZhunGrip(2, {1, 0, 0});
    EXPECT_NEAR(e.JiZhunBlock().ptBase0.y, 5, 1e-9) << "a later slide follows the moved face";

    // Emptying the list leaves the block in place, so the grip still has points to move but no
    // ptBase1 group to replace.
    e.ClearProperties();
    e.MoveJiZhunGrip(1, {1, 1, 0});
    PropertyValueRecord r;
    EXPECT_EQ(e.FindProperty(L"ptBase1", r), 0) << "a missing group is not added";
}

}  // namespace
