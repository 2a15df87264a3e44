// The balloon's points from its two picks and the rectangle of its heads.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity.h"

namespace {

// Checks the base points that SetDoRevPoints derives from two picks, in the block and in the
// property list, and the rectangle that GetDoRevExtents returns for several styles and directions.
// The helper Balloon fills an entity through SetDoRevParam with base points of its own, so the
// rectangle cases do not depend on the picks.
CZRVDimEntity* Balloon(CZRVDimEntity& e, int style, int heads, int array, AcGePoint3d b1, AcGePoint3d b2) {
    DoRevParam p;
    p.iDoRevStyle = style;
    // One group per head, since the entity takes its head count from the detail.
    for (int i = 0; i < heads; ++i) p.sDoRevDetail += L"{1|0}";
    p.iArray = array;
    p.dValueD = style == 3 ? 8 : style == 2 ? 5 : 6;
    p.dValueH = 4;
    p.dValuen = 2;
    p.dDistd = 1;
    p.dTextHeight = 3.5;
    p.ptBase1 = b1;
    p.ptBase2 = b2;
    // Level with ptBase1, so it gives no upward direction; the styles used with this helper go by
    // iArray instead.
    p.ptBase3 = b1;
    e.SetDoRevParam(p);
    return &e;
}

TEST(BalloonPoints, PicksGiveTheFourPoints) {
    // `b` is the head pick, and b1 to b3 are the points expected for a leader starting at the
    // origin.
    struct Case {
        int style;
        AcGePoint3d b;
        AcGePoint3d b1, b2, b3;
    } cases[] = {
        {1, {30, 20, 0}, {30, 20, 0}, {33, 20, 0}, {15, 10, 0}},
        {6, {30, 20, 0}, {10, 0, 0}, {13, 0, 0}, {5, 0, 0}},
        {1, {0, 20, 0}, {0, 20, 0}, {-3, 20, 0}, {0, 10, 0}},  // straight above: heads to the left
    };
    for (const Case& c : cases) {
        DoRevParam p;
        p.iDoRevStyle = c.style;
        p.dValueD = 6;
        p.dValuen = 10;
        CZRVDimEntity e;
        // The parameters go in first: they supply the style and sizes for the points, and the list
        // entries that SetDoRevPoints then replaces.
        e.SetDoRevParam(p);
        e.SetDoRevPoints(AcGePoint3d(0, 0, 0), c.b);
        EXPECT_EQ(e.DoRevBlock().ptBase1, c.b1);
        EXPECT_EQ(e.DoRevBlock().ptBase2, c.b2);
        EXPECT_EQ(e.DoRevBlock().ptBase3, c.b3);
        // The list holds its own copy of each point, which could fall behind the block.
        PropertyValueRecord r;
        ASSERT_EQ(e.FindProperty(L"ptBase3", r), 1);
        EXPECT_EQ(r.pointValue, c.b3);
    }
}

TEST(BalloonPoints, MissingPointGroupsStayMissing) {
    CZRVDimEntity e;
    e.AppendProperty(PropertyValueRecord::Text(L"EntityName", L"_ZRV_REG_DOREV"));
    e.AppendProperty(PropertyValueRecord::Point(L"ptBase0", AcGePoint3d()));
    // Three more points are worked out, but the list has a group just for ptBase0, so the count
    // stays at 2.
    e.SetDoRevPoints(AcGePoint3d(1, 1, 0), AcGePoint3d(5, 1, 0));
    PropertyValueRecord r;
    EXPECT_EQ(e.FindProperty(L"ptBase2", r), 0);
    EXPECT_EQ(e.GetPropertyCount(), 2);
    ASSERT_EQ(e.FindProperty(L"ptBase0", r), 1);
    EXPECT_EQ(r.pointValue, AcGePoint3d(1, 1, 0));
}

TEST(BalloonPoints, ExtentsOfTheHeads) {
    // The position of b2 relative to b1 gives the side of a row. Stacks go by `array`: two
    // ellipses of height 4 reach from -2 to 6 upward and from -6 to 2 downward.
    struct Case {
        const char* what;
        int style, heads, array;
        AcGePoint3d b1, b2;
        AcGePoint3d first, second;
    } cases[] = {
        {"circles right", 2, 3, 0, {10, 20, 0}, {12.5, 20, 0}, {7.5, 17.5, 0}, {22.5, 22.5, 0}},
        {"circles left", 2, 3, 0, {10, 20, 0}, {7.5, 20, 0}, {-2.5, 17.5, 0}, {12.5, 22.5, 0}},
        {"ellipses up", 3, 2, 1, {0, 0, 0}, {4, 0, 0}, {-4, -2, 0}, {4, 6, 0}},
        {"ellipses down", 3, 2, -1, {0, 0, 0}, {4, 0, 0}, {-4, -6, 0}, {4, 2, 0}},
        {"shelves in a row", 1, 3, 0, {0, 0, 0}, {3, 0, 0}, {0, 0, 0}, {22, 4.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZRVDimEntity e;
        Balloon(e, c.style, c.heads, c.array, c.b1, c.b2);
        AcGePoint3d first, second;
        EXPECT_EQ(e.GetDoRevExtents(first, second), RTNORM);
        // Compared within the library's tolerance, as the corners come from floating-point sums.
        EXPECT_TRUE(first.isEqualTo(c.first)) << first.x << "," << first.y;
        EXPECT_TRUE(second.isEqualTo(c.second)) << second.x << "," << second.y;
    }
}

}  // namespace
