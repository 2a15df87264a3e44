// The tolerance frame's old record: its joined groups read from extended data (short
// texts, pieces that are no number), the bend worked out when ptBase3 is missing, a record
// too short to read; a current frame read, written and carried by its block-reference form.
#include "annocore/kinds/xingweigongcha_record.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "draftlib/resbuf_chain.h"

namespace {

using dimtest::DimEntityTest;
using P = XingWeiGongChaParam;

// The 27 required items with extended-data codes, after the application item.
resbuf* RequiredRecord(const double p0[3], const double p1[3], const double p2[3]) {
    // The joined texts are uneven on purpose: "5|2" fills two of four rows, and "7|x|3|1|9" holds
    // a piece that is no number and a fifth piece for which there is no row. The list stops right
    // after the 27th group, so ptBase3 is absent and the bend must be worked out. The closing 0
    // ends the argument list and is no item.
    return acutBuildList(1001, kXingWeiGongChaKind, 1070, 1, 1070, 2, 1000, L"5|2", 1000, L"7|x|3|1|9", 1000,
                         L"0|0|0|0", 1000, L"0.02|0.05||", 1000, L"A|B|", 1000, L"", 1000, L"||", 1000, L"||",
                         1000, L"1|0|0", 1000, L"0|0|0", 1000, L"0|0|0", 1000, L"0|0|0", 1070, 0, 1040, 2.0,
                         1040, 1.5, 1070, 1, 1040, 2.5, 1070, 4, 1070, 5, 1070, 6, 1070, 7, 1011, p0, 1011, p1,
                         1011, p2, 1040, 1.0, 0);
}

class ToleranceRecordTest : public DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        // Extended data is only accepted under a registered application name, so this must come
        // before the first LineWith.
        acdbRegApp(kXingWeiGongChaKind);
    }
    // Takes over the chain: setXData copies it and the original is released here, so callers must
    // not release it again. A null chain gives a plain line without a record.
    static void LineWith(resbuf* xdata, ads_name& name) {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        line->setXData(xdata);
        acutRelRb(xdata);
        acdbGetAdsName(name, AppendToModel(line));
    }
};

}  // namespace

