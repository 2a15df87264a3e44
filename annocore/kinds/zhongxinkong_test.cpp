// The centre-hole symbol kind: its property list and DXF groups, its placement points
// (the symbol forms' axis snapped horizontal or vertical), its drawing in the leader and
// symbol forms, its grips and its rescale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/filers/dxf_group_filer.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// A symbol of the form at (10, 20) with its axis toward +X; text height 2, margins 1.
ZhongXinKongParam Symbol(int type, const wchar_t* dim1 = L"A", const wchar_t* dim2 = L"B", int showDim2 = 1,
                         int arrayType = 0) {
    ZhongXinKongParam p;
    p.iType = type;
    p.iArrayType = arrayType;
    p.sDim1 = dim1;
    p.sDim2 = dim2;
    p.iShowDim2 = showDim2;
    p.dTxtHeight = 2;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dLengthD = 3;
    p.dArrowSize = 2;
    p.ptBase0 = {10, 20, 0};
    // The axis point stands two text heights from ptBase0: 10 + 2 * 2 = 14. Callers that need
    // another direction overwrite the points after this call.
    p.ptBase1 = {14, 20, 0};
    p.ptBase2 = {20, 20, 0};
    p.ptBase3 = {12, 20, 0};
    p.dDrawingScale = 1;
    p.iFaceType = -1;
    return p;
}

// Fetches a fresh copy of the entity's block, so a check made after a grip move has to call it
// again; an earlier copy doesn't follow the entity.
ZhongXinKongParam Block(const CZRVDimEntity& e) {
    ZhongXinKongParam p;
    e.GetZhongXinKongParam(p);
    return p;
}

// Compares the two stored forms of one block. The list has 23 entries because "EntityName" comes
// first; the DXF sequence carries the same fields without it, 22 groups in another order.
TEST(ZhongXinKongList, TwentyThreeGroupsAndTheRecordOrderInDxf) {
    CZRVDimEntity e;
    e.SetZhongXinKongParam(Symbol(0));
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    EXPECT_EQ(keys, (std::vector<std::wstring>{
                        L"EntityName", L"dArrowSize", L"dDrawingScale", L"dLength1", L"dLength2", L"dLengthD",
                        L"dTxtHeight", L"iLineColor", L"iArrayType", L"iTxtColor", L"iType", L"iShowDim2", L"sDim1",
                        L"sDim2", L"sTextStyle", L"ptBase0", L"ptBase1", L"ptBase2", L"ptBase3", L"iFaceType",
                        L"ptFaceStart", L"ptFaceEnd", L"ptFaceCenter"}));

    DxfGroupFiler filer;
    e.DxfOutZhongXinKong(&filer);
    std::vector<int> codes;
    for (const auto& g : filer.groups()) codes.push_back(g.code);
    // Groups carry a type code but no key: 70 for whole numbers, 1 for texts, 40 for reals and 11
    // for points. A value finds its field only by its place in the sequence, so this order has to
    // stay fixed.
    EXPECT_EQ(codes, (std::vector<int>{70, 70, 70, 1, 1, 40, 1, 70, 70, 40, 40, 40, 40, 11, 11, 11, 11, 40, 70, 11,
                                       11, 11}));

    // Cut after sDim2: the first five fields only.
    filer.groups().resize(5);
    // The filer that took the output is now read, so it has to go back to its first group.
    filer.rewindFiler();
    CZRVDimEntity cut;
    // Each value checked below differs from what the shortened sequence holds or would have held
    // (type 2 against 0, "y" against "B", height 9 against 2). A match therefore shows whether the
    // field was read or left alone.
    ZhongXinKongParam before = Symbol(2, L"x", L"y", 0, 1);
    before.dTxtHeight = 9;
    cut.SetZhongXinKongParam(before);
    cut.DxfInZhongXinKong(&filer);
    const ZhongXinKongParam back = Block(cut);
    EXPECT_EQ(back.iType, 0);
    EXPECT_EQ(back.iArrayType, 0);
    EXPECT_EQ(back.iShowDim2, 1);
    EXPECT_EQ(std::wstring(back.sDim2), L"B");
    // The height's group was cut off, so the field keeps the 9 it had before; it's neither reset
    // to zero nor set to the 2 that was written.
    EXPECT_EQ(back.dTxtHeight, 9.0);
}

