// The leader kind: its property list and the upgrade of lists without vertices, the
// points of a drag, DXF groups, the drawing (end marks, shelf direction, stacked rows)
// and the grip moves (whole leader, shelf start, shelf handle, vertices).
#include <gtest/gtest.h>

#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/filers/dxf_group_filer.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Builds a block whose ptBase3 is the middle of a and b and whose count matches the vertices
// given. The text height of 3.5 and dLength1 of 1 are behind most of the lengths expected below.
YinXianParam Leader(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, std::vector<AcGePoint3d> vertices = {}) {
    YinXianParam p;
    p.iType = 0;
    p.iLinType = 2;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dArrowSize = 3;
    p.dDrawingScale = 1;
    p.ptBase0 = a;
    p.ptBase1 = b;
    p.ptBase2 = c;
    p.ptBase3 = AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    for (const AcGePoint3d& v : vertices) p.ptAddPoints.append(v);
    p.iAddPoints = static_cast<int>(vertices.size());
    return p;
}

// Walks the list record by record rather than looking keys up, so repeated keys and their order
// show in the result.
std::vector<std::wstring> Keys(CZRVDimEntity& e) {
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    return keys;
}

std::vector<AcGePoint3d> Vertices(const CZRVDimEntity& e) {
    YinXianParam p;
    e.GetYinXianParam(p);
    std::vector<AcGePoint3d> v;
    for (int i = 0; i < p.ptAddPoints.length(); ++i) v.push_back(p.ptAddPoints[i]);
    return v;
}

TEST(LeaderList, WritesItsGroupsInOrderWithOneGroupPerVertex) {
    CZRVDimEntity e;
    YinXianParam p = Leader({0, 0, 0}, {10, 10, 0}, {20, 10, 0}, {{3, 7, 0}, {5, 8, 0}});
    p.iAddPoints = 9;  // the list counts the vertices, not this field
    e.SetYinXianParam(p);
    const std::vector<std::wstring> expected = {
        L"EntityName", L"dArrowSize", L"dDrawingScale", L"dLength1", L"dLength2", L"dTxtHeight",
        L"iLineColor", L"iLinType", L"iTxtColor", L"iType", L"sDim1", L"sDim2", L"sTextStyle",
        L"ptBase0", L"ptBase1", L"ptBase2", L"ptBase3", L"iFaceType", L"ptFaceStart", L"ptFaceEnd",
        L"ptFaceCenter", L"iAddPoints", L"ptAddPoints", L"ptAddPoints"};
    EXPECT_EQ(Keys(e), expected);
    PropertyValueRecord r;
    ASSERT_EQ(e.FindProperty(L"iAddPoints", r), 1);
    EXPECT_EQ(r.shortValue, 2);
    EXPECT_EQ(r.typeCode, kPropertyShort);
    // Positions count from 0: EntityName is 0, the twenty fields are 1 to 20, the vertex count is
    // 21, and so the second vertex is 23.
    ASSERT_EQ(e.GetPropertyAt(23, r), 1);
    EXPECT_EQ(r.pointValue, AcGePoint3d(5, 8, 0));
    EXPECT_EQ(r.typeCode, kPropertyPoint);
    EXPECT_EQ(std::wstring(e.GetKindName()), L"_ZRV_REG_YINXIAN");
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(0, 0, 0));

    // Read back from the list alone.
    e.ReplacePointProperty(L"ptBase1", AcGePoint3d(11, 12, 0));
    e.ReadYinXianList();
    YinXianParam back;
    e.GetYinXianParam(back);
    EXPECT_EQ(back.ptBase1, AcGePoint3d(11, 12, 0));
    EXPECT_EQ(back.iAddPoints, 2);
    // The block already held these two vertices before the read; two and not four shows that the
    // reader empties the array before it appends.
    EXPECT_EQ(Vertices(e), (std::vector<AcGePoint3d>{{3, 7, 0}, {5, 8, 0}}));
    EXPECT_EQ(back.dArrowSize, 3);
    EXPECT_EQ(std::wstring(back.sTextStyle), L"standard");
}

