// The elevation mark kind: its property list and DXF groups, its automatic value text,
// its point rule, the lines and text of its seven drawing variants, its grips and its
// rescale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/biaogao_rules.h"
#include "db/filers/dxf_group_filer.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::HasSegment;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// A mark of the variant with its apex at the origin on a face line along +X, a base 6
// wide 3 off the face line, the text 1 beyond it; the shelf handle at `handle`.
BiaoGaoParam Mark(int type, AcGePoint3d handle, const wchar_t* text = L"1") {
    BiaoGaoParam p;
    p.sDim = text;
    p.iType = type;
    p.dTxtHeight = 2;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLengthA = 6;
    p.dLengthB = 6;
    p.dLengthC = 3;
    p.dLengthD = 1;
    p.dDrawingScale = 1;
    p.ptBase0 = {0, 0, 0};
    p.ptBase1 = handle;
    p.ptBase2 = {-3, 0, 0};
    p.ptBase3 = {3, 0, 0};
    return p;
}

BiaoGaoParam Block(const CZRVDimEntity& e) {
    BiaoGaoParam p;
    e.GetBiaoGaoParam(p);
    return p;
}

TEST(BiaoGaoList, SeventeenGroupsAndTheScaleLastInDxf) {
    CZRVDimEntity e;
    e.SetBiaoGaoParam(Mark(1, {3, 3, 0}));
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"EntityName", L"dDrawingScale", L"dLengthA", L"dLengthB",
                                               L"dLengthC", L"dLengthD", L"dTxtHeight", L"iLineColor", L"iTxtColor",
                                               L"iType", L"iShowLine", L"sDim", L"sTextStyle", L"ptBase0",
                                               L"ptBase1", L"ptBase2", L"ptBase3"}));

    DxfGroupFiler filer;
    e.DxfOutBiaoGao(&filer);
    std::vector<int> codes;
    for (const auto& g : filer.groups()) codes.push_back(g.code);
    EXPECT_EQ(codes, (std::vector<int>{1, 70, 70, 40, 1, 70, 70, 40, 40, 40, 40, 11, 11, 11, 11, 40}));

    // Cut after dLengthD: the points and the scale keep their previous values.
    filer.groups().resize(11);
    filer.rewindFiler();
    CZRVDimEntity cut;
    BiaoGaoParam before = Mark(0, {9, 9, 0}, L"old");
    before.ptBase0 = {5, 5, 0};
    before.dDrawingScale = 4;
    before.dLengthD = 7;
    cut.SetBiaoGaoParam(before);
    cut.DxfInBiaoGao(&filer);
    EXPECT_EQ(std::wstring(Block(cut).sDim), L"1");
    EXPECT_EQ(Block(cut).dLengthD, 1.0);
    EXPECT_EQ(Block(cut).ptBase0, AcGePoint3d(5, 5, 0));
    EXPECT_EQ(Block(cut).dDrawingScale, 4.0);
}