// With text height 2 the symbol forms put ptBase1 4 units from the picked point. The first row
// picks (15, 25), dx and dy both 5, and gets (10, 24). In the rows with a second point apart from
// the first, ptBase2 keeps that point's height and lies 6 further from the picked point in x: 15 +
// 6 = 21, or 1 - 6 = -5 on the left.
TEST(ZhongXinKongPoints, SymbolAxisSnapsAndTheLeaderShelfTurnsAway) {
    struct Case {
        int type;
        AcGeVector3d second;  // from the picked point (10, 20)
        AcGePoint3d base1;
        AcGePoint3d base2;
    } cases[] = {
        {0, {5, 5, 0}, {10, 24, 0}, {21, 25, 0}},     // a tie goes to the vertical
        {0, {0, 0, 0}, {14, 20, 0}, {18, 20, 0}},     // on the picked point: along +X
        {1, {-9, 2, 0}, {6, 20, 0}, {-5, 22, 0}},     // nearer the horizontal, to the left
        {0, {1, -7, 0}, {10, 16, 0}, {17, 13, 0}},
        {2, {-8, 8, 0}, {2, 28, 0}, {-4, 28, 0}},     // leader: the shelf start as given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        CZRVDimEntity e;
        // The block goes in before the points because the placement depends on the form and the
        // text height.
        e.SetZhongXinKongParam(Symbol(c.type));
        const AcGePoint3d second = AcGePoint3d(10, 20, 0) + c.second;
        e.SetZhongXinKongPoints({10, 20, 0}, second);
        EXPECT_TRUE(Block(e).ptBase1.isEqualTo(c.base1));
        EXPECT_TRUE(Block(e).ptBase2.isEqualTo(c.base2));
        // Taken from the point as given, not from the snapped axis: for the offset (1, -7) the
        // bend is (10.5, 16.5), although ptBase1 lies straight below at x = 10.
        AcGePoint3d middle = AcGePoint3d(10, 20, 0) + c.second / 2;
        EXPECT_TRUE(Block(e).ptBase3.isEqualTo(middle)) << "the bend halfway to the unsnapped point";
        PropertyValueRecord r;
        // The block and the property list each hold the point, so a placement has to update both
        // or they drift apart.
        ASSERT_EQ(e.FindProperty(L"ptBase1", r), 1);
        EXPECT_TRUE(r.pointValue.isEqualTo(c.base1));
    }
}

class ZhongXinKongTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    std::vector<RecordedPrimitive> Draw(const ZhongXinKongParam& p) {
        e.SetZhongXinKongParam(p);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        return draw.takePrimitives();
    }
    static std::vector<const RecordedPrimitive*> Of(const std::vector<RecordedPrimitive>& ps, PrimitiveKind kind) {
        return gi::primitivesOfKind(ps, kind);
    }
    // The other overload returns pointers into the vector it is given. With a temporary they would
    // dangle as soon as the statement ends, so this deleted overload turns Of(Draw(p), kind) into
    // a compile error; keep the drawing in a variable first.
    static std::vector<const RecordedPrimitive*> Of(std::vector<RecordedPrimitive>&&, PrimitiveKind kind) = delete;
    // May be called on a temporary, since the strings are copied out before it goes. Inside, ps is
    // an lvalue and so picks the usable overload of Of.
    static std::vector<std::wstring> Texts(const std::vector<RecordedPrimitive>& ps) {
        std::vector<std::wstring> texts;
        for (const RecordedPrimitive* t : Of(ps, PrimitiveKind::Text)) texts.push_back(t->text);
        return texts;
    }
};

TEST_F(ZhongXinKongTest, TextsShownJoinedOrStackedByTheSwitches) {
    using Texts_ = std::vector<std::wstring>;
    // Expected texts stand in drawing order, sDim1 before sDim2. On one line "A" and "B" join to
    // "B-A", but an empty sDim2 takes the dash with it and leaves "A"; two empty texts draw
    // nothing at all.
    struct Case {
        int type;
        int arrayType;
        int showDim2;
        const wchar_t* dim1;
        const wchar_t* dim2;
        Texts_ texts;
    } cases[] = {
        {2, 1, 1, L"A", L"", {L"A"}},
        {2, 1, 1, L"A", L"B", {L"B-A"}},
        {2, 0, 1, L"A", L"B", {L"A", L"B"}},
        {2, 0, 2, L"A", L"B", {L"A"}},          // only 1 shows sDim2 in the leader form
        {2, 1, 1, L"", L"", {}},
        {0, 0, 2, L"A", L"B", {L"A", L"B"}},    // any value but 0 in the symbol forms
        {0, 1, 1, L"A", L"B", {L"B-A"}},
        {1, 0, 0, L"A", L"B", {L"A"}},
    };
    for (const Case& c : cases) {
        // The row's index, which works only because c is a reference into the array.
        SCOPED_TRACE(testing::Message() << &c - cases);
        EXPECT_EQ(Texts(Draw(Symbol(c.type, c.dim1, c.dim2, c.showDim2, c.arrayType))), c.texts);
    }
}

