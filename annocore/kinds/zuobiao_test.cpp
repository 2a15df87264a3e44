// The coordinate label kind: its property list and DXF groups (the text frozen on input),
// its text, its drawing (end marks, shelf and stub layouts, reading direction), its grips,
// its transform and its rescale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/filers/dxf_group_filer.h"
#include "ge/matrix3d.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::HasSegment;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// A label of (40, 25) measured from (10, 5), leader from (40, 25) to a shelf at (50, 35)
// pointing right; text height 3.5, margins 1.
ZuoBiaoParam Label(int prec = 2, AcGePoint3d switches = {1, 1, 0}) {
    ZuoBiaoParam p;
    p.iType = 0;
    p.iLinType = 1;
    p.ptDim = {40, 25, 0};
    p.ptOrg = {10, 5, 0};
    p.iPrec = prec;
    p.ptDimType = switches;
    p.iAutoUpdate = 1;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dArrowSize = 2;
    p.ptBase0 = {40, 25, 0};
    p.ptBase1 = {50, 35, 0};
    p.ptBase2 = {59, 35, 0};
    p.ptBase3 = {45, 30, 0};
    p.dDrawingScale = 1;
    p.iFaceType = -1;
    return p;
}

ZuoBiaoParam Block(const CZRVDimEntity& e) {
    ZuoBiaoParam p;
    e.GetZuoBiaoParam(p);
    return p;
}

std::wstring Text(const CZRVDimEntity& e) { return std::wstring(e.GetZuoBiaoText()); }

TEST(ZuoBiaoList, TwentyFiveGroupsAndTheRecordOrderInDxf) {
    CZRVDimEntity e;
    e.SetZuoBiaoParam(Label());
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    EXPECT_EQ(keys, (std::vector<std::wstring>{
                        L"EntityName", L"dArrowSize", L"dDrawingScale", L"dLength1", L"dLength2", L"dTxtHeight",
                        L"iLineColor", L"iLinType", L"iTxtColor", L"iType", L"ptDim", L"ptOrg", L"iPrec",
                        L"sTextStyle", L"ptBase0", L"ptBase1", L"ptBase2", L"ptBase3", L"iFaceType", L"ptFaceStart",
                        L"ptFaceEnd", L"ptFaceCenter", L"sCustomDim", L"ptDimType", L"iAutoUpdate"}));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(40, 25, 0));

    DxfGroupFiler filer;
    e.DxfOutZuoBiao(&filer);
    std::vector<int> codes;
    for (const auto& g : filer.groups()) codes.push_back(g.code);
    EXPECT_EQ(codes, (std::vector<int>{70, 70, 11, 11, 70, 40, 1, 70, 70, 40, 40, 40, 11, 11, 11, 11, 40, 70, 11, 11,
                                       11, 1, 10, 70}));

    // Read back with iAutoUpdate 0: the text is frozen into the fixed text.
    filer.groups()[23].integer = 0;
    filer.rewindFiler();
    CZRVDimEntity frozen;
    frozen.DxfInZuoBiao(&filer);
    EXPECT_EQ(std::wstring(Block(frozen).sCustomDim), L"30.00,20.00");
    EXPECT_EQ(Block(frozen).ptBase2, AcGePoint3d(59, 35, 0));

    // With iAutoUpdate 1 it stays empty.
    filer.groups()[23].integer = 1;
    filer.rewindFiler();
    CZRVDimEntity following;
    following.DxfInZuoBiao(&filer);
    EXPECT_TRUE(Block(following).sCustomDim.IsEmpty());

    // Cut after ptBase1: the fields up to it are read, the rest kept, nothing frozen.
    filer.groups()[23].integer = 0;
    filer.groups().resize(14);
    filer.rewindFiler();
    CZRVDimEntity cut;
    ZuoBiaoParam before = Label();
    before.ptBase2 = {1, 2, 0};
    before.iAutoUpdate = 0;
    before.ptDim = {0, 0, 0};
    cut.SetZuoBiaoParam(before);
    cut.DxfInZuoBiao(&filer);
    EXPECT_EQ(Block(cut).ptDim, AcGePoint3d(40, 25, 0));
    EXPECT_EQ(Block(cut).ptBase2, AcGePoint3d(1, 2, 0));
    EXPECT_TRUE(Block(cut).sCustomDim.IsEmpty());
}

