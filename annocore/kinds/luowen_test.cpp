// The thread and hole callout: its list and DXF groups, the direction its dimension line
// takes as the cursor enters and leaves the feature's box, the leader style's shelf, what
// each style draws (arrows inside or outside, the text beside the span) and its grips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/callout_test_support.h"
#include "db/filers/dxf_group_filer.h"

namespace {

using callouttest::DrawCallout;
using callouttest::Drawn;
using callouttest::Near;
using dimtest::DimEntityTest;

// Checks the thread and hole callout by setting a parameter block on a CZRVDimEntity, acting on it
// through cursor points, a DXF round trip or grip moves, and then reading the block back or
// comparing what DrawCallout records. One builder gives a callout measured between two points, the
// other one on a circle of radius 5, which takes the leader style only for type 0. Expected line
// ends are computed from the measured text width, so they follow the font in use. The entity
// carries its state from call to call, so the steps inside a test depend on their order.
LuoWenParam Thread(const wchar_t* text, int type = 0) {
    LuoWenParam p;
    p.iType = type;
    p.sDim = text;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dLength3 = 1;
    p.dArrowSize = 2;
    p.iArrayType = 1;
    p.iLW_ManualDim = 1;
    p.dDrawingScale = 1;
    p.iFaceType = -1;
    p.ptBase3 = {0, 0, 0};
    p.ptBase4 = {10, 6, 0};
    p.ptBase0 = {5, 3, 0};
    return p;
}

// The radius is the distance from (0,0) to (3,4), which is 5, so with face type 1 a type of 0
// selects the leader style and another type the linear one. ptBase3 and ptBase4 are the ends of
// the same circle's horizontal diameter.
LuoWenParam Hole(int type) {
    LuoWenParam p = Thread(L"M10", type);
    p.iFaceType = 1;
    p.ptBase0 = p.ptFaceCenter = {0, 0, 0};
    p.ptFaceStart = p.ptFaceEnd = {3, 4, 0};
    p.ptBase3 = {-5, 0, 0};
    p.ptBase4 = {5, 0, 0};
    return p;
}

LuoWenParam Block(const CZRVDimEntity& e) {
    LuoWenParam p;
    e.GetLuoWenParam(p);
    return p;
}

class LuoWenTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    // Measures with the style and height that Thread sets; if either changes there, it must change
    // here too, or the expected line ends drift.
    static AcGePoint2d Size(const wchar_t* text) {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        return GetTextExtentsW(text, id, 3.5);
    }
};

TEST_F(LuoWenTest, ListOf32GroupsAndDxfCutAfterTheArrowSize) {
    LuoWenParam p = Thread(L"M10");
    p.sLW_Dist = L"20";
    e.SetLuoWenParam(p);
    EXPECT_EQ(e.GetPropertyCount(), 32);
    DxfGroupFiler filer;
    e.DxfOutLuoWen(&filer);
    ASSERT_EQ(filer.groups().size(), 31u);
    // Only the first 11 of the 31 groups stay, so the reader runs out of data midway: sDim lies
    // before the cut, sLW_Dist and ptBase0 after it.
    filer.groups().resize(11);
    filer.rewindFiler();
    CZRVDimEntity in;
    // The target starts with values unlike the written ones, so a field that was read (M10) can be
    // told from one that was kept (9 rather than 20).
    LuoWenParam old = Thread(L"old");
    old.sLW_Dist = L"9";
    old.ptBase0 = {1, 2, 0};
    in.SetLuoWenParam(old);
    in.DxfInLuoWen(&filer);
    EXPECT_EQ(std::wstring(Block(in).sDim), L"M10");
    EXPECT_EQ(std::wstring(Block(in).sLW_Dist), L"9");
    EXPECT_EQ(Block(in).ptBase0, AcGePoint3d(1, 2, 0));
}