TEST_F(ZhongXinKongTest, FormsDrawTheirLinesAndTheLeaderItsArrow) {
    // Leader form without texts: leader, arrow (a face with its three edges) and a shelf
    // of 2 margins.
    ZhongXinKongParam leader = Symbol(2, L"", L"");
    leader.ptBase1 = {14, 24, 0};
    leader.ptBase2 = {30, 24, 0};
    leader.ptBase3 = {12, 22, 0};
    std::vector<RecordedPrimitive> ps = Draw(leader);
    // Six lines: two for the leader through its bend, three for the arrow's edges and one for the
    // shelf, which is drawn last.
    ASSERT_EQ(Of(ps, PrimitiveKind::Polyline).size(), 6u);
    // The shelf ends at 14 + 2 * 1 = 16, not at ptBase2's 30: that point gives only the direction,
    // the length comes from the contents.
    EXPECT_TRUE(Of(ps, PrimitiveKind::Polyline).back()->points[1].isEqualTo({16, 24, 0}));
    EXPECT_EQ(Of(ps, PrimitiveKind::Shell).size() + Of(ps, PrimitiveKind::Polygon).size(), 1u);

    // Form 3 draws as form 0; form 1 adds the tick dLengthD along the axis.
    const auto lines = [](const std::vector<RecordedPrimitive>& drawn) {
        // Copies the points out, so the result outlives the temporary drawing passed in.
        std::vector<std::vector<AcGePoint3d>> out;
        for (const RecordedPrimitive* p : gi::primitivesOfKind(drawn, PrimitiveKind::Polyline))
            out.push_back(p->points);
        return out;
    };
    const auto form0 = lines(Draw(Symbol(0)));
    EXPECT_EQ(form0.size(), 2u);
    EXPECT_EQ(lines(Draw(Symbol(3))), form0);
    const auto form1 = lines(Draw(Symbol(1)));
    ASSERT_EQ(form1.size(), 3u);
    EXPECT_NEAR(form1[0][0].x, 13, 1e-9) << "the tick 3 along the axis";
    EXPECT_NEAR(form1[1][0].x, 13, 1e-9) << "the V's apex on the tick";

    // Axis pointing left: the V opens to the left, the texts read left to right, sDim1
    // above sDim2.
    ZhongXinKongParam left = Symbol(0);
    left.ptBase1 = {6, 20, 0};
    ps = Draw(left);
    // The second point of each V line is its open end; the apex sits on the picked point at x =
    // 10.
    for (const RecordedPrimitive* line : Of(ps, PrimitiveKind::Polyline)) EXPECT_LT(line->points[1].x, 10);
    const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0]->xAxis.normal().isEqualTo({1, 0, 0}));
    EXPECT_GT(texts[0]->origin.y, texts[1]->origin.y);
    EXPECT_LT(texts[0]->origin.x, 10);
}

TEST_F(ZhongXinKongTest, GripsOfTheLeaderFormTurnTheShelfAndRescaleFollows) {
    ZhongXinKongParam p = Symbol(0);
    e.SetZhongXinKongParam(p);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    e.getGripPoints(grips, modes, ids);
    EXPECT_EQ(grips.length(), 2) << "the symbol forms offer two grips";

    p = Symbol(2);
    p.ptBase1 = {20, 30, 0};
    p.ptBase2 = {26, 30, 0};
    p.ptBase3 = {15, 25, 0};
    e.SetZhongXinKongParam(p);
    // Grip points are appended, so the two from the symbol form must go before the next count.
    grips.removeAll();
    e.getGripPoints(grips, modes, ids);
    EXPECT_EQ(grips.length(), 4);
    // The offset puts ptBase2 exactly on ptBase1, where no direction is left. The shelf falls back
    // to the horizontal, 1.732 text heights and two margins long: 20 + 3.464 + 2 = 25.464.
    e.MoveZhongXinKongGrip(2, AcGePoint3d(20, 30, 0) - p.ptBase2);
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo({20 + 1.732 * 2 + 2, 30, 0})) << "dropped on the shelf start";
    // The moves build on each other. This one takes the bend to (15.5, 24.5), about 0.71 off the
    // line from (10, 20) to (20, 30), near enough to be pulled back.
    e.MoveZhongXinKongGrip(3, {0.5, -0.5, 0});
    EXPECT_TRUE(Block(e).ptBase3.isEqualTo({15, 25, 0})) << "snapped back onto the straight leader";
    e.MoveZhongXinKongGrip(0, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(11, 21, 0));
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo({21 + 1.732 * 2 + 2, 31, 0}));

    // p still holds the values from before the grip moves, with ptBase2 at (26, 30). The rescale
    // doubles the sizes and leaves the points where they were.
    const AcDbObjectId id = AppendAnnotation(&CZRVDimEntity::SetZhongXinKongParam, p);
    EXPECT_EQ(RescaleAll(L"2.0"), L"(5100)");
    const ZhongXinKongParam scaled = ParamOf(id, &CZRVDimEntity::GetZhongXinKongParam);
    EXPECT_DOUBLE_EQ(scaled.dTxtHeight, 4);
    EXPECT_DOUBLE_EQ(scaled.dLengthD, 6);
    EXPECT_DOUBLE_EQ(scaled.dArrowSize, 4);
    EXPECT_EQ(scaled.ptBase2, p.ptBase2);
}

}  // namespace
