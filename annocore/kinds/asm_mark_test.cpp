// The assembly mark kind: its property list and block (seeding, read back, stored vertex
// count), its DXF groups (sFlag after the points, cut records), the splitting of its texts,
// the placement and layout of its circle, its drawing (arrowheads, squeezed texts, row
// table) and its grips and transform.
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
using dimtest::HasSegment;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

AsmMarkParam Mark(const wchar_t* detail, AcGePoint3d start, AcGePoint3d end, std::vector<AcGePoint3d> vertices = {}) {
    AsmMarkParam p;
    p.sClassName = L"<标准>";
    p.iDoRevNums = 7;
    p.dDrawingScale = 1;
    p.iLine = 1;
    p.iArrow = 1;
    p.dDistd = 1;
    p.dValueD = 7;
    p.dValues = 2;
    p.iTextColor = 3;
    p.iLineColor = 1;
    p.iLineHColor = 2;
    p.iClassColor = 4;
    p.sTextStyle = L"standard";
    p.dTextHeight = 3.5;
    p.sDoRevDetail = detail;
    p.ptBase0 = start;
    p.ptBase1 = end;
    p.ptBase2 = end;
    p.ptBase3 = AcGePoint3d((start.x + end.x) / 2, (start.y + end.y) / 2, 0);
    for (const AcGePoint3d& v : vertices) p.ptAddPoints.append(v);
    p.iAddPoints = static_cast<int>(vertices.size());
    return p;
}

AsmMarkParam Block(const CZRVDimEntity& e) {
    AsmMarkParam p;
    e.GetAsmMarkParam(p);
    return p;
}

// Takes the vertices from the block, not from the property list; a test that wants to see the
// list's vertices has to call ReadAsmMarkList first.
std::vector<AcGePoint3d> Vertices(const CZRVDimEntity& e) {
    const AsmMarkParam p = Block(e);
    std::vector<AcGePoint3d> v;
    for (int i = 0; i < p.ptAddPoints.length(); ++i) v.push_back(p.ptAddPoints[i]);
    return v;
}

// Walks the property list itself, so the result shows the written groups in their order, repeated
// keys included.
std::vector<std::wstring> Keys(CZRVDimEntity& e) {
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    return keys;
}

TEST(AsmMarkList, OneVertexGivesThirtyFourGroupsInTheBlocksOrder) {
    CZRVDimEntity e;
    e.SetAsmMarkParam(Mark(L"12|3", {1, 2, 0}, {20, 20, 0}));
    const std::vector<std::wstring> keys = Keys(e);
    // "EntityName", 31 table fields, the count and one vertex make 1 + 31 + 1 + 1 = 34.
    ASSERT_EQ(keys.size(), 34u) << "seeded with ptBase3 as its one vertex";
    EXPECT_EQ(keys[0], L"EntityName");
    EXPECT_EQ(keys[1], L"sClassName");
    EXPECT_EQ(keys[21], L"sFlag");
    EXPECT_EQ(keys[22], L"ptBase0");
    EXPECT_EQ(keys[30], L"iClassColor");
    EXPECT_EQ(keys[32], L"iAddPoints");
    EXPECT_EQ(keys[33], L"ptAddPoints");
    // The seed is the midpoint of the leader: (1 + 20) / 2 = 10.5 and (2 + 20) / 2 = 11.
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(10.5, 11, 0)});
    EXPECT_EQ(Block(e).iAddPoints, 1);
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(std::wstring(e.GetKindName()), L"_ZRV_REG_ASMMARK");

    // A block that already has vertices keeps them.
    e.SetAsmMarkParam(Mark(L"12", {0, 0, 0}, {9, 9, 0}, {{1, 5, 0}, {4, 8, 0}}));
    EXPECT_EQ(Vertices(e), (std::vector<AcGePoint3d>{{1, 5, 0}, {4, 8, 0}}));
    // The second block replaces the first list instead of adding to it: 33 groups up to the count
    // and two vertices.
    EXPECT_EQ(Keys(e).size(), 35u);
}

