// The enlarged-detail label: its list and DXF groups (a record cut by a wrong code), the
// rule's length from the wider text, a thin line or a filled bar, where its two texts
// stand, its one grip and a rotated label.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <algorithm>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/filers/dxf_group_filer.h"
#include "ge/matrix3d.h"
#include "annocore/kinds/callout_test_support.h"

namespace {

using dimtest::DimEntityTest;
using callouttest::DrawCallout;
using callouttest::Drawn;
using callouttest::Near;

// Each test puts a label made here into an entity and compares what comes out: the property list,
// the DXF groups or the recorded drawing. The label has its base at (10,20), runs along +x and has
// both gaps at 1, so expected coordinates can be worked out by hand. Block reads the parameters
// back from an entity, and DrawCallout supplies the lines, solids and texts that were drawn.
FangDaParam Label(const wchar_t* text, const wchar_t* scale, double lineWidth = 0) {
    FangDaParam p;
    p.sText = text;
    p.sScale = scale;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dLineWidth = lineWidth;
    p.dDrawingScale = 1;
    p.ptBase0 = {10, 20, 0};
    p.ptBase1 = {20, 20, 0};
    return p;
}

FangDaParam Block(const CZRVDimEntity& e) {
    FangDaParam p;
    e.GetFangDaParam(p);
    return p;
}

// GoogleTest builds a new fixture for each test, so e starts out without a label in each.
class FangDaTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    static double Width(const wchar_t* text) {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        // Height and style must match those in Label, because the expected rule length is built
        // from this width.
        return GetTextExtentsW(text, id, 3.5).x;
    }
};

TEST_F(FangDaTest, ListAndDxfGroupsRoundTripAndACutRecordKeepsTheRest) {
    e.SetFangDaParam(Label(L"A", L"2:1"));
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    // EntityName comes first, followed by the twelve fields in the order of the list table.
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"EntityName", L"dDrawingScale", L"dLength1", L"dLength2",
                                               L"dLineWidth", L"dTxtHeight", L"iLineColor", L"iTxtColor",
                                               L"sScale", L"sText", L"sTextStyle", L"ptBase0", L"ptBase1"}));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(10, 20, 0));

    DxfGroupFiler filer;
    e.DxfOutFangDa(&filer);
    ASSERT_EQ(filer.groups().size(), 12u);
    // The codes follow the field types in DXF table order: 1 for a text, 40 for a real, 70 for an
    // integer and 11 for a point.
    const short codes[] = {1, 1, 40, 1, 70, 70, 40, 40, 40, 11, 11, 40};
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(filer.groups()[i].code, codes[i]) << i;

    // The third group carries 41: the two texts are read, the rest stays.
    filer.groups()[2].code = 41;
    filer.rewindFiler();
    CZRVDimEntity in;
    // These values differ from the written ones (height 5 against 3.5, line width 0.5 against 0),
    // so a field that was read by mistake would show.
    FangDaParam before = Label(L"", L"", 0.5);
    before.dTxtHeight = 5;
    in.SetFangDaParam(before);
    in.DxfInFangDa(&filer);
    EXPECT_EQ(std::wstring(Block(in).sText), L"A");
    EXPECT_EQ(std::wstring(Block(in).sScale), L"2:1");
    // The height is the third field, where reading stops; dLineWidth is the ninth and shows that
    // reading does not resume further on.
    EXPECT_EQ(Block(in).dTxtHeight, 5.0);
    EXPECT_EQ(Block(in).dLineWidth, 0.5);

    // The list already holds 3.5 for this field from the set above; the value appended last
    // decides.
    e.AppendProperty(PropertyValueRecord::Real(L"DTXTHEIGHT", 7));
    e.ReadFangDaList();
    EXPECT_EQ(Block(e).dTxtHeight, 7.0) << "keys are matched without case";
}

