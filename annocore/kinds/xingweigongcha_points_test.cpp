// The tolerance frame's base points from the placement picks (first leg along the face's
// normal, level or upright last leg, straightened when the frame is near the first leg)
// and its grips (start and frame point recompute, the bend or a frame without leader moves
// everything, other indexes nothing).
#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/dim_entity.h"

namespace {

using P = XingWeiGongChaParam;

// One row with a leader, standing on a level straight face from (-10, 0) to (10, 0), so the normal
// that the first leg follows is upright. Only the row height varies between the tests.
P LeaderFrame(double height) {
    P p;
    p.iRow = 1;
    p.iYinXian = 1;
    p.dHeight = height;
    p.iFaceType = 0;
    p.ptFaceStart.set(-10, 0, 0);
    p.ptFaceEnd.set(10, 0, 0);
    return p;
}

TEST(TolerancePoints, LeaderPointsFromThePicks) {
    // The picks go in as start and frame. b1 is the expected bend, b2 the frame point and b3 the
    // middle of the first leg. In the first case the upright x = 0 meets the level y = 20 at (0,
    // 20), so b3 is (0, 10). In the second the frame is only 0.5 off the leg: its x is pulled to 0
    // and the bend falls halfway, at (0, 10).
    struct Case {
        const char* what;
        P block;
        AcGePoint3d start, frame;
        AcGePoint3d b1, b2, b3;
    } cases[] = {
        {"frame beside the normal: bend level with the frame", LeaderFrame(5), {0, 0, 0}, {30, 20, 0},
         {0, 20, 0}, {30, 20, 0}, {0, 10, 0}},
        {"frame near the first leg: one straight leader", LeaderFrame(5), {0, 0, 0}, {0.5, 20, 0},
         {0, 10, 0}, {0, 20, 0}, {0, 5, 0}},
        {"start on the frame point, no height: 5 away at 45 degrees", LeaderFrame(0), {0, 0, 0}, {0, 0, 0},
         {0, 5 * M_SQRT1_2, 0}, {5 * M_SQRT1_2, 5 * M_SQRT1_2, 0}, {0, 2.5 * M_SQRT1_2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZRVDimEntity e;
        // The block goes in before the points, because the expected bends depend on its face and
        // height.
        e.SetXingWeiGongChaParam(c.block);
        e.SetXingWeiGongChaPoints(c.start, c.frame, AcGeVector3d::kXAxis);
        const P& p = e.XingWeiGongChaBlock();
        EXPECT_TRUE(p.ptBase0.isEqualTo(c.start));
        EXPECT_TRUE(p.ptBase1.isEqualTo(c.b1)) << p.ptBase1.x << "," << p.ptBase1.y;
        EXPECT_TRUE(p.ptBase2.isEqualTo(c.b2)) << p.ptBase2.x << "," << p.ptBase2.y;
        EXPECT_TRUE(p.ptBase3.isEqualTo(c.b3)) << p.ptBase3.x << "," << p.ptBase3.y;
        PropertyValueRecord r;
        ASSERT_EQ(e.FindProperty(L"ptBase3", r), 1);
        EXPECT_TRUE(r.pointValue.isEqualTo(c.b3)) << "the list follows the block";
    }
}

// With the centre at the origin and the start at (10, 0) the first leg runs level, so the level
// through (30, 20) never meets it. This is the case that needs the upright last leg.
TEST(TolerancePoints, AnArcFaceLeadsAlongItsRadius) {
    P block = LeaderFrame(5);
    block.iFaceType = 1;
    block.ptFaceCenter.set(0, 0, 0);
    block.ptFaceStart.set(10, 0, 0);
    CZRVDimEntity e;
    e.SetXingWeiGongChaParam(block);
    e.SetXingWeiGongChaPoints({10, 0, 0}, {30, 20, 0}, AcGeVector3d::kXAxis);
    // The radial line y = 0 meets the vertical through the frame point at (30, 0).
    EXPECT_TRUE(e.XingWeiGongChaBlock().ptBase1.isEqualTo({30, 0, 0}));
}

// The moves below add up on one entity, so each expected point builds on the one before it.
TEST(TolerancePoints, GripsMoveThePointsTheyHold) {
    P block = LeaderFrame(5);
    CZRVDimEntity e;
    e.SetXingWeiGongChaParam(block);
    e.SetXingWeiGongChaPoints({0, 0, 0}, {30, 20, 0}, AcGeVector3d::kXAxis);
    AcGePoint3dArray grips;
    e.XingWeiGongChaGripPoints(grips);
    ASSERT_EQ(grips.length(), 3);
    EXPECT_TRUE(grips[1].isEqualTo({30, 20, 0})) << "the frame point second, the bend third";

    // A copy, not a reference: the block itself may change under the next call.
    const P before = e.XingWeiGongChaBlock();
    e.MoveXingWeiGongChaGrip(3, {5, 5, 0});
    EXPECT_TRUE(e.XingWeiGongChaBlock().ptBase2.isEqualTo(before.ptBase2)) << "index 3: nothing";

    // The bend grip shifts the face along with the points: its ends go from -10 and 10 to 0 and
    // 20.
    e.MoveXingWeiGongChaGrip(2, {10, 0, 0});
    const P& moved = e.XingWeiGongChaBlock();
    EXPECT_TRUE(moved.ptBase0.isEqualTo({10, 0, 0}));
    EXPECT_TRUE(moved.ptBase1.isEqualTo({10, 20, 0}));
    EXPECT_TRUE(moved.ptFaceStart.isEqualTo({0, 0, 0}));
    EXPECT_TRUE(moved.ptFaceEnd.isEqualTo({20, 0, 0}));
    EXPECT_TRUE(e.GetPosition().isEqualTo({10, 0, 0}));

    // The frame point goes from (40, 20) to (40, 30). The first leg stays on x = 10, so the bend
    // is found again at (10, 30).
    e.MoveXingWeiGongChaGrip(1, {0, 10, 0});
    EXPECT_TRUE(e.XingWeiGongChaBlock().ptBase1.isEqualTo({10, 30, 0})) << "the bend follows the frame";
    // The entity's position has to stay equal to the start point, here (10, 0) moved to (5, 0).
    e.MoveXingWeiGongChaGrip(0, {-5, 0, 0});
    EXPECT_TRUE(e.XingWeiGongChaBlock().ptBase0.isEqualTo({5, 0, 0}));
    EXPECT_TRUE(e.GetPosition().isEqualTo({5, 0, 0}));

    // Without a leader the start pick leaves no trace in the points, and a single grip is enough.
    P free = LeaderFrame(5);
    free.iYinXian = 0;
    CZRVDimEntity f;
    f.SetXingWeiGongChaParam(free);
    f.SetXingWeiGongChaPoints({0, 0, 0}, {30, 20, 0}, AcGeVector3d::kXAxis);
    EXPECT_TRUE(f.XingWeiGongChaBlock().ptBase0.isEqualTo({30, 20, 0})) << "all four on the frame point";
    grips.removeAll();
    f.XingWeiGongChaGripPoints(grips);
    EXPECT_EQ(grips.length(), 1);
    // Index 7 matches no grip, yet it moves this frame, while index 3 did nothing on the frame
    // with a leader.
    f.MoveXingWeiGongChaGrip(7, {1, 1, 0});
    EXPECT_TRUE(f.XingWeiGongChaBlock().ptBase3.isEqualTo({31, 21, 0}));
}

}  // namespace