TEST(AsmMarkList, ReadsBackEveryFieldAndTheStoredVertexCount) {
    CZRVDimEntity e;
    AsmMarkParam p = Mark(L"12|3|A", {1, 2, 0}, {20, 20, 0}, {{5, 5, 0}, {6, 9, 0}});
    p.sHead = L"H";
    p.sLast = L"L";
    p.sNodes = L"N";
    p.sFlag = L"F";
    p.dValuen = 2.5;
    p.iNodesColor = 9;
    e.SetAsmMarkParam(p);
    // Setting the block has already written the list; this call clears the vertices and collects
    // them again from it.
    e.ReadAsmMarkList();
    const AsmMarkParam back = Block(e);
    EXPECT_EQ(std::wstring(back.sHead) + std::wstring(back.sLast) + std::wstring(back.sNodes), L"HLN");
    EXPECT_EQ(std::wstring(back.sFlag), L"F");
    EXPECT_EQ(std::wstring(back.sDoRevDetail), L"12|3|A");
    EXPECT_EQ(back.dValuen, 2.5);
    EXPECT_EQ(back.iNodesColor, 9);
    EXPECT_EQ(back.iDoRevNums, 7);
    EXPECT_EQ(back.ptBase1, AcGePoint3d(20, 20, 0));
    EXPECT_EQ(Vertices(e), (std::vector<AcGePoint3d>{{5, 5, 0}, {6, 9, 0}}));

    // The count is taken as stored, keys without regard to case, other keys skipped.
    e.ReplaceShortProperty(L"iAddPoints", 5);
    e.AppendProperty(PropertyValueRecord::Short(L"iUnknown", 3));
    e.ReplaceShortProperty(L"iDoRevNums", 11);
    // The block was set with number 7 and two vertices, so 11 and 5 can only have come from the
    // list. The count of 5 stands beside two vertices because the reader does not reconcile them.
    e.ReadAsmMarkList();
    EXPECT_EQ(Block(e).iAddPoints, 5);
    EXPECT_EQ(Block(e).iDoRevNums, 11);
    EXPECT_EQ(Vertices(e).size(), 2u);
}

// The DXF record holds the same values as the property list but in another order, and it has no
// "EntityName" group, so its indices count from sClassName at 0.
TEST(AsmMarkDxf, RoundTripsWithTheFlagAfterThePoints) {
    CZRVDimEntity out;
    AsmMarkParam p = Mark(L"12|3", {1, 2, 0}, {20, 20, 0}, {{5, 5, 0}, {6, 9, 0}});
    p.sFlag = L"F";
    p.sNodes = L"N";
    p.iLineHColor = 70001;  // filed as its low 16 bits
    out.SetAsmMarkParam(p);
    DxfGroupFiler filer;
    out.DxfOutAsmMark(&filer);
    // 31 fields, the count and two vertices give 34 groups.
    ASSERT_EQ(filer.groups().size(), 34u);
    // Group 20 is ptBase0, directly after sDoRevDetail at 19. The four points fill 20 to 23, which
    // puts sFlag at 24, while the property list has it before the points.
    EXPECT_EQ(filer.groups()[20].code, 11);
    EXPECT_EQ(filer.groups()[24].code, 1);
    EXPECT_EQ(filer.groups()[24].text, L"F");
    EXPECT_EQ(filer.groups()[31].code, 70);
    EXPECT_EQ(filer.groups()[31].integer, 2);

    filer.rewindFiler();
    CZRVDimEntity in;
    // The target starts with three other vertices, so the check further down shows that reading
    // replaces them rather than appending to them.
    in.SetAsmMarkParam(Mark(L"", {}, {}, {{7, 7, 0}, {8, 8, 0}, {9, 9, 0}}));
    in.DxfInAsmMark(&filer);
    AsmMarkParam back = Block(in);
    EXPECT_EQ(std::wstring(back.sFlag), L"F");
    EXPECT_EQ(std::wstring(back.sNodes), L"N");
    // 70001 does not fit in 16 bits; what comes back is 70001 - 65536 = 4465.
    EXPECT_EQ(back.iLineHColor, 70001 - 65536);
    EXPECT_EQ(back.ptBase0, AcGePoint3d(1, 2, 0));
    EXPECT_EQ(back.iAddPoints, 2);
    EXPECT_EQ(Vertices(in), (std::vector<AcGePoint3d>{{5, 5, 0}, {6, 9, 0}})) << "exactly the record's vertices";

    // A count of 3 with only two vertex groups gives two vertices.
    filer.groups()[31].integer = 3;
    filer.rewindFiler();
    CZRVDimEntity shortOfVertices;
    shortOfVertices.DxfInAsmMark(&filer);
    EXPECT_EQ(Block(shortOfVertices).iAddPoints, 2);

    // Cut after sDoRevDetail: points, vertices kept; sFlag empty.
    filer.groups().resize(20);
    filer.rewindFiler();
    CZRVDimEntity cut;
    AsmMarkParam before = Mark(L"", {3, 3, 0}, {4, 4, 0}, {{3.5, 3.5, 0}});
    before.sFlag = L"old";
    cut.SetAsmMarkParam(before);
    cut.DxfInAsmMark(&filer);
    back = Block(cut);
    EXPECT_EQ(std::wstring(back.sDoRevDetail), L"12|3");
    EXPECT_EQ(back.ptBase0, AcGePoint3d(3, 3, 0));
    EXPECT_EQ(Vertices(cut), std::vector<AcGePoint3d>{AcGePoint3d(3.5, 3.5, 0)});
    // The flag does not survive as the points do: "old" was set before the read and is gone after
    // it.
    EXPECT_TRUE(back.sFlag.IsEmpty());
}