TEST(ZuoBiaoText, SwitchesDecimalsAndTheFixedText) {
    struct Case {
        int prec;
        AcGePoint3d switches;
        const wchar_t* custom;
        const wchar_t* text;
    } cases[] = {
        {-2, {1, 1, 0}, L"", L"30,20"},
        {2, {0, 1, 0}, L"", L"20.00"},
        {1, {1, 0, 1}, L"", L"30.0,-3.0"},
        {0, {0.9, -1, 0}, L"", L"20"},
        {0, {0, 0, 0}, L"", L""},
        {3, {0, 0, 0}, L"P1", L"P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        ZuoBiaoParam p = Label(c.prec, c.switches);
        p.ptOrg.z = 3;
        p.sCustomDim = c.custom;
        CZRVDimEntity e;
        e.SetZuoBiaoParam(p);
        EXPECT_EQ(Text(e), c.text);
    }
}

class ZuoBiaoTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    std::vector<RecordedPrimitive> Draw() {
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
        return GetTextExtentsW(text, id, 3.5).x;
    }
};

TEST_F(ZuoBiaoTest, EndMarksFollowTheLeaderType) {
    struct Case {
        int linType;
        size_t lines;   // leader's two and the shelf
        size_t arcs;    // the dot
        size_t fills;   // the arrow
    } cases[] = {
        // The filled arrow shows as a face with its three edges.
        {0, 1, 0, 0}, {1, 3, 0, 0}, {2, 6, 0, 1}, {3, 3, 1, 0}, {4, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iLinType " << c.linType);
        ZuoBiaoParam p = Label();
        p.iLinType = c.linType;
        e.SetZuoBiaoParam(p);
        const std::vector<RecordedPrimitive> ps = Draw();
        EXPECT_EQ(Of(ps, PrimitiveKind::Polyline).size(), c.lines);
        EXPECT_EQ(Of(ps, PrimitiveKind::Arc).size(), c.arcs);
        EXPECT_EQ(Of(ps, PrimitiveKind::Shell).size() + Of(ps, PrimitiveKind::Polygon).size(), c.fills);
        EXPECT_EQ(Of(ps, PrimitiveKind::Text).size(), 1u);
    }
}

TEST_F(ZuoBiaoTest, ShelfAndStubLayoutsReadLeftToRightOrUpward) {
    const double w = Width(L"30.00,20.00");
    const double shelf = w + 2;
    struct Case {
        int type;
        AcGePoint3d base2;
        AcGeVector3d shelfEnd;   // from ptBase1
        AcGeVector3d reading;
        double textStart;        // along the reading direction from ptBase1
    } cases[] = {
        {0, {59, 35, 0}, {shelf, 0, 0}, {1, 0, 0}, 1},
        {0, {41, 35, 0}, {-shelf, 0, 0}, {1, 0, 0}, -shelf + 1},
        {0, {50, 20, 0}, {0, -shelf, 0}, {0, 1, 0}, -shelf + 1},
        // Stub layout, shelf to the left: the text ends 3 margins short of the stub's end.
        {1, {41, 35, 0}, {-3.5, 0, 0}, {1, 0, 0}, -(shelf + 3.5 + 1)},
        {1, {59, 35, 0}, {3.5, 0, 0}, {1, 0, 0}, 3.5 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        ZuoBiaoParam p = Label();
        p.iType = c.type;
        p.ptBase2 = c.base2;
        e.SetZuoBiaoParam(p);
        const std::vector<RecordedPrimitive> ps = Draw();
        EXPECT_TRUE(HasSegment(ps, {50, 35, 0}, AcGePoint3d(50, 35, 0) + c.shelfEnd));
        const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, L"30.00,20.00");
        EXPECT_TRUE(texts[0]->xAxis.normal().isEqualTo(c.reading));
        EXPECT_NEAR((texts[0]->origin - AcGePoint3d(50, 35, 0)).dotProduct(c.reading), c.textStart, 1e-6);
    }
    // A shelf pointing straight down: the text stands on its left.
    ZuoBiaoParam p = Label();
    p.ptBase2 = {50, 20, 0};
    e.SetZuoBiaoParam(p);
    const auto drawn = Draw();
    EXPECT_LT(Of(drawn, PrimitiveKind::Text)[0]->origin.x, 50);
}

TEST_F(ZuoBiaoTest, GripsMoveTurnTheShelfAndStraightenTheLeader) {
    e.SetZuoBiaoParam(Label());
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    e.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 4);

    // Grip 0 moves the marked point but not the origin: the automatic text follows.
    e.MoveZuoBiaoGrip(0, {10, 5, 0});
    EXPECT_EQ(Text(e), L"40.00,25.00");
    EXPECT_EQ(Block(e).ptBase2, AcGePoint3d(69, 40, 0));
    PropertyValueRecord r;
    ASSERT_EQ(e.FindProperty(L"ptDim", r), 1);
    EXPECT_EQ(r.pointValue, AcGePoint3d(50, 30, 0));

    // Grip 1 places the shelf start again: horizontal, away from the marked point.
    e.MoveZuoBiaoGrip(1, {-30, 0, 0});
    EXPECT_EQ(Block(e).ptBase2, AcGePoint3d(30 - 9, 40, 0));
    EXPECT_EQ(Block(e).ptBase3, AcGePoint3d(40, 35, 0));

    // Grip 2 near the vertical turns the shelf exactly vertical, 1.732 h + 2 margins long;
    // dropped on the shelf start it lies horizontal again, away from the marked point.
    const double dropped = 1.732 * 3.5 + 2;
    e.MoveZuoBiaoGrip(2, AcGePoint3d(31, 50, 0) - Block(e).ptBase2);
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo({30, 40 + dropped, 0}));
    e.MoveZuoBiaoGrip(2, Block(e).ptBase1 - Block(e).ptBase2);
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo({30 - dropped, 40, 0}));

    // Grip 3 within h/2 of the leader snaps back to its middle; farther it bends it.
    e.MoveZuoBiaoGrip(3, {0, 1, 0});
    EXPECT_EQ(Block(e).ptBase3, AcGePoint3d(40, 35, 0));
    e.MoveZuoBiaoGrip(3, {0, 5, 0});
    EXPECT_EQ(Block(e).ptBase3, AcGePoint3d(40, 40, 0));
}

TEST_F(ZuoBiaoTest, TranslationKeepsTheTextAndTheRescaleFollowsTheScale) {
    ZuoBiaoParam p = Label();
    e.SetZuoBiaoParam(p);
    e.transformBy(AcGeMatrix3d::translation({100, 0, 0}));
    EXPECT_EQ(Text(e), L"30.00,20.00");
    EXPECT_EQ(Block(e).ptOrg, AcGePoint3d(110, 5, 0));

    const AcDbObjectId id = AppendAnnotation(&CZRVDimEntity::SetZuoBiaoParam, p);
    EXPECT_EQ(RescaleAll(L"2.0"), L"(5100)");
    const ZuoBiaoParam scaled = ParamOf(id, &CZRVDimEntity::GetZuoBiaoParam);
    EXPECT_DOUBLE_EQ(scaled.dDrawingScale, 2);
    EXPECT_DOUBLE_EQ(scaled.dTxtHeight, 7);
    EXPECT_DOUBLE_EQ(scaled.dArrowSize, 4);
    EXPECT_DOUBLE_EQ(scaled.dLength2, 2);
    EXPECT_EQ(scaled.ptBase1, p.ptBase1);
}

}  // namespace
