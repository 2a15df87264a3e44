// The annotation entity's drawing as the host records it: balloon and row pictures, the
// proxy-graphics draw with its _ZRV_REG data, and the circle of an unlisted kind.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::Opened;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Gives the primitives of one draw of the entity. With the default regeneration type subWorldDraw
// at most refills the block and returns false without drawing, so what is recorded comes from
// subViewportDraw.
std::vector<RecordedPrimitive> Record(AcDbObjectId id, AcGiRegenType regen = kAcGiStandardDisplay) {
    Opened e(id);
    gi::RecordingWorldDraw draw(regen);
    draw.drawDrawable(e.get());
    return draw.takePrimitives();
}

// Finds a line drawn as a polyline of exactly two points, in either direction. A segment inside a
// longer polyline does not count.
bool HasSegment(const std::vector<RecordedPrimitive>& ps, AcGePoint3d a, AcGePoint3d b) {
    for (const RecordedPrimitive& p : ps)
        if (p.kind == PrimitiveKind::Polyline && p.points.size() == 2 &&
            ((p.points[0].isEqualTo(a) && p.points[1].isEqualTo(b)) || (p.points[0].isEqualTo(b) && p.points[1].isEqualTo(a))))
            return true;
    return false;
}

// Keeps the drawing order, so comparing with a vector also checks which text is drawn first.
std::vector<std::wstring> Texts(const std::vector<RecordedPrimitive>& ps) {
    std::vector<std::wstring> texts;
    for (const RecordedPrimitive& p : ps)
        if (p.kind == PrimitiveKind::Text) texts.push_back(p.text);
    return texts;
}

// Counts two-point polylines with both ends at x, whatever their height. Being a count, it shows a
// line drawn twice as 2.
int Verticals(const std::vector<RecordedPrimitive>& ps, double x) {
    int count = 0;
    for (const RecordedPrimitive& p : ps)
        if (p.kind == PrimitiveKind::Polyline && p.points.size() == 2 && std::abs(p.points[0].x - x) < 1e-9 &&
            std::abs(p.points[1].x - x) < 1e-9)
            ++count;
    return count;
}

TEST_F(DimEntityTest, ShelfBalloonDrawsLeaderShelfDotAndItsNumber) {
    const AcDbObjectId id = Make(dimtest::kBalloonRecord);
    const std::vector<RecordedPrimitive> ps = Record(id);
    // The leader runs from (0,0) through (15,10) to (30,20); the shelf then adds 38 - 30 = 8 to
    // the right.
    EXPECT_TRUE(HasSegment(ps, AcGePoint3d(0, 0, 0), AcGePoint3d(15, 10, 0)));
    EXPECT_TRUE(HasSegment(ps, AcGePoint3d(15, 10, 0), AcGePoint3d(30, 20, 0)));
    EXPECT_TRUE(HasSegment(ps, AcGePoint3d(30, 20, 0), AcGePoint3d(38, 20, 0))) << "the shelf, D long";
    EXPECT_EQ(Texts(ps), std::vector<std::wstring>{L"A12"}) << "the reader puts the class in front";
    bool dot = false;
    // The dot is an arc centred where the leader starts, at the origin; its radius is not checked.
    for (const RecordedPrimitive& p : ps) dot |= p.kind == PrimitiveKind::Arc && p.origin.isEqualTo(AcGePoint3d());
    EXPECT_TRUE(dot);
}

TEST_F(DimEntityTest, LeaderlessBalloonDrawsOnlyItsHead) {
    std::wstring record = dimtest::kBalloonRecord;
    // The replaced text is three groups of 8 characters and two spaces, 26 in all. The first value
    // goes from 1 to 2, the second from 1 to 0, and the third stays 0.
    record.replace(record.find(L"(70 . 1) (70 . 1) (70 . 0)"), 26, L"(70 . 2) (70 . 0) (70 . 0)");
    const std::vector<RecordedPrimitive> ps = Record(Make(record));
    EXPECT_FALSE(HasSegment(ps, AcGePoint3d(0, 0, 0), AcGePoint3d(15, 10, 0)));
    int circles = 0;
    for (const RecordedPrimitive& p : ps) circles += p.kind == PrimitiveKind::Arc && p.origin.isEqualTo(AcGePoint3d(30, 20, 0));
    EXPECT_EQ(circles, 1) << "a circle head of style 2 around ptBase1";
}

