// The old annotation records of the leader and the balloon: reading them from the
// extended data of older block references (testdata/old_annotation_records.lsp) and from
// the DXF groups of current annotations, the walk over a run of either carrier's codes,
// the added-points tail, and the writers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "draftlib/entity_access.h"
#include "draftlib/resbuf_chain.h"
#include "win/code_pages.h"

namespace {

using dimtest::DimEntityTest;


YinXianParam Leader(AcGePoint3d base0, AcGePoint3d base1) {
    YinXianParam p;
    p.iLinType = 2;
    p.sDim1 = L"M8";
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.dArrowSize = 4;
    p.dDrawingScale = 1;
    p.ptBase0 = base0;
    p.ptBase1 = base1;
    p.ptBase2 = AcGePoint3d(base1.x + 9, base1.y, 0);
    p.ptBase3 = AcGePoint3d((base0.x + base1.x) / 2, (base0.y + base1.y) / 2, 0);
    return p;
}

class OldRecordTest : public DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        acdbRegApp(L"_ZRV_REG_YINXIAN");
        acdbRegApp(L"_ZRV_REG_DOREV");
        std::ifstream in(std::string(std::getenv("SUITE_SOURCE_DIR")) +
                         "/annocore/entity/testdata/old_annotation_records.lsp");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(lispEvaluate(winUtf8ToWide(text)), RTNORM);
    }

    // The entity a symbol of the fixture names.
    static void Named(const wchar_t* symbol, ads_name& name) {
        resbuf* value = nullptr;
        acedGetSym(symbol, &value);
        ASSERT_TRUE(value && value->restype == RTENAME) << symbol;
        ads_name_set(value->resval.rlname, name);
        acutRelRb(value);
    }
    // A current annotation appended to model space; its name.
    static void Append(CZRVDimEntity* entity, ads_name& name) {
        ASSERT_TRUE(AppendToModelSpace(entity, acdbHostApplicationServices()->workingDatabase()));
        acdbGetAdsName(name, entity->objectId());
        entity->close();
    }
    static void AppendLeader(const YinXianParam& p, ads_name& name) {
        auto* leader = new CZRVDimEntity;
        leader->SetYinXianParam(p);
        Append(leader, name);
    }
};

TEST_F(OldRecordTest, LeaderRecordReadsOnlyWhenWhole) {
    struct Case {
        const wchar_t* symbol;
        int status;
        const wchar_t* dim1;
        AcGePoint3d faceCenter;  // the last field
    } cases[] = {
        {L"leader-whole", RTNORM, L"M10", {5, 6, 0}},
        {L"leader-extra", RTNORM, L"M10", {5, 6, 0}},
        {L"leader-short", RTERROR, L"M10", {-1, -1, -1}},
        {L"balloon-as-leader", RTERROR, L"", {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.symbol));
        ads_name mark;
        Named(c.symbol, mark);
        YinXianParam p;
        p.sDim1 = L"";
        p.ptFaceCenter.set(-1, -1, -1);
        p.ptAddPoints.append(AcGePoint3d(7, 7, 7));
        p.iAddPoints = 1;
        EXPECT_EQ(ReadYinXianEntData(mark, p), c.status);
        EXPECT_EQ(std::wstring(p.sDim1), c.dim1);
        EXPECT_EQ(p.ptFaceCenter, c.faceCenter);
        EXPECT_EQ(p.ptAddPoints.length(), 0) << "extended data carries no added points";
        EXPECT_EQ(p.iAddPoints, 0);
    }
    // The fields before the missing one were taken.
    ads_name shortMark;
    Named(L"leader-short", shortMark);
    YinXianParam p;
    ReadYinXianEntData(shortMark, p);
    EXPECT_EQ(p.iLinType, 2);
    EXPECT_EQ(p.ptBase2, AcGePoint3d(-9, 10, 0));
    EXPECT_EQ(p.ptFaceEnd, AcGePoint3d(3, 4, 0));
}

