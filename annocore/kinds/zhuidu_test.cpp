// The taper and slope symbol: its list and DXF groups, the direction point from the knee,
// the base line's length and the texts' places, the sign's variants, the switches of the
// leader, arrowhead and second text, and the grip that turns the base line.
#include <gtest/gtest.h>

#include <cmath>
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

constexpr double kH = 3.5;
constexpr double kStep = kH * 1.732 + 2;  // L with dLength1 1

// Sets no points, so tests that look at geometry call SetZhuiDuPoints afterwards.
ZhuiDuParam Taper(int type, int symType) {
    ZhuiDuParam p;
    p.iType = type;
    p.iSymType = symType;
    p.sDim1 = L"1:5";
    p.sDim2 = L"";
    p.iDimAngle = 1;
    p.iDimLine = 1;
    p.iDimLineArrow = 1;
    p.dTxtHeight = kH;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.iSymColor = 2;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dArrowSize = 2;
    p.dDrawingScale = 1;
    return p;
}

ZhuiDuParam Block(const CZRVDimEntity& e) {
    ZhuiDuParam p;
    e.GetZhuiDuParam(p);
    return p;
}

class ZhuiDuTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    // Measures with the style and height that Taper sets, so the expected lengths follow the font
    // at hand instead of fixed numbers.
    static double Width(const wchar_t* text) {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        return GetTextExtentsW(text, id, kH).x;
    }
};

TEST_F(ZhuiDuTest, ListOf26GroupsAndDxfStopsAtAWrongCode) {
    e.SetZhuiDuParam(Taper(0, 0));
    // The 25 fields and the leading "EntityName".
    EXPECT_EQ(e.GetPropertyCount(), 26);
    PropertyValueRecord r;
    ASSERT_TRUE(e.GetFirstProperty(r));
    EXPECT_EQ(std::wstring(r.textValue), L"_ZRV_REG_ZHUIXIEDU");
    DxfGroupFiler filer;
    e.DxfOutZhuiDu(&filer);
    ASSERT_EQ(filer.groups().size(), 25u);
    // The fourth group is sDim2, a text; the code for a real makes it unreadable as one. The three
    // fields before it are taken over, and everything from it on keeps the old block's values,
    // such as the text style "old".
    filer.groups()[3].code = 40;
    filer.rewindFiler();
    CZRVDimEntity in;
    ZhuiDuParam old = Taper(1, 3);
    old.sDim1 = L"x";
    old.sTextStyle = L"old";
    in.SetZhuiDuParam(old);
    in.DxfInZhuiDu(&filer);
    EXPECT_EQ(Block(in).iType, 0);
    EXPECT_EQ(Block(in).iSymType, 0);
    EXPECT_EQ(std::wstring(Block(in).sDim1), L"1:5");
    EXPECT_EQ(std::wstring(Block(in).sTextStyle), L"old");
}

TEST_F(ZhuiDuTest, DirectionPointLeadsAwayFromTheStart) {
    e.SetZhuiDuParam(Taper(0, 0));
    e.SetZhuiDuPoints({0, 0, 0}, {10, 10, 0});
    // The knee is right of the start, so the point goes right: 10 + 8.062 = 18.062.
    EXPECT_TRUE(Near(Block(e).ptBase2, {10 + kStep, 10, 0}));
    EXPECT_EQ(Block(e).ptBase3, AcGePoint3d(5, 5, 0));
    e.SetZhuiDuPoints({0, 0, 0}, {0, 10, 0});
    EXPECT_TRUE(Near(Block(e).ptBase2, {-kStep, 10, 0})) << "straight above goes left";
    PropertyValueRecord r;
    ASSERT_TRUE(e.FindProperty(L"ptBase2", r));
    EXPECT_TRUE(Near(r.pointValue, {-kStep, 10, 0}));
}

TEST_F(ZhuiDuTest, BaseLineHoldsSignAndTextAndTextsReadLeftToRight) {
    const double w = Width(L"1:5");
    // Text width, the sign's 1.732 heights, one gap between the two, and a gap at each end.
    const double b = w + kH * 1.732 + 1 + 2;
    e.SetZhuiDuParam(Taper(0, 0));
    e.SetZhuiDuPoints({0, 0, 0}, {10, 10, 0});
    Drawn drawn = DrawCallout(e);
    // Lines come in drawing order: 0 the leader, 1 the base line, 2 to 4 the sign. The index
    // checks below and in the other tests rest on this.
    ASSERT_EQ(drawn.lines.size(), 5u) << "leader, base line, three sides";
    EXPECT_TRUE(Near(drawn.lines[1][1], {10 + b, 10, 0}));
    EXPECT_EQ(drawn.solids.size(), 1u);
    // The sign's corner is (11, 11), one gap along and dLength2 up; this variant's first side
    // starts half a height above it, at y = 12.75.
    EXPECT_TRUE(Near(drawn.lines[2][0], {11, 11 + kH / 2, 0})) << "sign after a gap, raised by d2";
    ASSERT_EQ(drawn.texts.size(), 1u);
    // The text begins after the sign and another gap: 11 + 6.062 + 1 = 18.062.
    EXPECT_NEAR(drawn.texts[0].position.x, 11 + kH * 1.732 + 1, 1e-6);

    // Knee left of the start: the base line runs left, the sign stands at its far end.
    e.SetZhuiDuPoints({20, 0, 0}, {10, 10, 0});
    drawn = DrawCallout(e);
    EXPECT_TRUE(Near(drawn.lines[1][1], {10 - b, 10, 0}));
    // On a line that runs left, sign and text are laid out from its far end at 10 - b towards the
    // knee, which keeps them readable from left to right.
    EXPECT_TRUE(Near(drawn.lines[2][0], {10 - b + 1, 11 + kH / 2, 0}));
    // The cosine accepts 0 and a full turn alike.
    EXPECT_NEAR(std::cos(drawn.texts[0].rotation), 1.0, 1e-9);
}