TEST(LeaderList, AListWithoutVerticesGetsTheMidpointMark) {
    // An older list: every group up to ptFaceCenter, no vertex count.
    auto older = [] {
        // The caller owns the returned entity and deletes it.
        auto* e = new CZRVDimEntity();
        e->SetYinXianParam(Leader({0, 0, 0}, {10, 20, 0}, {20, 20, 0}));
        // Only the list is cut down here; the block keeps what the setter gave it, such as a text
        // height of 3.5.
        e->ClearProperties();
        e->AppendProperty(PropertyValueRecord::Text(L"EntityName", L"_ZRV_REG_YINXIAN"));
        e->AppendProperty(PropertyValueRecord::Point(L"PTBASE3", AcGePoint3d(5, 10, 0)));
        // The height differs from the 3.5 in the block, so a 5 found after reading can only have
        // come from this record.
        e->AppendProperty(PropertyValueRecord::Real(L"dtxtheight", 5));
        return e;
    };
    CZRVDimEntity* drawn = older();
    // Drawing fills the block and drops the returned flag, so the vertex appears in the block
    // while the list keeps its three records.
    drawn->RefillYinXianForDrawing();
    EXPECT_EQ(Vertices(*drawn), std::vector<AcGePoint3d>{AcGePoint3d(5, 10, 0)});
    EXPECT_EQ(drawn->GetPropertyCount(), 3) << "a draw does not rewrite the list";
    delete drawn;

    CZRVDimEntity* read = older();
    read->ReadYinXianList();
    YinXianParam p;
    read->GetYinXianParam(p);
    EXPECT_EQ(p.dTxtHeight, 5) << "keys other than the vertex keys are read without case";
    EXPECT_EQ(p.iAddPoints, 1);
    PropertyValueRecord r;
    // Unlike the drawing path, reading writes the completed block back, so the count and the
    // vertex are now in the list as well.
    ASSERT_EQ(read->FindProperty(L"iAddPoints", r), 1);
    EXPECT_EQ(r.shortValue, 1);
    ASSERT_EQ(read->FindProperty(L"ptAddPoints", r), 1);
    EXPECT_EQ(r.pointValue, AcGePoint3d(5, 10, 0));
    delete read;
}

