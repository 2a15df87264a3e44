// The index mark kind: its property list and DXF groups (dDrawingScale last, cut records),
// the squeezing of its inner texts, its grips (the size handle returns to the diameter's
// right end) and its transform.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/filers/dxf_group_filer.h"
#include "ge/matrix3d.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Checks the index mark on real entities: list and DXF order, text squeezing, grips and a turn.
// Each test starts from the block built here, with the centre at (10, 20), text height 3.5, gap 1
// and the handle half a diameter to the right, and the expected numbers below follow from these
// values. Results are read back through Block, the property list or the recorded drawing.
SuoYinParam IndexMark(const wchar_t* upper, const wchar_t* lower, const wchar_t* right, double diameter = 10) {
    SuoYinParam p;
    p.sDim1 = upper;
    p.sDim2 = lower;
    p.sDim3 = right;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLengthD = diameter;
    p.dDrawingScale = 1;
    p.ptBase0 = {10, 20, 0};
    p.ptBase1 = {10 + diameter / 2, 20, 0};
    return p;
}

SuoYinParam Block(const CZRVDimEntity& e) {
    SuoYinParam p;
    e.GetSuoYinParam(p);
    return p;
}

TEST(SuoYinList, ThirteenGroupsAndTwelveDxfGroupsWithTheScaleLast) {
    CZRVDimEntity e;
    e.SetSuoYinParam(IndexMark(L"3", L"12", L"A"));
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    // Walks the list in stored order, so the comparison checks the sequence of the keys as well as
    // their presence.
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"EntityName", L"dDrawingScale", L"dLength1", L"dLengthD",
                                               L"dTxtHeight", L"iLineColor", L"iTxtColor", L"sDim1", L"sDim2",
                                               L"sDim3", L"sTextStyle", L"ptBase0", L"ptBase1"}));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(10, 20, 0));

    DxfGroupFiler filer;
    e.DxfOutSuoYin(&filer);
    ASSERT_EQ(filer.groups().size(), 12u);
    // Index 11 is the last of the twelve groups; its real 1.0 is the dDrawingScale set by
    // IndexMark.
    EXPECT_EQ(filer.groups()[11].code, 40);
    EXPECT_EQ(filer.groups()[11].reals[0], 1.0);
    // The filer was left at its end by the writing, so it goes back to the start before the same
    // groups are read.
    filer.rewindFiler();
    CZRVDimEntity in;
    in.DxfInSuoYin(&filer);
    EXPECT_EQ(std::wstring(Block(in).sDim3), L"A");
    EXPECT_EQ(Block(in).ptBase1, AcGePoint3d(15, 20, 0));
    EXPECT_EQ(Block(in).dDrawingScale, 1.0);

    // Cut after dLengthD: points and scale keep their previous values.
    filer.groups().resize(9);
    filer.rewindFiler();
    CZRVDimEntity cut;
    // Differs from the record in its texts, diameter, centre and scale, so each value checked
    // below shows whether it came from the record or was kept.
    SuoYinParam before = IndexMark(L"", L"", L"", 4);
    before.ptBase0 = {1, 1, 0};
    before.dDrawingScale = 2;
    cut.SetSuoYinParam(before);
    cut.DxfInSuoYin(&filer);
    EXPECT_EQ(std::wstring(Block(cut).sDim1), L"3");
    EXPECT_EQ(Block(cut).dLengthD, 10.0);
    EXPECT_EQ(Block(cut).ptBase0, AcGePoint3d(1, 1, 0));
    EXPECT_EQ(Block(cut).dDrawingScale, 2.0);

    // The list reader takes keys without regard to case.
    e.AppendProperty(PropertyValueRecord::Point(L"PTBASE0", {7, 7, 0}));
    // The appended key differs from ptBase0 only in case, and its point (7, 7) reaches the block
    // only through this read.
    e.ReadSuoYinList();
    EXPECT_EQ(Block(e).ptBase0, AcGePoint3d(7, 7, 0));
}