// Shares one mark between the helpers and the tests. Each test sets the block anew before it
// measures, places or draws, so nothing carries over from an earlier case in the same test.
class AsmMarkTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    static AcDbObjectId Standard() {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        return id;
    }
    // Measures with the style and the height 3.5 that Mark uses. Expected table widths are built
    // from this, so they hold whatever font the style resolves to.
    static double Width(const wchar_t* text) { return GetTextExtentsAnno(text, Standard(), 3.5).x; }

    std::vector<RecordedPrimitive> Draw() {
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        return draw.takePrimitives();
    }
    // The pointers returned point into the given vector, which must outlive them.
    static std::vector<const RecordedPrimitive*> Of(const std::vector<RecordedPrimitive>& ps, PrimitiveKind kind) {
        return gi::primitivesOfKind(ps, kind);
    }
    // Deleted so that a call such as Of(Draw(), kind) does not compile: its vector would be
    // destroyed at the end of the statement and leave the pointers dangling. Callers keep the
    // drawing in a named variable first.
    static std::vector<const RecordedPrimitive*> Of(std::vector<RecordedPrimitive>&&, PrimitiveKind kind) = delete;
};

// Two row texts share one table row, so the row count is (n + 1) / 2 in whole numbers: one text
// gives 1 and three give (3 + 1) / 2 = 2. Empty pieces keep their place: in "12||A" the lower text
// is empty and A is still a row text, and the trailing bar of "12|3|" gives one empty row text and
// thus one row.
TEST_F(AsmMarkTest, SplitsTheDetailIntoUpperLowerAndRowTexts) {
    struct Case {
        const wchar_t* detail;
        const wchar_t* upper;
        const wchar_t* lower;
        std::vector<std::wstring> rows;
        int rowCount;
    } cases[] = {
        {L"12", L"12", L"", {}, 0},
        {L"12|3", L"12", L"3", {}, 0},
        {L"12|3|A", L"12", L"3", {L"A"}, 1},
        {L"12|3|A|B|C", L"12", L"3", {L"A", L"B", L"C"}, 2},
        {L"12||A", L"12", L"", {L"A"}, 1},
        {L"12|3|", L"12", L"3", {L""}, 1},
    };
    for (const Case& c : cases) {
        // The message gives the index of the failing case in the table.
        SCOPED_TRACE(testing::Message() << &c - cases);
        e.SetAsmMarkParam(Mark(c.detail, {}, {10, 10, 0}));
        CZRVDimEntity::AsmMarkTexts texts;
        e.MeasureAsmMarkText(texts);
        EXPECT_EQ(std::wstring(texts.upper), c.upper);
        EXPECT_EQ(std::wstring(texts.lower), c.lower);
        std::vector<std::wstring> rows;
        for (INT_PTR i = 0; i < texts.rows.GetSize(); ++i) rows.push_back(std::wstring(texts.rows[i]));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(texts.rowCount, c.rowCount);
    }
    // Two row texts of different width fill a single row. The wider one alone sets the table's
    // width, and the 2.0 is the gap dDistd = 1 on both sides.
    e.SetAsmMarkParam(Mark(L"1|2|A|BBBB", {}, {10, 10, 0}));
    CZRVDimEntity::AsmMarkTexts texts;
    e.MeasureAsmMarkText(texts);
    EXPECT_NEAR(texts.tableWidth, Width(L"BBBB") + 2.0, 1e-9) << "the widest row text and a gap each side";
}

