// The weld symbol's points and grips: placing the four base points, the tip moving the
// whole symbol, the junction re-centring the one bend of a straight leader, the direction
// point snapping level or upright at two heights, bends dropping back or splitting their
// segments, and the clean-up of other bends on straight runs.
#include <gtest/gtest.h>

#include <vector>

#include "annocore/entity/dim_entity.h"

namespace {

using H = HanJieParam;

// The common start is a straight leader from the origin to the junction at (20, 20) with its one
// bend at the middle. With dHeight 5 the snap distance is 2.5, and the direction point already
// lies two heights, 10, right of the junction.
H Placed(std::vector<AcGePoint3d> bends = {{10, 10, 0}}) {
    H p;
    p.dHeight = 5;
    p.dTxtHeight = 3;
    p.ptBase0.set(0, 0, 0);
    p.ptBase1.set(20, 20, 0);
    p.ptBase2.set(30, 20, 0);
    p.ptBase3.set(10, 10, 0);
    p.iFaceType = 0;
    p.ptFaceStart.set(-5, 0, 0);
    p.ptFaceEnd.set(5, 0, 0);
    for (const AcGePoint3d& b : bends) p.ptAddPoints.append(b);
    p.iAddPoints = p.ptAddPoints.length();
    return p;
}

std::vector<AcGePoint3d> Bends(const CZRVDimEntity& e) {
    const AcGePoint3dArray& a = e.HanJieBlock().ptAddPoints;
    return std::vector<AcGePoint3d>(a.begin(), a.end());
}

// The lookup's result is not checked, so the key has to exist. For ptAddPoints the tests compare
// the point found with the first bend.
AcGePoint3d ListPoint(CZRVDimEntity& e, const wchar_t* key) {
    PropertyValueRecord r;
    e.FindProperty(key, r);
    return r.pointValue;
}

TEST(WeldPoints, PlacingSetsTheBasePointsInBlockAndListButKeepsTheBends) {
    CZRVDimEntity e;
    e.SetHanJieParam(Placed());
    // The arguments run tip, bend, junction, direction, so the second lands in ptBase3 and the
    // third in ptBase1. ptBase3 is separate from the draggable bends in ptAddPoints, which this
    // call leaves alone.
    e.SetHanJiePoints({1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 3, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase0"), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase3"), AcGePoint3d(2, 2, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase1"), AcGePoint3d(3, 3, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase2"), AcGePoint3d(4, 3, 0));
    EXPECT_EQ(Bends(e), std::vector<AcGePoint3d>{AcGePoint3d(10, 10, 0)});

    // Tip, junction and direction point come first and the bends follow, so the first bend is grip
    // 3, the same numbering MoveHanJieGrip takes. ptBase3 has no grip.
    AcGePoint3dArray grips;
    e.HanJieGripPoints(grips);
    ASSERT_EQ(grips.length(), 4);
    EXPECT_EQ(grips[3], AcGePoint3d(10, 10, 0));
}

TEST(WeldPoints, TheTipMovesEverythingAndTheJunctionRecentresAStraightLeader) {
    CZRVDimEntity e;
    e.SetHanJieParam(Placed());
    e.MoveHanJieGrip(0, {10, 5, 0});
    const H& p = e.HanJieBlock();
    EXPECT_EQ(p.ptBase0, AcGePoint3d(10, 5, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(40, 25, 0));
    EXPECT_EQ(p.ptBase3, AcGePoint3d(20, 15, 0));
    EXPECT_EQ(p.ptFaceEnd, AcGePoint3d(15, 5, 0));
    EXPECT_EQ(Bends(e), std::vector<AcGePoint3d>{AcGePoint3d(20, 15, 0)});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(10, 5, 0));
    EXPECT_EQ(ListPoint(e, L"ptAddPoints"), AcGePoint3d(20, 15, 0));

    // The leader counts as straight when its bend is less than 1.0 from the line. The second bend
    // is 1.4144 / 1.41421, just over 1.0, off the diagonal and therefore stays. In the first case
    // the new middle of (0, 0) and (20, 30) is (10, 15).
    const struct {
        const char* what;
        std::vector<AcGePoint3d> bends, after;
    } cases[] = {
        {"the one bend of a straight leader follows", {{10, 10, 0}}, {{10, 15, 0}}},
        {"a bend 1.0 off the leader stays", {{10.7072, 9.2928, 0}}, {{10.7072, 9.2928, 0}}},
        {"two bends never move", {{5, 5, 0}, {15, 15, 0}}, {{5, 5, 0}, {15, 15, 0}}},
    };
    for (const auto& c : cases) {
        CZRVDimEntity j;
        j.SetHanJieParam(Placed(c.bends));
        // Straightness is judged before the junction moves. Against the moved line to (20, 30) the
        // bend at (10, 10) would be about 2.8 off and would no longer be re-centred.
        j.MoveHanJieGrip(1, {0, 10, 0});
        EXPECT_EQ(j.HanJieBlock().ptBase1, AcGePoint3d(20, 30, 0)) << c.what;
        EXPECT_EQ(j.HanJieBlock().ptBase2, AcGePoint3d(30, 30, 0)) << c.what;
        EXPECT_EQ(j.HanJieBlock().ptBase3, AcGePoint3d(10, 10, 0)) << c.what;
        EXPECT_EQ(Bends(j), c.after) << c.what;
        EXPECT_EQ(ListPoint(j, L"ptBase1"), AcGePoint3d(20, 30, 0)) << c.what;
        EXPECT_EQ(ListPoint(j, L"ptAddPoints"), c.after[0]) << c.what;
    }
}

TEST(WeldPoints, TheDirectionPointSnapsAndStaysTwoHeightsAway) {
    // The level snap is tried before the upright one, each within 2.5. For the upright case the
    // drag ends at (21.5, 23): 3 above is too far for level, 1.5 to the right is near enough for
    // upright, so the point goes to (20, 30). Whatever the drag's length, the result is put 10
    // from the junction, except on the junction itself, where there is no direction to follow.
    const struct {
        const char* what;
        AcGeVector3d offset;
        AcGePoint3d expected;
    } cases[] = {
        {"0.4 h above the junction: level", {20, 2, 0}, {30, 20, 0}},
        {"to the left and level", {-50, 1, 0}, {10, 20, 0}},
        {"0.6 h above, 0.3 h right of the junction: upright", {-8.5, 3, 0}, {20, 30, 0}},
        {"free", {0, 10, 0}, AcGePoint3d(20, 20, 0) + AcGeVector3d(10, 10, 0).normal() * 10},
        {"onto the junction: stays on it", {-10, 0, 0}, {20, 20, 0}},
    };
    for (const auto& c : cases) {
        CZRVDimEntity e;
        e.SetHanJieParam(Placed());
        e.MoveHanJieGrip(2, c.offset);
        // The free direction goes through a unit vector, so the comparison needs a tolerance.
        EXPECT_TRUE(e.HanJieBlock().ptBase2.isEqualTo(c.expected)) << c.what;
        EXPECT_TRUE(ListPoint(e, L"ptBase2").isEqualTo(c.expected)) << c.what;
    }
}

TEST(WeldPoints, BendsDropBackOrSplitTheirSegments) {
    // In the first case the bend goes to (15, 5), about 7.1 off the line, and gains the middles of
    // its two new segments as neighbours. In the second it is about 0.57 off and returns to the
    // middle. In the third, (5, 0.5) is only 0.5 off the run from (0, 0) to (10, 0) and is
    // dropped, while the dragged bend is kept even though it lies on a straight run. With the
    // junction at (15, 0), the bend at (10, 0) goes too, so the new right-hand bend is halfway to
    // the junction.
    const struct {
        const char* what;
        AcGePoint3d junction;
        std::vector<AcGePoint3d> bends;
        int grip;
        AcGeVector3d offset;
        std::vector<AcGePoint3d> after;
    } cases[] = {
        {"a straight leader's bend dragged 5 off", {20, 20, 0}, {{10, 10, 0}}, 3, {5, -5, 0},
         {{7.5, 2.5, 0}, {15, 5, 0}, {17.5, 12.5, 0}}},
        {"dragged less than 1.0 off: back to the middle", {20, 20, 0}, {{10, 10, 0}}, 3, {0.5, -0.3, 0},
         {{10, 10, 0}}},
        {"other bends on straight runs are dropped", {15, 10, 0}, {{0, 0, 0}, {5, 0.5, 0}, {10, 0, 0}}, 3,
         {0, 5, 0}, {{-2.5, 2.5, 0}, {0, 5, 0}, {5, 2.5, 0}, {10, 0, 0}}},
        {"and so is a bend on the line to the junction", {15, 0, 0}, {{0, 0, 0}, {5, 0.5, 0}, {10, 0, 0}}, 3,
         {0, 5, 0}, {{-2.5, 2.5, 0}, {0, 5, 0}, {7.5, 2.5, 0}}},
        {"one past the last bend changes nothing", {20, 20, 0}, {{10, 10, 0}}, 4, {5, -5, 0}, {{10, 10, 0}}},
        {"a negative grip changes nothing", {20, 20, 0}, {{10, 10, 0}}, -1, {5, -5, 0}, {{10, 10, 0}}},
    };
    for (const auto& c : cases) {
        H p = Placed(c.bends);
        // The clean-up cases have a bend at the origin, so the tip moves left to keep the first
        // segment from having no length.
        if (c.junction == AcGePoint3d(15, 10, 0) || c.junction == AcGePoint3d(15, 0, 0)) p.ptBase0.set(-5, 0, 0);
        p.ptBase1 = c.junction;
        CZRVDimEntity e;
        e.SetHanJieParam(p);
        e.MoveHanJieGrip(c.grip, c.offset);
        const std::vector<AcGePoint3d> got = Bends(e);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(got.size(), c.after.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].isEqualTo(c.after[i])) << c.what << " " << i;
        EXPECT_EQ(e.HanJieBlock().iAddPoints, static_cast<int>(c.after.size())) << c.what;
        PropertyValueRecord count;
        e.FindProperty(L"iAddPoints", count);
        EXPECT_EQ(count.shortValue, static_cast<int>(c.after.size())) << c.what;
    }
}

}  // namespace