class SuoYinTest : public DimEntityTest {
protected:
    // The test framework builds a new fixture object for each test, so changes to this entity do
    // not carry over from one test to the next.
    CZRVDimEntity e;
    std::vector<RecordedPrimitive> Texts() {
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        std::vector<RecordedPrimitive> texts;
        // The drawing also holds the circle and lines; only texts are kept, in drawing order,
        // which the tests index as upper, lower and right.
        for (RecordedPrimitive& p : draw.takePrimitives())
            if (p.kind == PrimitiveKind::Text) texts.push_back(p);
        return texts;
    }
    static double Width(const wchar_t* text) {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        return GetTextExtentsW(text, id, 3.5).x;
    }
};

TEST_F(SuoYinTest, InnerTextsAreSqueezedToTheChordAndTheThirdNever) {
    // The far edge of an inner text lies dLength1 + dTxtHeight = 4.5 from the centre. At radius 5
    // half the chord there is sqrt(25 - 20.25) = 2.179, and the factor 1.9 in place of 2 leaves a
    // small margin: about 4.141.
    const double chord = 1.9 * std::sqrt(25 - 4.5 * 4.5);
    struct Case {
        const wchar_t* text;
        double diameter;
        bool squeezed;
    } cases[] = {
        {L"1", 10, false},
        {L"ABCDEFGHIJ", 10, true},
        {L"ABCDEFGHIJ", 8, true},  // the texts reach past the circle: squeezed to the radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        e.SetSuoYinParam(IndexMark(c.text, c.text, c.text, c.diameter));
        const std::vector<RecordedPrimitive> texts = Texts();
        ASSERT_EQ(texts.size(), 3u);
        // All three texts are the same string and the right one is not squeezed, so its width
        // factor serves as the unsqueezed reference for the other two.
        const double natural = texts[2].widthFactor;
        EXPECT_EQ(texts[0].widthFactor != natural, c.squeezed);
        EXPECT_EQ(texts[1].widthFactor, texts[0].widthFactor);
        if (c.squeezed) {
            // At diameter 8 the radius 4 is less than 4.5, so there is no chord at the text's far
            // edge and the expected width is the radius, 4.
            const double fit = c.diameter == 10 ? chord : c.diameter / 2;
            EXPECT_NEAR(Width(c.text) * texts[0].widthFactor / natural, fit, 1e-6);
        }
        // The centre is at x = 10, so the text starts at x = 16 for diameter 10 and at x = 15 for
        // diameter 8.
        EXPECT_NEAR(texts[2].origin.x - 10, c.diameter / 2 + 1, 1e-6) << "the third text starts dLength1 out";
    }
    e.SetSuoYinParam(IndexMark(L"", L"12", L""));
    EXPECT_EQ(Texts().size(), 1u) << "empty texts draw nothing";
}

TEST_F(SuoYinTest, SizeHandleResizesAndCentreMoves) {
    e.SetSuoYinParam(IndexMark(L"3", L"12", L""));
    e.MoveSuoYinGrip(1, {-9, 0, 0});  // dropped 4 left of the centre
    EXPECT_EQ(Block(e).dLengthD, 8.0);
    // The distance 4 has no sign, so the handle goes back to the right at 10 + 4 = 14 although it
    // was dropped on the left.
    EXPECT_EQ(Block(e).ptBase1, AcGePoint3d(14, 20, 0));
    PropertyValueRecord r;
    // The list holds its own copy of the diameter, so it is checked apart from the block.
    ASSERT_EQ(e.FindProperty(L"dLengthD", r), 1);
    EXPECT_EQ(r.realValue, 8.0);

    e.MoveSuoYinGrip(0, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(11, 21, 0));
    EXPECT_EQ(Block(e).ptBase1, AcGePoint3d(15, 21, 0));
    e.MoveSuoYinGrip(2, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(11, 21, 0)) << "no such grip";

    // A quarter turn about the origin takes (x, y) to (-y, x), so the handle at (15, 21) goes to
    // (-21, 15).
    e.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({-21, 15, 0})) << "the handle turns with the centre";
    // The texts stay level although the mark itself was turned by 90 degrees.
    for (const RecordedPrimitive& text : Texts()) EXPECT_NEAR(text.xAxis.normal().y, 0.0, 1e-9);
}

}  // namespace