TEST_F(AsmMarkTest, PlacementPutsTheCircleOnTheLeaderOrBesideItsTable) {
    // Without row texts the circle touches the leader's end on the leader's line.
    e.SetAsmMarkParam(Mark(L"12", {0, 0, 0}, {0, 0, 0}));
    // The leader is 50 long, so its direction is (0.6, 0.8). The centre lies one radius past the
    // end along it, at (32.1, 42.8).
    e.SetAsmMarkPoints({0, 0, 0}, {30, 40, 0});
    AsmMarkParam p = Block(e);
    EXPECT_TRUE(p.ptBase2.isEqualTo({30 + 0.6 * 3.5, 40 + 0.8 * 3.5, 0}));
    EXPECT_TRUE(p.ptBase3.isEqualTo({15, 20, 0}));
    PropertyValueRecord r;
    // Placement has to update the stored group as well as the block, because drawing rebuilds the
    // block from the list.
    ASSERT_EQ(e.FindProperty(L"ptBase2", r), 1);
    EXPECT_TRUE(r.pointValue.isEqualTo(p.ptBase2));

    // Two rows, leader rising to the right: the circle T + D/2 right and P = 10 above;
    // the world draw keeps it there, 10 being more than D/2.
    e.SetAsmMarkParam(Mark(L"12|3|A|B|C", {0, 0, 0}, {0, 0, 0}, {{10, 10, 0}}));
    // The last vertex is (10, 10). The end's x of 20 is greater, so the table goes right, and its
    // y of 20 is not below 10, so the centre rises by (2 - 1) × 10 to y 30.
    e.SetAsmMarkPoints({0, 0, 0}, {20, 20, 0});
    const double t = Width(L"A") + 2.0;
    const AcGePoint3d lifted(20 + t + 3.5, 30, 0);
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo(lifted));
    // Layout judges the lift from the circle, not from the last vertex as placement does: 30 - 20
    // = 10 is more than 3.5. A pitch not above the radius would let the lift drop out at this
    // step.
    e.RefillAsmMarkForDrawing();
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo(lifted));

    // The leader's end level with the last vertex lifts the circle too; an end not right of
    // that vertex puts the table and the circle on the left.
    e.SetAsmMarkPoints({0, 0, 0}, {0, 10, 0});
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo({-(t + 3.5), 20, 0}));
}

TEST_F(AsmMarkTest, LayoutWithoutRowsMovesTheLeadersEndOntoTheCircle) {
    e.SetAsmMarkParam(Mark(L"12", {0, 0, 0}, {10, 0, 0}, {{5, 0, 0}}));
    // The circle is 20 above the last vertex (5, 0), so the end lies 20 - 3.5 = 16.5 along that
    // line and the circle's edge touches it.
    e.LayoutAsmMark({5, 20, 0});
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({5, 16.5, 0}));
    // Dropped closer than D/2 to the last vertex: the end lands beyond that vertex.
    e.LayoutAsmMark({5, 2, 0});
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({5, -1.5, 0}));
    // A vertex so far off that its distance overflows leaves the end where it was.
    e.SetAsmMarkParam(Mark(L"12", {0, 0, 0}, {10, 0, 0}, {{10, -2.7e304, 0}}));
    e.LayoutAsmMark({22.5, 22.5, 0});
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({10, 0, 0}));

    // With rows the circle keeps its distance and only changes side and lift.
    e.SetAsmMarkParam(Mark(L"12|3|A|B|C", {0, 0, 0}, {20, 20, 0}, {{10, 10, 0}}));
    const double t = Width(L"A") + 2.0;
    // Only the side and the lift are taken from the dropped centre. Its x of 0 is left of the
    // end's 20, so the table flips to the left, and 23 - 20 = 3 does not exceed 3.5, so the circle
    // stays level with the end.
    e.LayoutAsmMark({0, 23, 0});
    EXPECT_TRUE(Block(e).ptBase2.isEqualTo({20 - t - 3.5, 20, 0})) << "a lift of 3 is not above D/2";
}