TEST_F(DimEntityTest, ProxySaveDrawsAndAttachesKindAndEntryCount) {
    const AcDbObjectId id = Make(dimtest::kBalloonRecord);
    {
        // Open for write, because a draw for proxy graphics ends in setXData. The scope ends
        // before the data is read back.
        Opened e(id, AcDb::kForWrite);
        gi::RecordingWorldDraw draw(kAcGiSaveWorldDrawForProxy);
        EXPECT_TRUE(e->worldDraw(&draw));
        EXPECT_FALSE(draw.primitives().empty());
    }
    Opened e(id);
    // The chain has the order AttachProxyXData builds: application name, kind name, entry count.
    resbuf* xdata = e->xData(L"_ZRV_REG");
    ASSERT_NE(xdata, nullptr);
    ASSERT_NE(xdata->rbnext, nullptr);
    EXPECT_EQ(std::wstring(xdata->rbnext->resval.rstring), L"_ZRV_REG_DOREV");
    ASSERT_NE(xdata->rbnext->rbnext, nullptr);
    // The number is the balloon's GetPropertyCount, so a property added to or taken from its list
    // changes it.
    EXPECT_EQ(xdata->rbnext->rbnext->resval.rint, 30);
    acutRelRb(xdata);
}

TEST_F(DimEntityTest, UnlistedKindShowsACircleAndSnapsOnlyToItsPosition) {
    const AcDbObjectId id = Make(L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_FOO\"))");
    const std::vector<RecordedPrimitive> ps = Record(id);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0].kind, PrimitiveKind::Arc);
    // A recorded arc's x axis is as long as its radius, here kUnknownKindRadius.
    EXPECT_NEAR(ps[0].xAxis.length(), 10.0, 1e-9);
    Opened e(id);
    AcGePoint3dArray end, insertion;
    AcDbIntArray geom;
    e->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), end, geom);
    e->getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), insertion, geom);
    EXPECT_EQ(end.length(), 0);
    ASSERT_EQ(insertion.length(), 1);
    EXPECT_EQ(insertion[0], AcGePoint3d());
    AcGePoint3dArray grips;
    e->getGripPoints(grips, geom, geom);
    EXPECT_EQ(grips.length(), 0);
}

TEST_F(DimEntityTest, RowDrawsItsCellsLinesAndOutline) {
    const AcDbObjectId id = Make(dimtest::kRowRecord);
    const std::vector<RecordedPrimitive> ps = Record(id);
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"12", L"轴", L"2"}));
    // The borders lie at 100, 108, 148 and 158, so the cells are 8, 40 and 10 wide. A count of 2
    // at 158 would mean a cell line drawn over the right edge.
    EXPECT_EQ(Verticals(ps, 108), 1);
    EXPECT_EQ(Verticals(ps, 148), 1);
    EXPECT_EQ(Verticals(ps, 100), 1) << "left edge";
    EXPECT_EQ(Verticals(ps, 158), 1) << "right edge, no line after the last cell";
    EXPECT_TRUE(HasSegment(ps, AcGePoint3d(100, 0, 0), AcGePoint3d(158, 0, 0)));
    EXPECT_TRUE(HasSegment(ps, AcGePoint3d(158, 7, 0), AcGePoint3d(100, 7, 0)));

    Opened row(id);
    AcGePoint3dArray end;
    AcDbIntArray geom;
    row->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), end, geom);
    // Four is the number of the outline's corners; the ends of the two inner lines would bring
    // four more.
    EXPECT_EQ(end.length(), 4);
}

TEST_F(DimEntityTest, RowLineColoursOutsideTheRangeHideTheirLines) {
    std::wstring record = dimtest::kRowRecord;
    // The pattern is four groups of 8 characters and three spaces, 35 in all. -1 lies below the
    // colour range and 300 above it; the other two values stay.
    record.replace(record.find(L"(70 . 7) (70 . 7) (70 . 7) (70 . 3)"), 35, L"(70 . -1) (70 . 300) (70 . 7) (70 . 3)");
    // The search includes the group that follows, to find the right (70 . 3), but just the 8
    // characters of the first group are replaced.
    record.replace(record.find(L"(70 . 3) (40 . 1.0)"), 8, L"(70 . 2)");  // iColumns 2
    const std::vector<RecordedPrimitive> ps = Record(Make(record));
    EXPECT_EQ(Verticals(ps, 108), 0);
    // The left edge is still drawn, so a colour out of range hides its own lines and not the whole
    // outline.
    EXPECT_EQ(Verticals(ps, 100), 1);
    EXPECT_FALSE(HasSegment(ps, AcGePoint3d(100, 0, 0), AcGePoint3d(158, 0, 0)));
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"12", L"轴"})) << "two of the three cells";
}

