// The weld symbol's old annotation record: a record of its 33 required items with the
// base points worked out, extended data that ends after item 45, the bend tail whose
// points count, the writer's one bend for a symbol without bends, and the explode's
// extended data.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/space_append.h"
#include "annocore/kinds/hanjie_record.h"
#include "draftlib/resbuf_chain.h"

namespace {

using H = HanJieParam;

// The optional values differ from the reader's defaults, for example dDiameter 7 against 2.0 and
// dArrowSize 4 against the text height 2.5, so a test can tell a value that was read from one
// filled in. ptBase3 at (-1, -1) is likewise not the leader's middle.
H Weld(AcGePoint3d tip, AcGePoint3d junction) {
    H p;
    p.iShape0 = 3;
    p.sMarkG0 = L"5";
    p.dHeight = 3;
    p.dTxtHeight = 2.5;
    p.dArrowSize = 4;
    p.dTextX = 1;
    p.dTextY = 1;
    p.iColor = 1;
    p.ptBase0 = tip;
    p.ptBase1 = junction;
    p.ptBase2 = junction + AcGeVector3d(6, 0, 0);
    p.ptBase3.set(-1, -1, 0);
    p.dDrawingScale = 1;
    p.sTextStyle = L"GB";
    p.iFaceType = 0;
    p.dDiameter = 7;
    p.sMarkA0 = L"A0";
    p.sMarkAdd31 = L"add";
    return p;
}

// The record's first `items` items with the carrier's codes, then the tail when given.
resbuf* RecordRun(const H& p, size_t items, bool asXData, resbuf* tail = nullptr) {
    // With items at 0 the run stays as built and the tail is not linked.
    resbuf* run = BuildRecordItems(HanJieRecord(), p, asXData);
    if (items > 0) {
        resbuf* last = GetNthResbuf(run, static_cast<int>(items) - 1);
        // The items past the cut are released before the link is overwritten. A linked tail then
        // belongs to the run and is released with it.
        acutRelRb(last->rbnext);
        last->rbnext = tail;
    }
    return run;
}

TEST(WeldRecord, ARecordOfTheRequiredItemsWorksOutItsBasePoints) {
    // The height is 3, so the direction point is 6 from the junction. At 10 right or left of the
    // tip the line is level; at 2 right, which is not more than one height, it goes upright, up or
    // down with the junction.
    const struct {
        AcGePoint3d junction, direction;
    } cases[] = {
        {{10, 0, 0}, {16, 0, 0}},
        {{-10, 0, 0}, {-16, 0, 0}},
        {{2, 5, 0}, {2, 11, 0}},
        {{2, -5, 0}, {2, -11, 0}},
    };
    for (const auto& c : cases) {
        resbuf* run = RecordRun(Weld({0, 0, 0}, c.junction), 33, false);
        H p;
        // The block starts with old contents to show what a read resets: the bend must go, while
        // dDistHz has no default and keeps its 9.
        p.dDistHz = 9;
        p.ptAddPoints.append(AcGePoint3d(1, 1, 0));
        EXPECT_EQ(ReadHanJieRecordRun(run, p), RTNORM);
        acutRelRb(run);
        EXPECT_EQ(p.ptBase3, AcGePoint3d(c.junction.x / 2, c.junction.y / 2, 0));
        EXPECT_EQ(p.ptBase2, c.direction) << c.junction.x << "," << c.junction.y;
        EXPECT_EQ(p.dArrowSize, 2.5) << "the text height when the record has no arrow size";
        EXPECT_EQ(p.dDiameter, 2.0);
        EXPECT_EQ(p.dTextX1, 1.0);
        EXPECT_EQ(p.dDistJ, 0.5);
        EXPECT_EQ(p.dDistHz, 9) << "kept from before";
        EXPECT_EQ(p.sTextStyle, L"Standard");
        EXPECT_EQ(p.iFaceType, -1);
        EXPECT_TRUE(p.ptAddPoints.isEmpty());
        EXPECT_EQ(p.iAddPoints, 0);
    }
    // One item fewer than required makes the read fail.
    resbuf* shortRun = RecordRun(Weld({0, 0, 0}, {10, 0, 0}), 32, false);
    H p;
    EXPECT_EQ(ReadHanJieRecordRun(shortRun, p), RTERROR);
    acutRelRb(shortRun);
}

TEST(WeldRecord, ExtendedDataEndsAfterItem45AndTheTailsPointsCount) {
    const H sent = Weld({0, 0, 0}, {10, 10, 0});
    // The run is built uncut, so it is the reader that has to stop after item 45, where it accepts
    // DXF codes only. ptBase3 is item 34 and is therefore still read.
    resbuf* xdata = RecordRun(sent, 0, true);
    H p;
    EXPECT_EQ(ReadHanJieRecordRun(xdata, p), RTNORM);
    acutRelRb(xdata);
    EXPECT_EQ(p.ptBase3, AcGePoint3d(-1, -1, 0)) << "read, not worked out";
    EXPECT_EQ(p.dDiameter, 7);
    EXPECT_EQ(p.dArrowSize, 4);
    EXPECT_EQ(p.sMarkA0, L"") << "item 46 is not taken from extended data";

    const double v1[3] = {1, 2, 0}, v2[3] = {3, 4, 0};
    // The count group says 3 but only two points follow, and the reader must report 2. The closing
    // 0 ends the argument list of acutBuildList and is not an item.
    resbuf* dxf = RecordRun(sent, 64, false, acutBuildList(70, 3, 11, v1, 11, v2, 0));
    EXPECT_EQ(ReadHanJieRecordRun(dxf, p), RTNORM);
    acutRelRb(dxf);
    EXPECT_EQ(p.sMarkA0, L"A0");
    EXPECT_EQ(p.sMarkAdd31, L"add");
    ASSERT_EQ(p.ptAddPoints.length(), 2);
    EXPECT_EQ(p.ptAddPoints[1], AcGePoint3d(3, 4, 0));
    EXPECT_EQ(p.iAddPoints, 2);
}

class WeldRecordTest : public dimtest::DimEntityTest {};

TEST_F(WeldRecordTest, TheWriterSendsOneBendForASymbolWithoutAndExplodeCarries45Items) {
    auto* weld = new CZRVDimEntity;
    H made = Weld({0, 0, 0}, {10, 10, 0});
    made.ptAddPoints.append(AcGePoint3d(5, 5, 0));
    weld->SetHanJieParam(made);
    // Once appended, the entity belongs to the database and is not deleted here.
    ASSERT_TRUE(AppendToModelSpace(weld, acdbHostApplicationServices()->workingDatabase()));
    ads_name name;
    acdbGetAdsName(name, weld->objectId());

    resbuf* xdata = weld->OldRecordXData();
    ASSERT_NE(xdata, nullptr);
    EXPECT_EQ(CountResbufs(xdata), 46) << "the application and items 1 to 45";
    // The index is 0-based and the application name takes place 0, so place 45 holds item 45.
    EXPECT_EQ(GetNthResbuf(xdata, 45)->restype, 1040) << "dDistHw last";
    acutRelRb(xdata);
    // The entity must be closed before the writer changes it by name, since acdbEntMod cannot
    // modify an object that is still open for write.
    weld->close();

    H changed = Weld({2, 0, 0}, {12, 20, 0});
    // The value travels in a 16-bit group and wraps: 70000 - 65536 = 4464.
    changed.iClass = 70000;
    ASSERT_EQ(WriteHanJieEntData(name, changed), RTNORM);
    H back;
    ASSERT_EQ(ReadHanJieEntData(name, back), RTNORM);
    EXPECT_EQ(back.ptBase1, AcGePoint3d(12, 20, 0));
    EXPECT_EQ(back.iClass, 4464);
    // The symbol in the drawing had a bend at (5, 5), but the new block has none, so the bend read
    // back is the middle of (2, 0) and (12, 20).
    ASSERT_EQ(back.ptAddPoints.length(), 1);
    EXPECT_EQ(back.ptAddPoints[0], AcGePoint3d(7, 10, 0));

    // A plain line carries no weld record, so both the writer and the reader must refuse it.
    EXPECT_EQ(Eval(L"(progn (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 1.0 0.0))) \"made\")"), L"made");
    ads_name line;
    acdbEntLast(line);
    EXPECT_EQ(WriteHanJieEntData(line, changed), RTERROR);
    EXPECT_EQ(ReadHanJieEntData(line, back), RTERROR);
}

}  // namespace