TEST_F(AsmMarkTest, DrawsTheLeaderArrowheadCircleAndTexts) {
    AsmMarkParam p = Mark(L"12|3", {0, 0, 0}, {0, 20, 0}, {{0, 10, 0}});
    // The centre is one radius above the end at (0, 20), which matches what layout computes: 13.5
    // from the last vertex less 3.5 gives 10, so the end does not move when the mark is drawn.
    p.ptBase2 = {0, 23.5, 0};
    struct Case {
        int iLine;
        int iArrow;
        size_t lines;   // leader, arrowhead and the diameter
        size_t arcs;    // the circle and a dot
        size_t shells;  // a filled arrowhead
    } cases[] = {
        // The filled arrowhead shows as a face with its three edges.
        {1, 1, 3, 2, 0}, {1, 2, 5, 1, 0}, {1, 3, 6, 1, 1}, {1, 4, 3, 1, 0}, {0, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iLine " << c.iLine << " iArrow " << c.iArrow);
        p.iLine = c.iLine;
        p.iArrow = c.iArrow;
        e.SetAsmMarkParam(p);
        const std::vector<RecordedPrimitive> ps = Draw();
        EXPECT_EQ(Of(ps, PrimitiveKind::Polyline).size(), c.lines);
        EXPECT_EQ(Of(ps, PrimitiveKind::Arc).size(), c.arcs);
        EXPECT_EQ(Of(ps, PrimitiveKind::Shell).size() + Of(ps, PrimitiveKind::Polygon).size(), c.shells);
        EXPECT_EQ(Of(ps, PrimitiveKind::Text).size(), 2u);
        EXPECT_TRUE(HasSegment(ps, {-3.5, 23.5, 0}, {3.5, 23.5, 0})) << "the diameter";
    }
    // The open arrowhead is 3 × dValues long and dValues wide along the first segment.
    p.iLine = 1;
    p.iArrow = 2;
    e.SetAsmMarkParam(p);
    const std::vector<RecordedPrimitive> ps = Draw();
    // With dValues 2 the arrowhead is 6 long and 2 wide. Its tip is on the leader's start, and as
    // the first segment runs straight up, its ends are at (-1, 6) and (1, 6).
    EXPECT_TRUE(HasSegment(ps, {0, 0, 0}, {-1, 6, 0}));
    EXPECT_TRUE(HasSegment(ps, {0, 0, 0}, {1, 6, 0}));
}

TEST_F(AsmMarkTest, RowTableHasOneLinePerRowAndAnOuterLineFromTwoRows) {
    // Leader rising to the right, circle lifted by one pitch: the table starts at the
    // leader's end (S0 one pitch up) and runs to the circle.
    e.SetAsmMarkParam(Mark(L"12|3|A|B|C", {0, 0, 0}, {0, 0, 0}, {{10, 10, 0}}));
    e.SetAsmMarkPoints({0, 0, 0}, {20, 20, 0});
    const double t = Width(L"A") + 2.0;
    const std::vector<RecordedPrimitive> ps = Draw();
    // The circle's centre is at y 30, one pitch above the leader's end. The first row line is
    // level with the centre and the second with the end.
    EXPECT_TRUE(HasSegment(ps, {20, 30, 0}, {20 + t, 30, 0})) << "the first row line";
    EXPECT_TRUE(HasSegment(ps, {20, 20, 0}, {20 + t, 20, 0})) << "the second, one pitch below";
    // The outer line runs from the lowest row line to 30 + 3.5 + 2 = 35.5, which is the text
    // height and two gaps above the first row line.
    EXPECT_TRUE(HasSegment(ps, {20, 20, 0}, {20, 30 + 3.5 + 2, 0})) << "the outer line";
    std::vector<std::wstring> texts;
    for (const RecordedPrimitive* text : Of(ps, PrimitiveKind::Text)) texts.push_back(text->text);
    // Drawing order is upper, lower, then the row texts as they stand in the detail, which is why
    // index 2 below is A.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"12", L"3", L"A", L"B", L"C"}));
    const RecordedPrimitive* a = Of(ps, PrimitiveKind::Text)[2];
    EXPECT_NEAR(a->origin.y, 31, 1e-9) << "A stands dDistd above its line";

    // One row: no outer line.
    e.SetAsmMarkParam(Mark(L"12|3|A", {0, 0, 0}, {0, 0, 0}, {{10, 10, 0}}));
    e.SetAsmMarkPoints({0, 0, 0}, {20, 20, 0});
    // Kept in a variable because Of refuses a temporary.
    const auto drawn = Draw();
    EXPECT_EQ(Of(drawn, PrimitiveKind::Polyline).size(), 4u) << "two leader segments, diameter, one row line";
}

TEST_F(AsmMarkTest, GripsMoveBendAndStraightenTheLeader) {
    e.SetAsmMarkParam(Mark(L"12", {0, 0, 0}, {20, 0, 0}, {{10, 0, 0}}));
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    e.getGripPoints(grips, modes, ids);
    // Start, end and circle centre, followed by the single vertex.
    ASSERT_EQ(grips.length(), 4);

    // The vertex lies on the line from start to end, so after the end moves to (20, 10) it is put
    // back on the midpoint, (10, 5).
    e.moveGripPointsAt(AcDbIntArray{1}, {0, 10, 0});
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(10, 5, 0)}) << "a straight leader stays straight";

    e.MoveAsmMarkGrip(3, {0, 20, 0});
    EXPECT_EQ(Vertices(e).size(), 3u) << "a vertex dragged off the line gains two";
    EXPECT_EQ(Block(e).iAddPoints, 3);
    // Vertex grips start at 3, so with three vertices the last is grip 5; grip 6 asks for vertex
    // 3, which does not exist, and the leader stays as it is.
    e.MoveAsmMarkGrip(6, {5, 5, 0});
    EXPECT_EQ(Vertices(e).size(), 3u) << "no such grip";

    e.MoveAsmMarkGrip(0, {1, 1, 0});
    // Moving the whole mark rewrites the list, and this passes the new ptBase0 on as the entity's
    // position. The end, at (20, 10) since the first move, goes to (21, 11).
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(Block(e).ptBase1, AcGePoint3d(21, 11, 0));
}