TEST_F(DimEntityTest, ListPrintsKindPropertiesAndLinks) {
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    {
        Opened r(row, AcDb::kForWrite);
        AcDbObjectIdArray ids;
        // Null ids print as handle 0, so the expected text does not depend on the handles a
        // database gives out.
        ids.append(AcDbObjectId::kNull);
        ids.append(AcDbObjectId::kNull);
        r->SetTableRowLinkIds(ids);
    }
    // Emptied after the setup, so that the searches below see what list() prints and nothing
    // earlier.
    currentTranscript().clear();
    {
        Opened r(row);
        r->list();
    }
    const std::wstring text = transcript();
    EXPECT_NE(text.find(L"\nEntityName=_ZRV_REG_TABLEROW\nEntityHandle=0"), std::wstring::npos);
    EXPECT_NE(text.find(L"\n[0] Entity(EntityName)='_ZRV_REG_TABLEROW'"), std::wstring::npos);
    // Reals are printed with four decimals, the coordinates of points with two.
    EXPECT_NE(text.find(L"\n[7] Entity(dRowHeight)=7.0000"), std::wstring::npos);
    EXPECT_NE(text.find(L"\n[19] Entity(ptBase0)=(100.00,0.00,0.00)"), std::wstring::npos);
    EXPECT_NE(text.find(L"Handle[0] = 0\nHandle[1] = 0\n"), std::wstring::npos);
}

// A picture as far as the tests compare it: each primitive's kind, points, frame and text.
std::wstring Picture(const std::vector<RecordedPrimitive>& ps) {
    std::wstring text;
    // z is left out and std::to_wstring writes six decimals, so a move in z, or one far below
    // 0.000001, does not show in a picture.
    auto point = [&text](const AcGePoint3d& p) { text += std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L" "; };
    for (const RecordedPrimitive& p : ps) {
        text += std::to_wstring(static_cast<int>(p.kind)) + L":";
        for (const AcGePoint3d& at : p.points) point(at);
        point(p.origin);
        // The axis is a vector; added to the origin it goes through the same lambda. An arc's
        // radius enters the picture this way.
        point(AcGePoint3d::kOrigin + p.xAxis);
        text += p.text + L";";
    }
    return text;
}

// A balloon's, a row's and each symbol's drawing refill reads its list alone, so it is
// skipped while the entity is unchanged: its picture drawn again, also after an open for
// write that changes nothing, is the same; a change of its list is drawn, and drawn the
// same again.
TEST_F(DimEntityTest, ARefillSkippedWhileNothingChangedDrawsWhatTheListSays) {
    // These are the six kinds that RefillRepeats names. A kind added there needs a maker here to
    // have its skipped refill tested.
    const std::wstring makers[] = {
        dimtest::kBalloonRecord, dimtest::kRowRecord, L"(zrv_CreateCuCaoDu '(0 0) '(5 5) '(10 0))",
        L"(zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))", L"(zrv_CreateJiZhun '(0 0) '(0 20) \"A\" \"\" 1)",
        L"(zrv_CreateHanJie '(0 0) '(20 20) '(40 20))"};
    for (const std::wstring& maker : makers) {
        // The trace takes the first 30 characters, so a maker must be at least that long.
        SCOPED_TRACE(testing::Message() << std::string(maker.begin(), maker.begin() + 30));
        const AcDbObjectId last = LastEntityId();
        // A maker that starts with a quote is an entity record for Make; the others are Lisp
        // calls, run first, whose result is then the last entity. An id equal to the earlier last
        // one means that nothing was made.
        const AcDbObjectId id = maker[0] == L'\'' ? Make(maker) : (Eval(maker), LastEntityId());
        ASSERT_FALSE(id.isNull() || id == last);
        const std::wstring first = Picture(Record(id));
        ASSERT_FALSE(first.empty());
        // The block is noted as current after the first drawing, so this one skips the refill.
        EXPECT_EQ(Picture(Record(id)), first);
        { Opened e(id, AcDb::kForWrite); }
        // An open for write may drop that note. Refilled or skipped, the picture has to be the
        // same.
        EXPECT_EQ(Picture(Record(id)), first);

        {
            Opened e(id, AcDb::kForWrite);
            PropertyValueRecord base;
            ASSERT_TRUE(e->FindProperty(L"ptBase0", base));
            // Moves the base point in the list alone, for the row from (100,0) to (103,-4). The
            // block still holds the old point until the next drawing refills it.
            e->ReplacePointProperty(L"ptBase0", base.pointValue + AcGeVector3d(3, -4, 0));
        }
        const std::wstring moved = Picture(Record(id));
        EXPECT_NE(moved, first) << "the list's new point is drawn";
        // The refill for the new point is noted in turn, so this drawing skips it and must not
        // fall back to the old picture.
        EXPECT_EQ(Picture(Record(id)), moved);
    }
}

}  // namespace