TEST_F(OldRecordTest, BalloonRecordNeedsItsFormatTextAndLeavesTheArrayDirection) {
    ads_name whole, shortOne;
    Named(L"balloon-whole", whole);
    Named(L"balloon-short", shortOne);
    DoRevParam p;
    p.iArrayDirection = 3;
    ASSERT_EQ(ReadDoRevEntData(whole, p), RTNORM);
    EXPECT_EQ(std::wstring(p.sDesignName), L"D1");
    EXPECT_EQ(std::wstring(p.sClassName), L"<标准>");
    EXPECT_EQ(p.iArray, 2);
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{4|0|||[名称]=轴|}");
    EXPECT_EQ(p.ptBase2, AcGePoint3d(16.5, 10, 0));
    EXPECT_EQ(std::wstring(p.sFlag), L"00");
    EXPECT_EQ(std::wstring(p.sDoRevFormat), L"%d");
    EXPECT_EQ(p.iArrayDirection, 3);

    DoRevParam partial;
    EXPECT_EQ(ReadDoRevEntData(shortOne, partial), RTERROR);
    EXPECT_EQ(std::wstring(partial.sFlag), L"00") << "the fields read so far stay";
    EXPECT_EQ(std::wstring(partial.sDoRevFormat), L"");

    // A plain line carries no record; reading it registers the application all the same.
    EXPECT_EQ(lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 1.0 0.0)))"), RTNORM);
    ads_name line;
    acdbEntLast(line);
    EXPECT_EQ(ReadDoRevEntData(line, p), RTERROR);
    resbuf* appid = acdbTblSearch(L"APPID", L"_ZRV_REG_TABLEROW", 0);
    EXPECT_EQ(appid, nullptr);
    acutRelRb(appid);
    TableRowParam row;
    EXPECT_EQ(ReadKindRecord(line, TableRowRecord(), row), RTERROR);
    appid = acdbTblSearch(L"APPID", L"_ZRV_REG_TABLEROW", 0);
    EXPECT_NE(appid, nullptr) << "reading a kind registers its name";
    acutRelRb(appid);
}

TEST_F(OldRecordTest, CurrentLeaderReadsThroughItsDxfGroupsWithItsPoints) {
    YinXianParam made = Leader({0, 0, 0}, {10, 10, 0});
    made.ptAddPoints.append(AcGePoint3d(3, 4, 0));
    made.ptAddPoints.append(AcGePoint3d(5, 6, 0));
    ads_name leader;
    AppendLeader(made, leader);
    YinXianParam p;
    ASSERT_EQ(ReadYinXianEntData(leader, p), RTNORM);
    EXPECT_EQ(std::wstring(p.sDim1), L"M8");
    EXPECT_EQ(p.ptBase1, AcGePoint3d(10, 10, 0));
    ASSERT_EQ(p.ptAddPoints.length(), 2);
    EXPECT_EQ(p.ptAddPoints[1], AcGePoint3d(5, 6, 0));
    EXPECT_EQ(p.iAddPoints, 2);

    // Extended data of the kind's application wins over the entity's own groups.
    resbuf* xdata = acutBuildList(1001, L"_ZRV_REG_YINXIAN", 1070, 1, 1070, 2, 1000, L"FROM-XDATA", 0);
    ASSERT_EQ(SetXData(leader, xdata), RTNORM);
    YinXianParam fromXData;
    EXPECT_EQ(ReadYinXianEntData(leader, fromXData), RTERROR) << "the extended data is only three fields";
    EXPECT_EQ(std::wstring(fromXData.sDim1), L"FROM-XDATA");
    // The balloon reader does not take a leader.
    DoRevParam balloon;
    EXPECT_EQ(ReadDoRevEntData(leader, balloon), RTERROR);
}