TEST_F(AsmMarkTest, RotationTurnsThePointsButNotTheTexts) {
    e.SetAsmMarkParam(Mark(L"12|3", {10, 0, 0}, {30, 0, 0}, {{20, 0, 0}}));
    // A quarter turn about the origin takes (10, 0) to (0, 10) and the vertex (20, 0) to (0, 20).
    e.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
    EXPECT_TRUE(e.GetPosition().isEqualTo({0, 10, 0}));
    EXPECT_TRUE(Vertices(e)[0].isEqualTo({0, 20, 0}));
    const std::vector<RecordedPrimitive> ps = Draw();
    for (const RecordedPrimitive* text : Of(ps, PrimitiveKind::Text))
        EXPECT_NEAR(text->xAxis.normal().y, 0.0, 1e-9) << "texts stay horizontal";
}

// A mark made from its DXF record, numbered 3, recorded at scale 1, text height 3.5,
// diameter 7, two vertices.
const wchar_t* kMarkRecord =
    L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_ASMMARK\") (1 . \"<标准>\") (70 . 3)"
    L" (40 . 1.0) (70 . 1) (70 . 1) (70 . 0) (70 . 0) (70 . 1) (40 . 1.0) (40 . 7.0) (40 . 10.0) (40 . 1.0)"
    L" (40 . 1.0) (40 . 2.0) (70 . 3) (70 . 1) (70 . 2) (1 . \"standard\") (40 . 3.5) (1 . \"12|3\")"
    L" (11 0.0 0.0 0.0) (11 20.0 20.0 0.0) (11 23.5 20.0 0.0) (11 10.0 10.0 0.0) (1 . \"\") (1 . \"0\")"
    L" (1 . \"\") (1 . \"\") (1 . \"\") (70 . 4) (70 . 0) (70 . 2) (11 5.0 8.0 0.0) (11 10.0 10.0 0.0))";

// Going from scale 1 to 2 doubles the lengths held in the block: text height 3.5 to 7, diameter 7
// to 14, dValueH 10 to 20 and dValues 2 to 4. The leader's points are positions in the drawing and
// stay where they were.
TEST_F(AsmMarkTest, MadeFromItsRecordAndRescaledWithItsPointsKept) {
    const AcDbObjectId id = Make(kMarkRecord);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(RescaleAll(L"2.0"), L"(5100)");
    const AsmMarkParam p = ParamOf(id, &CZRVDimEntity::GetAsmMarkParam);
    EXPECT_EQ(p.iDoRevNums, 3);
    EXPECT_DOUBLE_EQ(p.dDrawingScale, 2);
    EXPECT_DOUBLE_EQ(p.dTextHeight, 7);
    EXPECT_DOUBLE_EQ(p.dValueD, 14);
    EXPECT_DOUBLE_EQ(p.dValueH, 20);
    EXPECT_DOUBLE_EQ(p.dValues, 4);
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, 20, 0));
    // The record has its own count of 2, so no midpoint is seeded. The length is asserted, not
    // merely expected, because the next line indexes the array.
    ASSERT_EQ(p.ptAddPoints.length(), 2) << "no vertex added";
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(5, 8, 0));
}

}  // namespace