TEST(BiaoGaoRules, AutomaticTextDropsASignBeforeANegativeValue) {
    struct Case {
        const wchar_t* prefix;
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {L"+", -1.5, 3, L"-1.500"}, {L"", -1.5, 3, L"-1.500"},    {L"+", 1.5, 3, L"+1.500"},
        {L"", -4e-7, 3, L"0.000"},  {L"EL", 2, 0, L"EL2"},        {L"-", -2, 1, L"-2.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::wstring(BiaoGaoAutoText(c.prefix, c.value, c.decimals)), c.text) << c.value;
}

TEST(BiaoGaoRules, ShelfHandleByVariant) {
    struct Case {
        int type;
        AcGePoint3d second;
        AcGePoint3d handle;
    } cases[] = {
        {1, {-5, -5, 0}, {-3, -3, 0}},   // below and left: the base line below, the left corner
        {1, {5, 5, 0}, {3, 3, 0}},
        {2, {7, 20, 0}, {3, 20, 0}},     // at the pick's level, dLengthA/2 to its side
        {4, {-7, 20, 0}, {-3, 20, 0}},
        {5, {7, 20, 0}, {23, 20, 0}},    // dLengthA/2 + the level
        {3, {0, -10, 0}, {0, -3, 0}},
        {6, {1, 5, 0}, {0, 3, 0}},
        {0, {7, -20, 0}, {9, 9, 0}},     // kept
        {7, {7, -20, 0}, {9, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iType " << c.type);
        EXPECT_TRUE(BiaoGaoShelfHandle(Mark(c.type, {9, 9, 0}), c.second).isEqualTo(c.handle));
    }
}

class BiaoGaoTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    std::vector<RecordedPrimitive> Draw(const BiaoGaoParam& p) {
        e.SetBiaoGaoParam(p);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        return draw.takePrimitives();
    }
    static std::vector<const RecordedPrimitive*> Of(const std::vector<RecordedPrimitive>& ps, PrimitiveKind kind) {
        return gi::primitivesOfKind(ps, kind);
    }
    static std::vector<const RecordedPrimitive*> Of(std::vector<RecordedPrimitive>&&, PrimitiveKind kind) = delete;
    static double Width(const wchar_t* text) {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        AcGeVector3d offset;
        return MeasureText(text, id, 2, offset).x;
    }
};

TEST_F(BiaoGaoTest, VariantsDrawTheirLinesAndShowTheFaceLineWhenAsked) {
    struct Case {
        int type;
        AcGePoint3d handle;
        size_t lines;      // without the face line
        bool faceLine;     // drawn with iShowLine 1
    } cases[] = {
        {0, {3, 3, 0}, 3, true},  {1, {3, 3, 0}, 3, true},   {2, {3, 20, 0}, 5, true}, {3, {0, 3, 0}, 3, true},
        {4, {3, 20, 0}, 4, true}, {5, {23, 20, 0}, 4, false}, {6, {0, 3, 0}, 3, false}, {7, {3, 3, 0}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iType " << c.type);
        BiaoGaoParam p = Mark(c.type, c.handle);
        const auto drawn = Draw(p);
        EXPECT_EQ(Of(drawn, PrimitiveKind::Polyline).size(), c.lines);
        p.iShowLine = 1;
        const std::vector<RecordedPrimitive> ps = Draw(p);
        EXPECT_EQ(HasSegment(ps, {-3, 0, 0}, {3, 0, 0}), c.faceLine);
        EXPECT_EQ(Of(ps, PrimitiveKind::Text).size(), 1u);
        p.sDim = L"";
        const auto withoutText = Draw(p);
        EXPECT_EQ(Of(withoutText, PrimitiveKind::Text).size(), 0u);
    }
    // Variant 5 without a text: the base line only.
    const auto bare = Draw(Mark(5, {23, 20, 0}, L""));
    EXPECT_EQ(Of(bare, PrimitiveKind::Polyline).size(), 1u);
}

TEST_F(BiaoGaoTest, ShelvesRunTowardTheHandleAndReachAsFarAsTheText) {
    const double narrow = Width(L"1");
    const double wide = Width(L"12345.678");
    ASSERT_LT(narrow, 3.0);
    ASSERT_GT(wide, 3.0);
    // Variant 1: a narrow text keeps the shelf on the base line; a wide one runs it on.
    EXPECT_TRUE(HasSegment(Draw(Mark(1, {3, 3, 0})), {-3, 3, 0}, {3, 3, 0}));
    EXPECT_TRUE(HasSegment(Draw(Mark(1, {3, 3, 0}, L"12345.678")), {-3, 3, 0}, {wide, 3, 0}));
    EXPECT_TRUE(HasSegment(Draw(Mark(1, {-3, 3, 0}, L"12345.678")), {3, 3, 0}, {-wide, 3, 0}));
    // Variant 2 with the handle on the face line: the leader has no length.
    std::vector<RecordedPrimitive> ps = Draw(Mark(2, {3, 0, 0}));
    EXPECT_TRUE(HasSegment(ps, {0, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(HasSegment(ps, {0, 0, 0}, {narrow, 0, 0}));
    // Variant 4, handle right: no right side, the base stops a sixth short of R.
    ps = Draw(Mark(4, {3, 20, 0}));
    EXPECT_TRUE(HasSegment(ps, {-3, 3, 0}, {2, 3, 0}));
    EXPECT_FALSE(HasSegment(ps, {0, 0, 0}, {3, 3, 0}));
    EXPECT_TRUE(HasSegment(ps, {0, 20, 0}, {narrow, 20, 0}));
    // Variant 5 with the handle 10 above: the right side runs on to (10, 10).
    ps = Draw(Mark(5, {23, 10, 0}));
    EXPECT_TRUE(HasSegment(ps, {0, 0, 0}, {10, 10, 0}));
    EXPECT_TRUE(HasSegment(ps, {10, 10, 0}, {10 + narrow, 10, 0}));
    // Variant 6: the text starts dLengthA/2 + dLengthD along world X from the base middle.
    const std::vector<RecordedPrimitive> variant6 = Draw(Mark(6, {0, -3, 0}));
    const std::vector<const RecordedPrimitive*> texts = Of(variant6, PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->origin.x, 4, 0.5);
}

TEST_F(BiaoGaoTest, HandleGripTurnsTheTriangleOverAndRescaleKeepsThePoints) {
    BiaoGaoParam p = Mark(3, {0, 3, 0});
    e.SetBiaoGaoParam(p);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    e.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 2);
    e.MoveBiaoGaoGrip(1, {0, -10, 0});
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({0, -3, 0}));
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(&e);
    const std::vector<RecordedPrimitive> ps = draw.takePrimitives();
    EXPECT_TRUE(HasSegment(ps, {-3, -3, 0}, {3, -3, 0}));
    ASSERT_EQ(Of(ps, PrimitiveKind::Text).size(), 1u);
    EXPECT_LT(Of(ps, PrimitiveKind::Text)[0]->origin.y, -3) << "the text beyond the base, below";

    e.MoveBiaoGaoGrip(0, {1, 2, 0});
    EXPECT_EQ(Block(e).ptBase3, AcGePoint3d(4, 2, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 2, 0));

    const AcDbObjectId id = AppendAnnotation(&CZRVDimEntity::SetBiaoGaoParam, p);
    EXPECT_EQ(RescaleAll(L"2.0"), L"(5100)");
    const BiaoGaoParam scaled = ParamOf(id, &CZRVDimEntity::GetBiaoGaoParam);
    EXPECT_DOUBLE_EQ(scaled.dLengthA, 12);
    EXPECT_DOUBLE_EQ(scaled.dLengthB, 12);
    EXPECT_DOUBLE_EQ(scaled.dTxtHeight, 4);
    EXPECT_EQ(scaled.ptBase1, p.ptBase1);
}

}  // namespace