TEST(OldRecordRun, EitherCarriersCodesAndTheTailsRealCount) {
    // A leader run as a current leader's DXF groups would give it, with some items in the
    // extended-data codes, then a count group that says 3 over two points.
    const double o[3] = {0, 0, 0}, b1[3] = {10, 0, 0}, b2[3] = {19, 0, 0}, b3[3] = {5, 0, 0};
    const double v1[3] = {1, 1, 0}, v2[3] = {2, 2, 0};
    resbuf* run = acutBuildList(1070, 1, 70, 40000, 1, L"M6", 1000, L"", 1040, 2.5, 1, L"standard", 70, 3, 1070, 1,
                                40, 1.0, 40, 1.0, 1040, 3.0, 11, o, 1011, b1, 11, b2, 11, b3, 40, 1.0, 70, 0, 11, o,
                                11, o, 1011, o,
                                // the tail
                                70, 3, 11, v1, 11, v2, 1000, L"after", 0);
    YinXianParam p;
    EXPECT_EQ(ReadRecordRun(run, YinXianRecord(), p), RTNORM);
    EXPECT_EQ(p.iType, 1);
    EXPECT_EQ(p.iLinType, 40000 - 65536) << "16 bits, sign-extended";
    EXPECT_EQ(std::wstring(p.sDim1), L"M6");
    EXPECT_EQ(p.dTxtHeight, 2.5);
    EXPECT_EQ(p.ptBase1, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(p.iAddPoints, 2) << "the points present count, not the count group";
    ASSERT_EQ(p.ptAddPoints.length(), 2);
    EXPECT_EQ(p.ptAddPoints[1], AcGePoint3d(2, 2, 0));

    // A tail in extended-data codes is no tail; a wrong code at a field's place ends the walk.
    resbuf* countItem = GetNthResbuf(run, 20);
    countItem->restype = 1070;
    EXPECT_EQ(ReadRecordRun(run, YinXianRecord(), p), RTNORM);
    EXPECT_EQ(p.ptAddPoints.length(), 0);
    GetNthResbuf(run, 4)->restype = 70;  // an integer where dTxtHeight belongs
    YinXianParam stopped;
    EXPECT_EQ(ReadRecordRun(run, YinXianRecord(), stopped), RTERROR);
    EXPECT_EQ(std::wstring(stopped.sDim2), L"");
    EXPECT_EQ(stopped.dTxtHeight, 0.0);
    EXPECT_EQ(ReadRecordRun(nullptr, YinXianRecord(), stopped), RTERROR);
    acutRelRb(run);
}

TEST_F(OldRecordTest, LeaderWriterSendsTheBlockAndAMidpointWhenItHasNoPoints) {
    ads_name leader;
    AppendLeader(Leader({0, 0, 0}, {10, 10, 0}), leader);
    YinXianParam changed = Leader({2, 0, 0}, {12, 20, 0});
    changed.sDim1 = L"M12";
    changed.iTxtColor = 70000;
    ASSERT_EQ(WriteYinXianEntData(leader, changed), RTNORM);

    YinXianParam back;
    ASSERT_EQ(ReadYinXianEntData(leader, back), RTNORM);
    EXPECT_EQ(std::wstring(back.sDim1), L"M12");
    EXPECT_EQ(back.ptBase1, AcGePoint3d(12, 20, 0));
    EXPECT_EQ(back.iTxtColor, 4464) << "the low 16 bits of 70000";
    ASSERT_EQ(back.ptAddPoints.length(), 1);
    EXPECT_EQ(back.ptAddPoints[0], AcGePoint3d(7, 10, 0));

    // Given points, they are sent as they are.
    changed.ptAddPoints.append(AcGePoint3d(1, 1, 0));
    changed.ptAddPoints.append(AcGePoint3d(2, 3, 0));
    changed.iAddPoints = 0;
    ASSERT_EQ(WriteYinXianEntData(leader, changed), RTNORM);
    ASSERT_EQ(ReadYinXianEntData(leader, back), RTNORM);
    ASSERT_EQ(back.ptAddPoints.length(), 2);
    EXPECT_EQ(back.ptAddPoints[1], AcGePoint3d(2, 3, 0));
}

TEST_F(OldRecordTest, WritersRefuseWhatIsNotACurrentAnnotationOfTheirKind) {
    ads_name leader, oldBalloon;
    AppendLeader(Leader({0, 0, 0}, {10, 10, 0}), leader);
    Named(L"balloon-whole", oldBalloon);
    EXPECT_EQ(lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 1.0 0.0)))"), RTNORM);
    ads_name line;
    acdbEntLast(line);

    DoRevParam balloon;
    balloon.sDoRevDetail = L"{9|0}";
    for (const ads_name* target : {&leader, &oldBalloon, &line})
        EXPECT_EQ(WriteDoRevEntData(*target, balloon), RTERROR);
    EXPECT_EQ(WriteYinXianEntData(oldBalloon, Leader({}, {1, 1, 0})), RTERROR);
    EXPECT_EQ(WriteYinXianEntData(line, Leader({}, {1, 1, 0})), RTERROR);
    YinXianParam unchanged;
    ASSERT_EQ(ReadYinXianEntData(leader, unchanged), RTNORM);
    EXPECT_EQ(unchanged.ptBase1, AcGePoint3d(10, 10, 0));

    // A current balloon takes a written record, its format text included.
    EXPECT_NE(Make(dimtest::kBalloonRecord), AcDbObjectId::kNull);
    ads_name current;
    acdbEntLast(current);
    DoRevParam p;
    ASSERT_EQ(ReadDoRevEntData(current, p), RTNORM);
    p.sDoRevDetail = L"{9|0}";
    p.sDoRevFormat = L"(%d)";
    ASSERT_EQ(WriteDoRevEntData(current, p), RTNORM);
    DoRevParam back;
    ASSERT_EQ(ReadDoRevEntData(current, back), RTNORM);
    EXPECT_EQ(std::wstring(back.sDoRevDetail), L"{9|0}");
    EXPECT_EQ(std::wstring(back.sDoRevFormat), L"(%d)");
    EXPECT_EQ(std::wstring(back.sClassName), L"A");
}

}  // namespace