TEST(LeaderPoints, DragPlacesShelfAwayFromThePointedPlace) {
    struct Case {
        const char* what;
        AcGePoint3d first, second, shelfHandle, middle;
    } cases[] = {
        {"to the right", {0, 0, 0}, {10, 10, 0}, {19, 10, 0}, {5, 5, 0}},
        {"to the left", {10, 0, 0}, {0, 10, 0}, {-9, 10, 0}, {5, 5, 0}},
        {"straight above goes left", {0, 0, 0}, {0, 10, 0}, {-9, 10, 0}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZRVDimEntity e;
        // All points start at the origin; only the sizes matter here. The shelf is 2 x 3.5 + 2 x 1
        // = 9 long, so it ends at 10 + 9 = 19 on the right and at 0 - 9 = -9 on the left.
        e.SetYinXianParam(Leader({}, {}, {}));
        e.SetYinXianPoints(c.first, c.second);
        PropertyValueRecord r;
        // The points are looked up in the list and not in the block, which shows that placing them
        // during a drag updates the list too.
        ASSERT_EQ(e.FindProperty(L"ptBase2", r), 1);
        EXPECT_EQ(r.pointValue, c.shelfHandle) << "2 text heights and 2 gaps long";
        ASSERT_EQ(e.FindProperty(L"ptBase3", r), 1);
        EXPECT_EQ(r.pointValue, c.middle);
        ASSERT_EQ(e.FindProperty(L"ptBase0", r), 1);
        EXPECT_EQ(r.pointValue, c.first);
        EXPECT_EQ(e.GetPosition(), c.first);
    }
}

TEST(LeaderDxf, RoundTripsWithVerticesAndStopsAtAnUnexpectedGroup) {
    CZRVDimEntity out;
    YinXianParam p = Leader({1, 2, 0}, {10, 10, 0}, {20, 10, 0}, {{3, 4, 0}, {5, 6, 0}});
    p.sDim1 = L"M10|P";
    p.iLinType = 70001;  // filed as its low 16 bits
    out.SetYinXianParam(p);
    DxfGroupFiler filer;
    out.DxfOutYinXian(&filer);
    // Twenty groups come before the vertex count at index 20, and one group for each of the two
    // vertices follows it: 20 + 1 + 2 = 23.
    ASSERT_EQ(filer.groups().size(), 23u);
    EXPECT_EQ(filer.groups()[20].code, 70);
    EXPECT_EQ(filer.groups()[20].integer, 2);
    EXPECT_EQ(filer.groups()[22].code, 11);

    filer.rewindFiler();
    CZRVDimEntity in;
    in.DxfInYinXian(&filer);
    YinXianParam back;
    in.GetYinXianParam(back);
    EXPECT_EQ(std::wstring(back.sDim1), L"M10|P");
    // 70001 is too large for 16 bits, so it comes back as 70001 - 65536 = 4465.
    EXPECT_EQ(back.iLinType, 70001 - 65536);
    EXPECT_EQ(back.ptBase0, AcGePoint3d(1, 2, 0));
    EXPECT_EQ(back.iAddPoints, 2);
    EXPECT_EQ(Vertices(in), (std::vector<AcGePoint3d>{{3, 4, 0}, {5, 6, 0}}));

    // A real in place of ptBase1: the fields after it keep their values, no vertices.
    filer.groups()[12].code = 40;
    filer.rewindFiler();
    CZRVDimEntity stopped;
    // These starting values differ from the filed ones, so a (7, 7) after reading means the field
    // was kept, while the filed (10, 10) would mean it was read. The vertex at (9, 9) must go even
    // though reading stops early.
    stopped.SetYinXianParam(Leader({}, {7, 7, 0}, {}, {{9, 9, 0}}));
    stopped.DxfInYinXian(&filer);
    YinXianParam s;
    stopped.GetYinXianParam(s);
    EXPECT_EQ(s.ptBase0, AcGePoint3d(1, 2, 0));
    EXPECT_EQ(s.ptBase1, AcGePoint3d(7, 7, 0));
    EXPECT_EQ(s.ptAddPoints.length(), 0);
}

class LeaderDrawingTest : public DimEntityTest {
protected:
    // Each call draws a fresh entity, so changing the parameters and drawing again carries nothing
    // over from the drawing before.
    static std::vector<RecordedPrimitive> Draw(const YinXianParam& p) {
        CZRVDimEntity e;
        e.SetYinXianParam(p);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        return draw.takePrimitives();
    }
    static std::vector<const RecordedPrimitive*> Of(const std::vector<RecordedPrimitive>& ps, PrimitiveKind kind) {
        return gi::primitivesOfKind(ps, kind);
    }
    // The results point into the vector passed in, so a temporary such as Draw(p) would leave them
    // dangling; deleting this overload makes that call a compile error.
    static std::vector<const RecordedPrimitive*> Of(std::vector<RecordedPrimitive>&&, PrimitiveKind kind) = delete;
    static std::vector<std::wstring> Texts(const std::vector<RecordedPrimitive>& ps) {
        std::vector<std::wstring> texts;
        for (const RecordedPrimitive* p : Of(ps, PrimitiveKind::Text)) texts.push_back(p->text);
        return texts;
    }
    // Matches only two-point polylines, and only in the direction from a to b; a caller that
    // doesn't care about direction has to ask both ways.
    static bool HasSegment(const std::vector<RecordedPrimitive>& ps, AcGePoint3d a, AcGePoint3d b) {
        for (const RecordedPrimitive* p : Of(ps, PrimitiveKind::Polyline))
            if (p->points.size() == 2 && p->points[0].isEqualTo(a) && p->points[1].isEqualTo(b)) return true;
        return false;
    }
};

TEST_F(LeaderDrawingTest, EndMarksAndTheLeaderLine) {
    // The leader runs straight up the y axis while the shelf would run right to x = 20, so x alone
    // tells leader lines from shelf lines in the checks below.
    YinXianParam p = Leader({0, 0, 0}, {0, 20, 0}, {20, 20, 0}, {{0, 10, 0}});
    p.sDim1 = L"";
    std::vector<RecordedPrimitive> ps = Draw(p);
    // Without texts: the two leader segments and the arrowhead, no shelf.
    EXPECT_TRUE(HasSegment(ps, {0, 0, 0}, {0, 10, 0}));
    EXPECT_TRUE(HasSegment(ps, {0, 10, 0}, {0, 20, 0}));
    // A single line between the ends, in either direction, would mean that the vertex had been
    // passed over.
    EXPECT_FALSE(HasSegment(ps, {0, 20, 0}, {0, 0, 0}) || HasSegment(ps, {0, 0, 0}, {0, 20, 0}));
    for (const RecordedPrimitive* line : Of(ps, PrimitiveKind::Polyline))
        EXPECT_LT(line->points.back().x, 1) << "nothing along the shelf";
    ASSERT_EQ(Of(ps, PrimitiveKind::Shell).size(), 1u);
    const std::vector<AcGePoint3d>& head = Of(ps, PrimitiveKind::Shell)[0]->points;
    ASSERT_GE(head.size(), 3u);
    EXPECT_EQ(head[0], AcGePoint3d(0, 0, 0)) << "the tip";
    // The head points away from the vertex at (0, 10): with an arrow size of 3 its base lies at y
    // = 3, and its width of 1 puts the corners half a unit to each side.
    EXPECT_TRUE(head[1].isEqualTo(AcGePoint3d(-0.5, 3, 0))) << "3 long, 1 wide, towards the vertex";
    EXPECT_TRUE(head[2].isEqualTo(AcGePoint3d(0.5, 3, 0)));
    EXPECT_TRUE(Texts(ps).empty());

    p.iLinType = 3;
    ps = Draw(p);
    EXPECT_TRUE(Of(ps, PrimitiveKind::Shell).empty());
    ASSERT_EQ(Of(ps, PrimitiveKind::Arc).size(), 1u);
    // The length of the arc's x axis serves as its radius: an arrow size of 3 gives 3 / 3 = 1.
    EXPECT_NEAR(Of(ps, PrimitiveKind::Arc)[0]->xAxis.length(), 1.0, 1e-9) << "the dot's radius is a third";

    p.iLinType = 0;
    p.sDim1 = L"A";
    ps = Draw(p);
    EXPECT_TRUE(Of(ps, PrimitiveKind::Arc).empty());
    EXPECT_TRUE(Of(ps, PrimitiveKind::Shell).empty());
    // With iLinType at 0 the leader segments are gone along with the end mark, though the block
    // still has its vertex.
    EXPECT_EQ(Of(ps, PrimitiveKind::Polyline).size(), 1u) << "only the shelf";
    EXPECT_EQ(Texts(ps), std::vector<std::wstring>{L"A"});
}

TEST_F(LeaderDrawingTest, RowsStackAwayFromThePointedPlace) {
    struct Case {
        const char* what;
        AcGePoint3d a;
        const wchar_t* upper;
        std::vector<std::wstring> texts;  // row by row from the shelf start
        bool joined;
    } cases[] = {
        {"shelf above: the last line on the shelf", {0, -20, 0}, L"P|Q", {L"Q", L"P"}, true},
        {"shelf below: the first line on the shelf", {0, 20, 0}, L"P|Q", {L"P", L"Q"}, true},
        {"an empty row ends the drawing", {0, 20, 0}, L"P||R", {L"P"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vertex at half of a.y is the middle between a and (10, 0), so the leader has exactly
        // two segments in each case.
        YinXianParam p = Leader(c.a, {10, 0, 0}, {30, 0, 0}, {{5, c.a.y / 2, 0}});
        p.iLinType = 1;
        p.sDim1 = c.upper;
        std::vector<RecordedPrimitive> ps = Draw(p);
        EXPECT_EQ(Texts(ps), c.texts);
        const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
        // The case with an empty row draws a single text and has no rise to measure; a wrong
        // number of texts was already reported by the comparison above.
        if (texts.size() == 2) {
            const double rise = texts[1]->origin.y - texts[0]->origin.y;
            EXPECT_NEAR(std::abs(rise), 3.5 + 2 * 1, 1e-6) << "a text height and two gaps apart";
            // The rows grow away from the pointed place: with a.y = -20 the second row is 5.5
            // higher than the first, with a.y = 20 it is 5.5 lower.
            EXPECT_EQ(rise > 0, c.a.y < 0);
        }
        // Leader segments (2) + one shelf per drawn row + the joining line.
        const size_t lines = 2 + c.texts.size() + (c.joined ? 1 : 0);
        // Two rows need 2 + 2 + 1 = 5 lines. The case with an empty row needs 2 + 1 = 3, as
        // neither the rows from the gap on nor a joining line is drawn.
        EXPECT_EQ(Of(ps, PrimitiveKind::Polyline).size(), lines);
        EXPECT_EQ(HasSegment(ps, {10, 0, 0}, {10, c.a.y < 0 ? 5.5 : -5.5, 0}), c.joined);
    }
}

TEST_F(LeaderDrawingTest, ShelfPointingLeftStillReadsLeftToRight) {
    // The shelf handle at x = 0 lies left of the shelf start at x = 10, so text laid along the
    // shelf's own direction would read backwards.
    YinXianParam p = Leader({20, -10, 0}, {10, 0, 0}, {0, 0, 0}, {{15, -5, 0}});
    p.sDim1 = L"AB";
    p.sDim2 = L"C";
    std::vector<RecordedPrimitive> ps = Draw(p);
    const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_GT(texts[0]->xAxis.x, 0) << "reads along +x";
    EXPECT_GT(texts[0]->origin.y, 0) << "upper text above the shelf";
    EXPECT_LT(texts[1]->origin.y, 0) << "lower text below it";
    // The shelf runs left from B, as long as the wider text and two gaps.
    const RecordedPrimitive* shelf = Of(ps, PrimitiveKind::Polyline).back();
    EXPECT_EQ(shelf->points.front(), AcGePoint3d(10, 0, 0));
    // The two gaps alone take 2 units, so any text at all must push the shelf's end to the left of
    // x = 8.
    EXPECT_LT(shelf->points.back().x, 10 - 2);
    EXPECT_LT(texts[0]->origin.x, 10);
}

class LeaderGripTest : public ::testing::Test {
protected:
    CZRVDimEntity e;
    // Reads the block back through the getter, so the checks see what the entity stored after a
    // grip move.
    YinXianParam Block() const {
        YinXianParam p;
        e.GetYinXianParam(p);
        return p;
    }
};

TEST_F(LeaderGripTest, ShelfHandleSnapsAndKeepsItsLength) {
    // L = 1.732 x 3.5 + 2 x 1.
    const double length = 1.732 * 3.5 + 2;
    struct Case {
        const char* what;
        AcGeVector3d offset;
        AcGePoint3d handle;
    } cases[] = {
        {"near B's x: vertical", {-9, 5, 0}, {10, 10 + length, 0}},
        {"near B's y: horizontal", {5, 1, 0}, {10 + length, 10, 0}},
        {"onto B: horizontal away from A", {-10, 0, 0}, {10 + length, 10, 0}},
    };
    // Snapping applies below half a text height, 1.75. The first offset puts the handle at (11,
    // 15), 1 from B's x, so it turns vertical; the second puts it at (25, 11), 1 from B's y, so it
    // turns horizontal. The third lands on B and leaves no direction, so the shelf goes right
    // because B lies right of A.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because every move replaces ptBase2 and the offsets are meant
        // from (20, 10).
        e.SetYinXianParam(Leader({0, 0, 0}, {10, 10, 0}, {20, 10, 0}, {{5, 5, 0}}));
        e.MoveYinXianGrip(2, c.offset);
        EXPECT_TRUE(Block().ptBase2.isEqualTo(c.handle));
        PropertyValueRecord r;
        ASSERT_EQ(e.FindProperty(L"ptBase2", r), 1);
        EXPECT_TRUE(r.pointValue.isEqualTo(c.handle));
    }
}

TEST_F(LeaderGripTest, ShelfStartKeepsAStraightLeaderStraight) {
    // The vertex is about 0.35 from the line through the ends, 0.5 divided by the root of 2, so
    // the leader counts as straight. Moving the end to (20, 10) therefore puts the vertex in the
    // new middle, (10, 5).
    e.SetYinXianParam(Leader({0, 0, 0}, {10, 10, 0}, {20, 10, 0}, {{5, 5.5, 0}}));
    e.MoveYinXianGrip(1, {10, 0, 0});
    EXPECT_EQ(Block().ptBase1, AcGePoint3d(20, 10, 0));
    EXPECT_EQ(Block().ptBase2, AcGePoint3d(30, 10, 0));
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(10, 5, 0)});

    // Here the vertex is about 4.2 from the line, well past the limit of 1.0, so only the shelf
    // start and its handle move.
    e.SetYinXianParam(Leader({0, 0, 0}, {10, 10, 0}, {20, 10, 0}, {{2, 8, 0}}));
    e.MoveYinXianGrip(1, {10, 0, 0});
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(2, 8, 0)}) << "a bent leader keeps its vertex";
}