TEST(ToleranceBend, AShortRecordsBendIsWorkedOutFromTheLegAndTheFramePoint) {
    // All cases start at the origin with a row height of 2, so "near the leg" means within 1. For
    // the leg towards (10, 10) the level y = 5 is met at (5, 5). A frame at x = 20 lies beyond
    // that reach and keeps (5, 5), while one at x = 3 lies over the leg and gives (3, 3). The
    // upright leg has no width of its own, so its reach is widened to -1..1: x = 0.5 falls inside
    // and gives the middle, x = 3 falls outside and gives the level's crossing.
    struct Case {
        AcGePoint3d p1, p2, bend;
    } cases[] = {
        {{10, 10, 0}, {20, 5, 0}, {5, 5, 0}},   // the frame beyond the leg's reach: the level through it
        {{10, 10, 0}, {3, 5, 0}, {3, 3, 0}},    // over the leg: the upright through it
        {{10, 0, 0}, {5, 0.5, 0}, {2.5, 0.25, 0}},  // a level leg, the frame near it: halfway
        {{10, 0, 0}, {5, 4, 0}, {5, 0, 0}},     // a level leg, the frame off it: its foot
        {{0, 10, 0}, {0.5, 5, 0}, {0.25, 2.5, 0}},  // an upright leg, the frame within half a row
        {{0, 10, 0}, {3, 5, 0}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        const AcGePoint3d bend = WorkedOutToleranceBend({0, 0, 0}, c.p1, c.p2, 2);
        EXPECT_TRUE(bend.isEqualTo(c.bend)) << c.p2.x << "," << c.p2.y << ": " << bend.x << "," << bend.y;
    }
}

TEST_F(ToleranceRecordTest, JoinedGroupsFillTheirCellsAndAShortRecordGetsItsBend) {
    // p1 only gives the first leg's direction. The bend expected below is (5, 5), where that leg
    // meets the level through p2.
    const double p0[3] = {0, 0, 0}, p1[3] = {10, 10, 0}, p2[3] = {20, 5, 0};
    ads_name required, tooShort;
    LineWith(RequiredRecord(p0, p1, p2), required);
    resbuf* cut = RequiredRecord(p0, p1, p2);
    // Cuts the chain before its 27 groups are complete. The link is cleared after the release, or
    // the shortened chain would still lead into freed items.
    resbuf* last = GetNthResbuf(cut, 26);
    acutRelRb(last->rbnext);
    last->rbnext = nullptr;
    LineWith(cut, tooShort);

    P p;
    // Values the record has no piece for, set beforehand to show that a read leaves nothing over
    // from the block's earlier use.
    p.iXingWei3 = 9;
    p.sBase32 = L"Z";
    ASSERT_EQ(ReadXingWeiGongChaEntData(required, p), RTNORM);
    EXPECT_EQ(p.iRow, 2);
    EXPECT_EQ(p.iXingWei0, 5);
    EXPECT_EQ(p.iXingWei1, 2);
    EXPECT_EQ(p.iXingWei3, 0) << "emptied before the walk";
    EXPECT_EQ(p.iValueC0, 7);
    EXPECT_EQ(p.iValueC1, 0) << "a piece that is no number";
    EXPECT_EQ(p.iValueC3, 1);
    EXPECT_EQ(p.sValue1, L"0.05");
    EXPECT_EQ(p.sBase01, L"B");
    EXPECT_EQ(p.sBase32, L"") << "emptied before the walk";
    EXPECT_EQ(p.iBaseFH00, 1);
    EXPECT_EQ(p.dMarkDia, 2) << "the row height";
    EXPECT_EQ(p.iTxtColor, 7);
    EXPECT_EQ(p.sTextStyle, L"Standard");
    EXPECT_EQ(p.iFaceType, -1);
    EXPECT_EQ(p.iYinXian, 1);
    EXPECT_TRUE(p.ptBase1.isEqualTo({5, 5, 0}));
    EXPECT_TRUE(p.ptBase3.isEqualTo({2.5, 2.5, 0}));
    EXPECT_EQ(ReadXingWeiGongChaEntData(tooShort, p), RTERROR);
}

TEST_F(ToleranceRecordTest, CurrentFramesAreReadWrittenAndExplodedWithTheRecord) {
    P p;
    PresetOptionalToleranceFields(p);
    p.iRow = 1;
    p.iXingWei0 = 3;
    p.sValue0 = L"0.02";
    p.sBase01 = L"B";
    p.dHeight = 5;
    // Unlike the height of 5, so that a diameter merely taken over from the height would show up.
    p.dMarkDia = 3;
    p.ptBase0.set(0, 0, 0);
    p.ptBase1.set(0, 10, 0);
    p.ptBase2.set(20, 10, 0);
    p.ptBase3.set(0, 5, 0);
    p.iFaceType = 0;
    p.ptFaceEnd.set(10, 0, 0);
    auto* frame = new CZRVDimEntity;
    frame->SetXingWeiGongChaParam(p);
    ads_name name;
    const AcDbObjectId id = AppendToModel(frame);
    acdbGetAdsName(name, id);

    P read;
    ASSERT_EQ(ReadXingWeiGongChaEntData(name, read), RTNORM);
    EXPECT_EQ(read.sBase01, L"B");
    EXPECT_EQ(read.dMarkDia, 3) << "its own group after the height";
    EXPECT_TRUE(read.ptBase3.isEqualTo({0, 5, 0}));

    read.sValue0 = L"0.1";
    // This cell belongs to the third row although iRow is 1: the record carries every cell, not
    // just those of the rows in use.
    read.iBaseFH22 = 2;
    ASSERT_EQ(WriteXingWeiGongChaEntData(name, read), RTNORM);
    CZRVDimEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    P written;
    e->GetXingWeiGongChaParam(written);
    // The reference is built while the frame is open and is never added to the database, so the
    // test has to delete it.
    AcDbBlockReference* reference = e->MakeBlockReference(acdbHostApplicationServices()->workingDatabase());
    e->close();
    EXPECT_EQ(written.sValue0, L"0.1");
    EXPECT_EQ(written.iBaseFH22, 2);
    ASSERT_NE(reference, nullptr);
    ads_name carrier;
    // The block reference's record is moved onto a line, which shows that reading depends on the
    // extended data and not on the type of its carrier.
    LineWith(reference->xData(kXingWeiGongChaKind), carrier);
    delete reference;
    P carried;
    ASSERT_EQ(ReadXingWeiGongChaEntData(carrier, carried), RTNORM);
    EXPECT_EQ(carried.sValue0, L"0.1");
    EXPECT_EQ(carried.iBaseFH22, 2);
    EXPECT_TRUE(carried.ptFaceEnd.isEqualTo({10, 0, 0}));

    // Writing, unlike reading, needs a current frame, so a plain line is refused.
    ads_name line;
    LineWith(nullptr, line);
    EXPECT_EQ(WriteXingWeiGongChaEntData(line, read), RTERROR);
}