TEST_F(LuoWenTest, DirectionFollowsTheEdgeTheCursorLeavesTheBoxBy) {
    // Each step: the cursor, then the direction after it. The box is (0,0)-(10,6).
    struct Step {
        AcGePoint3d cursor;
        int arrayType;
    } steps[] = {
        {{5, 10, 0}, 1},  {{5, 3, 0}, -1},  {{5, -4, 0}, 1},   // in, out through the bottom
        {{5, 3, 0}, -1},  {{12, 3, 0}, 2},  {{5, 3, 0}, -2},   // out through the side: vertical
        {{5, 9, 0}, 1},   {{5, 3, 0}, -1},  {{5, 0, 0}, -1},   // on the edge counts as inside the range
        {{12, 9, 0}, 2},                                        // a corner turns -1 into 2
    };
    // Set once before the loop, because each result depends on the direction left by the step
    // before: the sign turns negative while the cursor is inside, and 1 or 2 is chosen again when
    // it leaves.
    e.SetLuoWenParam(Thread(L"M10"));
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << &s - steps);
        e.SetLuoWenPoints({5, 3, 0}, s.cursor);
        EXPECT_EQ(Block(e).iArrayType, s.arrayType);
        PropertyValueRecord r;
        // The direction is held both in the block and in the property list, and the two must agree
        // after every move.
        ASSERT_TRUE(e.FindProperty(L"iArrayType", r));
        EXPECT_EQ(r.shortValue, s.arrayType);
    }
    LuoWenParam vertical = Thread(L"M10");
    vertical.ptBase4 = {0, 6, 0};
    e.SetLuoWenParam(vertical);
    e.SetLuoWenPoints({0, 3, 0}, {-8, 20, 0});
    EXPECT_EQ(Block(e).iArrayType, 2) << "points with one x are measured vertically";

    // The cursor (2,1) lies within the circle, yet the direction stays 1 instead of turning to -1
    // as it does for a callout without a circle face.
    e.SetLuoWenParam(Hole(1));
    e.SetLuoWenPoints({0, 0, 0}, {2, 1, 0});
    EXPECT_EQ(Block(e).iArrayType, 1) << "a circle measured linearly stays horizontal";
    EXPECT_EQ(Block(e).ptBase4, AcGePoint3d(5, 0, 0));
}

TEST_F(LuoWenTest, LeaderStyleCrossesTheCircleWithArrowsOutside) {
    e.SetLuoWenParam(Hole(0));
    e.SetLuoWenPoints({0, 0, 0}, {0, 20, 0});
    // The shelf is two text heights long, 2 * 3.5 = 7, so it runs from x 0 to -7 here and from x
    // 20 to 27 below.
    EXPECT_EQ(Block(e).ptBase2, AcGePoint3d(-7, 20, 0)) << "the same x puts the shelf left";
    e.SetLuoWenPoints({0, 0, 0}, {20, 0, 0});
    EXPECT_EQ(Block(e).ptBase2, AcGePoint3d(27, 0, 0));
    const AcGePoint2d size = Size(L"M10");
    // The shelf line spans the text and a margin of 1 at each end, which is why the text starts at
    // 21 when the shelf starts at 20.
    const double t = size.x + 2;
    const Drawn drawn = DrawCallout(e);
    ASSERT_EQ(drawn.lines.size(), 2u);
    // The leader runs on through the centre and past the far side of the circle by two arrow
    // sizes: -5 - 2 * 2 = -9.
    EXPECT_TRUE(Near(drawn.lines[0][0], {-9, 0, 0}) && Near(drawn.lines[0][1], {20, 0, 0}));
    EXPECT_TRUE(Near(drawn.lines[1][1], {20 + t, 0, 0}));
    ASSERT_EQ(drawn.solids.size(), 2u);
    // The arrow tips touch the circle and their backs lie 2 further out; half the width is a sixth
    // of the length, 2 / 6 = 1/3.
    EXPECT_TRUE(Near(drawn.solids[0][0], {-5, 0, 0}) && Near(drawn.solids[0][1], {-7, 1.0 / 3, 0}));
    EXPECT_TRUE(Near(drawn.solids[1][0], {5, 0, 0}) && Near(drawn.solids[1][1], {7, 1.0 / 3, 0}));
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_NEAR(drawn.texts[0].position.x, 21.0, 1e-6);
}

