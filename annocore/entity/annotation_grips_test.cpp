// Grips of the annotation kinds: the grip lists (balloon with its order grip, row corners,
// leader with its vertices, unlisted kinds) and the moves they make (balloon tip, head,
// knee, side point and order; rows moving whole), one move per index of a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity.h"

namespace {

// Puts a parameter block on an entity that is never added to a database, drags its grips by index
// and reads the result back, often both from the block and from the property list, since a move
// has to keep the two in step. Drags on one entity add up until a new block is set. For balloons,
// grip 0 is the tip, 1 the head, 2 the knee and 3 the side point, with the order grip last; style
// 4 has no side point, so its order grip moves up to index 3.
DoRevParam Balloon(int style, int heads) {
    DoRevParam p;
    p.iDoRevStyle = style;
    p.iDoRevNums = heads;
    p.dDrawingScale = 1;
    p.dDistd = 1;
    p.dValueD = 8;
    p.dValueH = 7;
    p.dValuem = 2;
    p.dValuen = 2;
    p.dValues = 1;
    p.dTextHeight = 3.5;
    p.sTextStyle = L"standard";
    for (int i = 1; i <= heads; ++i) p.sDoRevDetail += L"{" + CString(std::to_wstring(i).c_str()) + L"|0}";
    p.ptBase0.set(0, 0, 0);
    p.ptBase1.set(30, 20, 0);
    p.ptBase2.set(34, 20, 0);
    p.ptBase3.set(15, 10, 0);
    return p;
}

std::vector<AcGePoint3d> Grips(const CZRVDimEntity& e) {
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    EXPECT_EQ(e.getGripPoints(points, modes, ids), Acad::eOk);
    return std::vector<AcGePoint3d>(points.begin(), points.end());
}

// The indices go in as one list in a single call, so a test can drag several grips at once or name
// ones that do not exist.
void Drag(CZRVDimEntity& e, std::vector<int> indices, AcGeVector3d offset) {
    AcDbIntArray list;
    for (int i : indices) list.append(i);
    EXPECT_EQ(e.moveGripPointsAt(list, offset), Acad::eOk);
}

// Reads the property list, not the block. A key that is not found fails the check, but the
// function still returns the value of the fresh record.
AcGePoint3d ListPoint(const CZRVDimEntity& e, const wchar_t* key) {
    PropertyValueRecord r;
    EXPECT_EQ(e.FindProperty(key, r), 1) << key;
    return r.pointValue;
}

int ListShort(const CZRVDimEntity& e, const wchar_t* key) {
    PropertyValueRecord r;
    EXPECT_EQ(e.FindProperty(key, r), 1);
    return r.shortValue;
}

TEST(BalloonGrips, ListTheirPointsAndTheOrderGripOnlyForSeveralHeads) {
    CZRVDimEntity e;
    e.SetDoRevParam(Balloon(4, 1));
    EXPECT_EQ(Grips(e), (std::vector<AcGePoint3d>{{0, 0, 0}, {30, 20, 0}, {15, 10, 0}}))
        << "style 4 has no side point";
    e.SetDoRevParam(Balloon(1, 1));
    // The knee, ptBase3, is listed before the side point, ptBase2, so grip indices do not follow
    // the numbers of the points.
    EXPECT_EQ(Grips(e), (std::vector<AcGePoint3d>{{0, 0, 0}, {30, 20, 0}, {15, 10, 0}, {34, 20, 0}}));
    e.SetDoRevParam(Balloon(1, 3));
    EXPECT_EQ(Grips(e).size(), 5u);
    e.SetDoRevParam(Balloon(4, 2));
    EXPECT_EQ(Grips(e).size(), 4u) << "the order grip at index 3";
}

// The expected points follow from the baseline block with two heads. Text only: 30 + 3.5 = 33.5.
// Stacked upwards: 20 + 2 * 1 + 2.5 * 3.5 = 30.75; downwards the same 10.75 is less than the head
// height of 12, so 12 counts. Style 2 goes one and a half head widths, 1.5 * 8 = 12, to x 42 in a
// row or y 8 in a downward column. Style 3 uses the height: 20 + 1.5 * 7 = 30.5.
TEST(BalloonGrips, OrderGripLiesBesideTheHeadByStyleAndArrangement) {
    const struct {
        const char* name;
        int style;
        int array;
        double headY;
        double valueH;
        AcGePoint3d expected;
    } cases[] = {
        {"text only: one text height to the right", 4, 0, 20, 7, {33.5, 20, 0}},
        {"stacked upwards: two gaps and 2.5 text heights", 5, 0, 20, 7, {30, 30.75, 0}},
        {"stacked downwards: at least one head height", 5, 0, 0, 12, {30, -12, 0}},
        {"row of circles with gaps: towards the side point", 1, 0, 20, 7, {44, 20, 0}},
        {"row of style 2", 2, 0, 20, 7, {42, 20, 0}},
        {"column of style 1 upwards", 1, 1, 20, 7, {30, 25.5, 0}},
        {"column of style 2 downwards", 2, -1, 20, 7, {30, 8, 0}},
        {"column of style 3 upwards", 3, 1, 20, 7, {30, 30.5, 0}},
    };
    for (const auto& c : cases) {
        DoRevParam p = Balloon(c.style, 2);
        p.iArray = c.array;
        p.dValueH = c.valueH;
        p.ptBase1.y = c.headY;
        // Kept level with the head, as in the baseline, so that only the head's height differs
        // between cases.
        p.ptBase2.y = c.headY;
        CZRVDimEntity e;
        e.SetDoRevParam(p);
        const std::vector<AcGePoint3d> grips = Grips(e);
        // Makes sure that the order grip is there, since without it back() would be the side point
        // or the knee.
        ASSERT_EQ(grips.size(), c.style == 4 ? 4u : 5u) << c.name;
        EXPECT_TRUE(grips.back().isEqualTo(c.expected)) << c.name << ": " << grips.back().x << "," << grips.back().y;
    }
}

TEST(BalloonGrips, TipAndKneePutTheKneeBackOnTheStraightLeader) {
    CZRVDimEntity e;
    DoRevParam p = Balloon(1, 1);
    // The straight leader passes through (15,10), so this knee is 4 above it.
    p.ptBase3.set(15, 14, 0);  // a bent knee
    e.SetDoRevParam(p);
    Drag(e, {0}, {2, 0, 0});
    EXPECT_EQ(e.DoRevBlock().ptBase0, AcGePoint3d(2, 0, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(2, 0, 0));
    // Halfway between the new tip (2,0) and the head (30,20); the bend is gone although only the
    // tip was dragged.
    EXPECT_EQ(e.DoRevBlock().ptBase3, AcGePoint3d(16, 10, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase3"), AcGePoint3d(16, 10, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase0"), AcGePoint3d(2, 0, 0));

    // Knee grip (index 2): within half a text height of the leader it snaps back.
    e.SetDoRevParam(Balloon(1, 1));
    Drag(e, {2}, {0, 1, 0});  // 0.83 from the leader
    EXPECT_EQ(ListPoint(e, L"ptBase3"), AcGePoint3d(15, 10, 0));
    // Starts from (15,10) again because the drag before it snapped back, so the knee ends at y 15
    // and not 16.
    Drag(e, {2}, {0, 5, 0});  // 4.2 from it
    EXPECT_EQ(ListPoint(e, L"ptBase3"), AcGePoint3d(15, 15, 0));

    // Tip and head at one place: every knee is on the leader.
    p = Balloon(1, 1);
    p.ptBase0 = p.ptBase1;
    p.ptBase3 = p.ptBase1;
    e.SetDoRevParam(p);
    // With no length the leader has no direction to measure a distance from, and even a drag of 9
    // must leave the knee on the shared point.
    Drag(e, {2}, {0, 9, 0});
    EXPECT_EQ(e.DoRevBlock().ptBase3, AcGePoint3d(30, 20, 0));

    // A balloon at its tip (style 6) has no knee to drag, and its head follows the tip.
    e.SetDoRevParam(Balloon(6, 1));
    Drag(e, {2}, {0, 9, 0});
    EXPECT_EQ(e.DoRevBlock().ptBase3, AcGePoint3d(15, 10, 0));
    Drag(e, {0}, {5, 5, 0});
    EXPECT_EQ(ListPoint(e, L"ptBase0"), AcGePoint3d(5, 5, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase1"), AcGePoint3d(7, 5, 0)) << "the gap beside the tip";
}

// What counts is where the dragged side point ends up relative to the head at (30,20), not the
// drag itself. From (34,20) the drag (-8,4) leads to (26,24), which is 4 left and 4 up, and a tie
// stays a row. The point then lands level with the head, 8 / 2 = 4 to the left or right of it.
TEST(BalloonGrips, SidePointTurnsRowsIntoColumnsAndLandsHalfAHeadBeside) {
    const struct {
        AcGeVector3d drag;
        int array;
        AcGePoint3d side;
    } cases[] = {
        {{1, 10, 0}, 1, {34, 20, 0}},     // mostly up
        {{-10, -20, 0}, -1, {26, 20, 0}}, // mostly down, left of the head
        {{-20, 1, 0}, 0, {26, 20, 0}},    // sideways
        {{-8, 4, 0}, 0, {26, 20, 0}},     // as much up as sideways: a row
    };
    for (const auto& c : cases) {
        CZRVDimEntity e;
        e.SetDoRevParam(Balloon(1, 2));
        Drag(e, {3}, c.drag);
        EXPECT_EQ(e.DoRevBlock().iArray, c.array) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(ListShort(e, L"iArray"), c.array);
        EXPECT_EQ(ListPoint(e, L"ptBase2"), c.side);
    }
}

TEST(BalloonGrips, HeadDragsFollowTheSideAndTheColumnDirection) {
    CZRVDimEntity e;
    e.SetDoRevParam(Balloon(6, 1));
    // The head would go far to the left, but only the side is taken from the drag: it ends 2 left
    // of the tip at (0,0).
    Drag(e, {1}, {-40, 0, 0});
    EXPECT_EQ(e.DoRevBlock().ptBase1, AcGePoint3d(-2, 0, 0)) << "a style-6 head stays beside the tip";
    EXPECT_EQ(ListPoint(e, L"ptBase1"), AcGePoint3d(-2, 0, 0));

    DoRevParam p = Balloon(1, 2);
    p.iArray = 1;
    e.SetDoRevParam(p);
    Drag(e, {1}, {0, -40, 0});  // the head now below the knee
    EXPECT_EQ(e.DoRevBlock().ptBase1, AcGePoint3d(30, -20, 0));
    // The knee is again put halfway, here between the tip (0,0) and the moved head (30,-20).
    EXPECT_EQ(e.DoRevBlock().ptBase3, AcGePoint3d(15, -10, 0));
    EXPECT_EQ(ListShort(e, L"iArray"), -1);
}

TEST(BalloonGrips, OrderGripSwapsTheNumbersOnlyForALongEnoughDrag) {
    CZRVDimEntity e;
    e.SetDoRevParam(Balloon(1, 3));
    // The head texts are indexed below, so they must exist first.
    ASSERT_EQ(e.DoRevBlock().saHeadText.GetSize(), 3);
    const CString first = e.DoRevBlock().saHeadText[0];
    // The drag must be longer than 3.5 / 2 = 1.75; exactly that length is not enough.
    Drag(e, {4}, {1.75, 0, 0});  // half a text height: no change
    EXPECT_EQ(ListShort(e, L"iOrder"), 0);
    // Length decides and not direction: 2 downwards is more than 1.75. The same drag again swaps
    // the order back.
    Drag(e, {4}, {0, -2, 0});
    EXPECT_EQ(ListShort(e, L"iOrder"), 1);
    EXPECT_NE(e.DoRevBlock().saHeadText[0], first) << "the numbers show in the other order";
    Drag(e, {4}, {0, -2, 0});
    EXPECT_EQ(ListShort(e, L"iOrder"), 0);
    EXPECT_EQ(e.DoRevBlock().saHeadText[0], first);

    // Style 4 has its order grip at index 3 and nothing at 4.
    e.SetDoRevParam(Balloon(4, 2));
    Drag(e, {4}, {5, 0, 0});
    EXPECT_EQ(ListShort(e, L"iOrder"), 0);
    Drag(e, {3}, {5, 0, 0});
    EXPECT_EQ(ListShort(e, L"iOrder"), 1);
}

TableRowParam Row() {
    TableRowParam p;
    // Cell widths 8 and 40 add up to the 48 between the corners at x 100 and 148.
    p.sColumnDetail = L"{[序号]|12|8|1|1}{[名称]|轴|40|0|1}";
    p.dDrawingScale = 1;
    p.dRowHeight = 7;
    p.dTextHeight = 3.5;
    p.ptBase0.set(100, 0, 0);
    p.ptBase1.set(148, 0, 0);
    p.ptBase2.set(148, 7, 0);
    p.ptBase3.set(100, 7, 0);
    return p;
}

TEST(TableRowGrips, AnyCornerMovesTheWholeRowOncePerGrip) {
    CZRVDimEntity e;
    e.SetTableRowParam(Row());
    EXPECT_EQ(Grips(e), (std::vector<AcGePoint3d>{{100, 0, 0}, {148, 0, 0}, {148, 7, 0}, {100, 7, 0}}));
    Drag(e, {2}, {10, 5, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(110, 5, 0));
    EXPECT_EQ(Grips(e), (std::vector<AcGePoint3d>{{110, 5, 0}, {158, 5, 0}, {158, 12, 0}, {110, 12, 0}}));
    EXPECT_EQ(ListPoint(e, L"ptBase2"), AcGePoint3d(158, 12, 0));
    EXPECT_EQ(ListPoint(e, L"ptBase0"), AcGePoint3d(110, 5, 0));

    // A row has grips 0 to 3; indices outside that range, negative ones included, are passed over
    // without an error.
    Drag(e, {7, -1}, {50, 50, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(110, 5, 0)) << "no such grip";
    // Each listed index applies the offset once to the whole row, so x goes from 110 to 112.
    Drag(e, {0, 3}, {1, 0, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(112, 5, 0)) << "two grips dragged together move it twice";
    EXPECT_EQ(ListPoint(e, L"ptBase3"), AcGePoint3d(112, 12, 0));
}

TEST(LeaderGrips, ListTheShelfPointsThenEveryVertex) {
    YinXianParam p;
    p.ptBase0.set(0, 0, 0);
    p.ptBase1.set(10, 10, 0);
    p.ptBase2.set(20, 10, 0);
    // Not among the grips expected below, which go from ptBase2 straight to the added vertices.
    p.ptBase3.set(5, 5, 0);
    p.ptAddPoints.append(AcGePoint3d(3, 6, 0));
    p.ptAddPoints.append(AcGePoint3d(6, 8, 0));
    // Has to match the number of points appended above.
    p.iAddPoints = 2;
    CZRVDimEntity e;
    e.SetYinXianParam(p);
    EXPECT_EQ(Grips(e), (std::vector<AcGePoint3d>{{0, 0, 0}, {10, 10, 0}, {20, 10, 0}, {3, 6, 0}, {6, 8, 0}}));
    // Unlike a balloon, where grip 0 moves the tip and leaves the head of most styles in place.
    Drag(e, {0}, {1, 1, 0});
    EXPECT_EQ(Grips(e), (std::vector<AcGePoint3d>{{1, 1, 0}, {11, 11, 0}, {21, 11, 0}, {4, 7, 0}, {7, 9, 0}}))
        << "grip 0 moves the whole leader";
}

TEST(UnlistedKindGrips, AConstructedEntityOffersNone) {
    // No parameter block is set, so the entity has no annotation kind yet; asking for its grips
    // still succeeds and gives an empty list.
    CZRVDimEntity e;
    EXPECT_TRUE(Grips(e).empty()) << "its handle text is 0";
}

}  // namespace