TEST_F(ZhuiDuTest, SignVariantsAndSwitches) {
    // Symbol type 5 stands for values without a case of their own, which draw the last variant of
    // their type.
    struct Case {
        int type, symType;
        size_t signLines;
        AcGePoint3d firstFrom, firstTo;  // the sign's first segment, knee (0, 0), base line to +X
    } cases[] = {
        {0, 1, 3, {1, 1, 0}, {1, 1 + kH, 0}},
        {0, 2, 3, {1, 0, 0}, {1 + kH * 1.732, kH / 2, 0}},
        {0, 3, 3, {1 + kH * 1.732, 0, 0}, {1, kH / 2, 0}},
        {0, 5, 3, {1, 1 + kH / 2, 0}, {1 + kH * 1.732, 1 + kH, 0}},
        {1, 0, 2, {1, 1, 0}, {1 + kH * 1.732, 1, 0}},
        {1, 1, 2, {1, 1, 0}, {1 + kH * 1.732, 1, 0}},
        {1, 2, 2, {1, 1 + kH, 0}, {1 + kH * 1.732, 1 + kH, 0}},
        {1, 5, 2, {1, 1 + kH, 0}, {1 + kH * 1.732, 1 + kH, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.symType);
        ZhuiDuParam p = Taper(c.type, c.symType);
        p.iDimLine = 0;  // no leader and no arrowhead, whatever the arrow switch says
        e.SetZhuiDuParam(p);
        e.SetZhuiDuPoints({-10, 0, 0}, {0, 0, 0});
        const Drawn drawn = DrawCallout(e);
        ASSERT_EQ(drawn.lines.size(), 1 + c.signLines);
        EXPECT_TRUE(drawn.solids.empty());
        EXPECT_TRUE(Near(drawn.lines[1][0], c.firstFrom) && Near(drawn.lines[1][1], c.firstTo));
    }

    // This variant sits on the base line itself, and the second text is still drawn under it.
    ZhuiDuParam p = Taper(0, 2);
    p.sDim2 = L"30%%D";
    e.SetZhuiDuParam(p);
    e.SetZhuiDuPoints({-10, 0, 0}, {0, 0, 0});
    EXPECT_EQ(DrawCallout(e).texts.size(), 2u);
    p.iDimAngle = 0;
    e.SetZhuiDuParam(p);
    EXPECT_EQ(DrawCallout(e).texts.size(), 1u) << "no angle text unless switched on";
}

TEST_F(ZhuiDuTest, DirectionGripTurnsTheBaseLineAndSnaps) {
    e.SetZhuiDuParam(Taper(0, 0));
    e.SetZhuiDuPoints({0, 0, 0}, {10, 10, 0});
    const AcGePoint3d knee(10, 10, 0);
    // Target minus current point, so the grip lands on the target wherever it was. Here x is 1.4
    // off the knee, inside the limit of 1.75.
    e.MoveZhuiDuGrip(2, AcGePoint3d(10 + 0.4 * kH, 30, 0) - Block(e).ptBase2);
    EXPECT_TRUE(Near(Block(e).ptBase2, knee + AcGeVector3d(0, kStep, 0))) << "snapped vertical";
    // Dropped on the knee the line has no direction, so it goes horizontal again, to the right
    // because the knee is right of the start.
    e.MoveZhuiDuGrip(2, knee - Block(e).ptBase2);
    EXPECT_TRUE(Near(Block(e).ptBase2, knee + AcGeVector3d(kStep, 0, 0))) << "dropped on the knee";
    // Both distances are 10, well beyond the limit, so the diagonal stays and only the length is
    // reset.
    e.MoveZhuiDuGrip(2, AcGePoint3d(20, 20, 0) - Block(e).ptBase2);
    EXPECT_TRUE(Near(Block(e).ptBase2, knee + AcGeVector3d(1, 1, 0).normal() * kStep));
    // The knee moves to (-10, 10), now left of the start, so the diagonal is given up and the line
    // runs left.
    e.MoveZhuiDuGrip(1, {-20, 0, 0});
    EXPECT_TRUE(Near(Block(e).ptBase2, {-10 - kStep, 10, 0})) << "the knee grip lays the line out again";
    e.MoveZhuiDuGrip(0, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
    // The knee move set the middle of (0, 0) and (-10, 10), which is (-5, 5); the start grip then
    // shifts it by (1, 1).
    EXPECT_EQ(Block(e).ptBase3, AcGePoint3d(-4, 6, 0));
}

}  // namespace