TEST_F(LuoWenTest, LinearStyleArrowsAndTextBesideTheSpan) {
    // Length the text needs on the dimension line. A span must be longer than this for the arrows
    // to fit inside; an equal one puts them outside.
    const double t = Size(L"M10").x + 2;
    struct Case {
        AcGePoint3d through;  // ptBase2 on a horizontal line
        double spanEnd;       // ptBase4.x; ptBase3 is at x 0
        AcGePoint3d lineFrom, lineTo;
        bool inside;
    } cases[] = {
        {{5, 10, 0}, 40, {0, 10, 0}, {40, 10, 0}, true},
        {{50, 10, 0}, 40, {0, 10, 0}, {40 + t, 10, 0}, true},
        {{40, 10, 0}, 40, {-t, 10, 0}, {40, 10, 0}, true},  // on P4: beside P3
        {{1, 10, 0}, 2, {-4, 10, 0}, {6, 10, 0}, false},
        {{1, 10, 0}, t, {-4, 10, 0}, {t + 4, 10, 0}, false},  // exactly t long: outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        LuoWenParam p = Thread(L"M10", 1);
        p.ptBase4 = {c.spanEnd, 0, 0};
        // The dimension line is horizontal at y 10, and the x of this point decides where the text
        // goes: between the ends it adds no length, past P4 the line grows by t.
        p.ptBase1 = p.ptBase2 = c.through;
        e.SetLuoWenParam(p);
        const Drawn drawn = DrawCallout(e);
        ASSERT_EQ(drawn.lines.size(), 3u);
        EXPECT_TRUE(Near(drawn.lines[0][1], {0, 11, 0})) << "extension line d3 past the line";
        EXPECT_TRUE(Near(drawn.lines[2][0], c.lineFrom)) << drawn.lines[2][0].x;
        // With the arrows outside, the line sticks out by two arrow sizes at each end, so the span
        // 0 to 2 is drawn from -4 to 6.
        EXPECT_TRUE(Near(drawn.lines[2][1], c.lineTo)) << drawn.lines[2][1].x;
        ASSERT_EQ(drawn.solids.size(), 2u);
        // The first arrow has its tip at x 0, so the sign of its back corner shows which way it
        // points: +2 lies within the span, -2 outside it.
        EXPECT_NEAR(drawn.solids[0][1].x, c.inside ? 2 : -2, 1e-9);
    }
}

TEST_F(LuoWenTest, GripsOfTheLeaderStyle) {
    e.SetLuoWenParam(Hole(0));
    e.SetLuoWenPoints({0, 0, 0}, {20, 10, 0});
    AcGePoint3dArray grips;
    e.LuoWenGripPoints(grips);
    EXPECT_EQ(grips.length(), 3);
    // A dropped shelf is 1.732 text heights plus two margins of 1 long, about 8.06, unlike the 7
    // of a placed one.
    const double length = 3.5 * 1.732 + 2;
    // The move takes an offset, so the current ptBase2 is subtracted to drop the grip at an
    // absolute point.
    e.MoveLuoWenGrip(2, AcGePoint3d(20, 10, 0) - Block(e).ptBase2);
    EXPECT_TRUE(Near(Block(e).ptBase2, {20 + length, 10, 0})) << "dropped on the shelf's start";
    // x 21 is within half a text height (1.75) of the shelf start's 20, so the shelf turns
    // vertical and only its direction, not the drop's distance, is kept.
    e.MoveLuoWenGrip(2, AcGePoint3d(21, 30, 0) - Block(e).ptBase2);
    EXPECT_TRUE(Near(Block(e).ptBase2, {20, 10 + length, 0})) << "snapped vertical";
    // The start goes from (20,10) to (-20,10), now left of the centre, so the shelf flips to the
    // left with the placed length: -20 - 7 = -27.
    e.MoveLuoWenGrip(1, {-40, 0, 0});
    EXPECT_EQ(Block(e).ptBase2, AcGePoint3d(-27, 10, 0)) << "the shelf start grip resets the shelf";
    // Grip 0 carries the whole callout, so the face points and the entity's position shift by the
    // same offset.
    e.MoveLuoWenGrip(0, {1, 1, 0});
    EXPECT_EQ(Block(e).ptFaceStart, AcGePoint3d(4, 5, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));

    e.SetLuoWenParam(Thread(L"M10", 1));
    grips.removeAll();
    e.LuoWenGripPoints(grips);
    EXPECT_EQ(grips.length(), 2) << "no shelf grip for type 1";
    const AcGePoint3d before = Block(e).ptBase2;
    // Type 1 has no grip 2, and moving it must leave the block as it was.
    e.MoveLuoWenGrip(2, {5, 5, 0});
    EXPECT_EQ(Block(e).ptBase2, before);
}

}  // namespace