TEST_F(LeaderGripTest, VertexDragBendsOrStraightens) {
    e.SetYinXianParam(Leader({0, 0, 0}, {20, 0, 0}, {30, 0, 0}, {{10, 0, 0}}));
    // Grip 3 is the first vertex. It lands 10 from the line of its neighbours, so it stays at (10,
    // 10) and a new vertex goes in the middle of each side.
    e.MoveYinXianGrip(3, {0, 10, 0});
    EXPECT_EQ(Vertices(e), (std::vector<AcGePoint3d>{{5, 5, 0}, {10, 10, 0}, {15, 5, 0}}));
    EXPECT_EQ(Block().iAddPoints, 3);

    // The middle vertex dragged back near the line of its neighbours: it falls onto it,
    // and the tidy pass drops the neighbours lying on the line through theirs.
    e.MoveYinXianGrip(4, {0, -9.5, 0});
    // Both side vertices lie on the lines to (10, 10) and go first, leaving the ends as its
    // neighbours. The drag then lands at (10, 0.5), only 0.5 from their line, so the vertex
    // becomes their middle, (10, 0).
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(10, 0, 0)});

    // Grip 9 means vertex 6 while only one exists, so the bend returns false and neither the count
    // nor the list is written.
    e.MoveYinXianGrip(9, {0, 10, 0});
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(10, 0, 0)}) << "past the last vertex: nothing";

    // Grip 0 shifts the vertices and the shelf by the same offset as the position, so the leader
    // keeps its shape.
    e.MoveYinXianGrip(0, {1, 1, 0});
    EXPECT_EQ(Vertices(e), std::vector<AcGePoint3d>{AcGePoint3d(11, 1, 0)});
    EXPECT_EQ(Block().ptBase2, AcGePoint3d(31, 1, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
}

}  // namespace