TEST_F(FangDaTest, RuleLengthFollowsTheWiderTextAndItsWidthMakesABar) {
    struct Case {
        const wchar_t* text;
        const wchar_t* scale;
        // The width of -1 checks that a negative value draws a line just as 0 does.
        double width;
    } cases[] = {{L"", L"", 0}, {L"ABCDEF", L"1:2", 0}, {L"A", L"10:1", -1}, {L"A", L"2:1", 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        e.SetFangDaParam(Label(c.text, c.scale, c.width));
        const Drawn drawn = DrawCallout(e);
        const double wider = std::max(std::wstring(c.text).empty() ? 0 : Width(c.text),
                                      std::wstring(c.scale).empty() ? 0 : Width(c.scale));
        // Half of the wider text plus one overhang, dLength1 being 1.
        const double half = wider / 2 + 1;
        if (c.width > 0) {
            ASSERT_EQ(drawn.solids.size(), 1u);
            EXPECT_TRUE(Near(drawn.solids[0][0], {10 - half, 20.25, 0}));
            EXPECT_TRUE(Near(drawn.solids[0][1], {10 + half, 20.25, 0}));
            // DrawFangDa passes this corner third, yet it is recorded at index 3: the recorded
            // order crosses over for the last two corners.
            EXPECT_TRUE(Near(drawn.solids[0][3], {10 + half, 19.75, 0}));
            EXPECT_TRUE(drawn.lines.empty());
        } else {
            ASSERT_EQ(drawn.lines.size(), 1u);
            EXPECT_TRUE(Near(drawn.lines[0][0], {10 - half, 20, 0}));
            EXPECT_TRUE(Near(drawn.lines[0][1], {10 + half, 20, 0}));
        }
        EXPECT_EQ(drawn.texts.size(),
                  (std::wstring(c.text).empty() ? 0u : 1u) + (std::wstring(c.scale).empty() ? 0u : 1u));
    }
}

TEST_F(FangDaTest, NameStandsAboveTheRuleAndScaleHangsBelowAlongTheDirection) {
    e.SetFangDaParam(Label(L"A", L"2:1"));
    Drawn drawn = DrawCallout(e);
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_NEAR(drawn.texts[0].position.y, 21.0, 1e-6) << "the name's bottom is dLength2 above";
    // The recorded position is the text's left edge, so half the width is added to reach the
    // centre over the base.
    EXPECT_NEAR(drawn.texts[0].position.x + Width(L"A") / 2, 10.0, 1e-6);
    EXPECT_NEAR(drawn.texts[1].position.x + Width(L"2:1") / 2, 10.0, 1e-6);
    // The recorded position is the text's lower edge, which lies a text height further down than
    // the top at 19.
    EXPECT_LT(drawn.texts[1].position.y, 19.0) << "the scale's top is dLength2 below";

    e.MoveFangDaGrip(0, {1, 2, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(11, 22, 0));
    PropertyValueRecord r;
    // Looks into the property list, as a move that changed just the block would pass the checks on
    // the block.
    ASSERT_TRUE(e.FindProperty(L"ptBase1", r));
    EXPECT_EQ(r.pointValue, AcGePoint3d(21, 22, 0));
    e.MoveFangDaGrip(1, {5, 5, 0});
    EXPECT_EQ(Block(e).ptBase0, AcGePoint3d(11, 22, 0)) << "there is one grip only";

    // The turn is about the base itself, so (11,22) stays while the direction point goes from
    // (21,22) to (11,32). The name then stands 1 to the left, at x 10.
    e.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis, {11, 22, 0}));
    drawn = DrawCallout(e);
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_NEAR(drawn.texts[0].rotation, std::numbers::pi / 2, 1e-9) << "a turned label's texts run along the rule";
    EXPECT_NEAR(drawn.texts[0].position.x, 10.0, 1e-6) << "the name left of the vertical rule";
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_NEAR(drawn.lines[0][0].x, 11.0, 1e-9);
}

}  // namespace
