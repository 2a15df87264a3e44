// The old annotation records of the marker kinds: each kind read from a current
// annotation's DXF groups and from the extended data of its block-reference form, and
// written back into a current annotation; records that are one item short or carry a
// wrong code; the assembly mark's five extra fields and its added-points tail.
#include <gtest/gtest.h>

#include <string>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/marker_old_records.h"
#include "annocore/frame/space_append.h"
#include "draftlib/resbuf_chain.h"

namespace {

using dimtest::DimEntityTest;

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

ZuoBiaoParam Label() {
    ZuoBiaoParam p;
    p.iLinType = 2;
    p.ptDim = {40, 25, 0};
    p.ptOrg = {10, 5, 0};
    p.iPrec = 1;
    p.sCustomDim = L"P1";
    p.ptDimType = {1, 0, 1};
    p.iAutoUpdate = 1;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.dLength1 = 1;
    p.dArrowSize = 2;
    p.ptBase0 = {40, 25, 0};
    p.ptBase1 = {50, 35, 0};
    p.ptBase2 = {59, 35, 0};
    p.ptBase3 = {45, 30, 0};
    p.dDrawingScale = 1;
    p.iFaceType = -1;
    return p;
}

ZhongXinKongParam Symbol() {
    ZhongXinKongParam p;
    p.iType = 2;
    p.sDim1 = L"A3.15";
    p.sDim2 = L"GB/T";
    p.iShowDim2 = 1;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.dLength1 = 1;
    p.dArrowSize = 2;
    p.ptBase0 = {0, 0, 0};
    p.ptBase1 = {20, 20, 0};
    p.ptBase2 = {31, 20, 0};
    p.ptBase3 = {10, 10, 0};
    p.dDrawingScale = 1;
    p.iFaceType = -1;
    return p;
}

BiaoGaoParam Elevation() {
    BiaoGaoParam p;
    p.sDim = L"+1.500";
    p.iType = 2;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.dLengthA = 6;
    p.dLengthC = 3;
    p.dLengthD = 1;
    p.dDrawingScale = 1;
    p.ptBase1 = {3, 20, 0};
    p.ptBase2 = {-3, 0, 0};
    p.ptBase3 = {3, 0, 0};
    return p;
}

SuoYinParam Index() {
    SuoYinParam p;
    p.sDim1 = L"3";
    p.sDim2 = L"12";
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.dLength1 = 1;
    p.dLengthD = 10;
    p.dDrawingScale = 1;
    p.ptBase0 = {10, 20, 0};
    p.ptBase1 = {15, 20, 0};
    return p;
}

AsmMarkParam Mark() {
    AsmMarkParam p;
    p.sClassName = L"<标准>";
    p.iDoRevNums = 3;
    p.dDrawingScale = 1;
    p.iLine = 1;
    p.dValueD = 7;
    p.dTextHeight = 3.5;
    p.sTextStyle = L"standard";
    p.sDoRevDetail = L"12|3";
    p.ptBase1 = {20, 20, 0};
    p.ptBase2 = {23.5, 20, 0};
    p.ptBase3 = {10, 10, 0};
    p.sHead = L"H";
    p.iClassColor = 2;
    p.iAddPoints = 1;
    p.ptAddPoints.append(AcGePoint3d(10, 10, 0));
    return p;
}

class MarkerRecordTest : public DimEntityTest {
protected:
    // The entity appended to model space (and closed); its name and id.
    static AcDbObjectId Append(CZRVDimEntity* entity, ads_name& name) {
        if (!AppendToModelSpace(entity, Working())) return AcDbObjectId::kNull;
        const AcDbObjectId id = entity->objectId();
        acdbGetAdsName(name, id);
        entity->close();
        return id;
    }

    // The block reaches the current annotation made from it and its block-reference form
    // whole, and a changed block written into the annotation is read back; the block form
    // takes no write. `same` compares the field the change touches.
    template <class Block, class SetBlock, class Same, class Change>
    static void CheckCarriers(const Block& p, SetBlock set, int (*read)(const ads_name, Block&),
                              int (*write)(const ads_name, const Block&), Same same, Change change) {
        auto* entity = new CZRVDimEntity;
        (entity->*set)(p);
        ads_name current;
        const AcDbObjectId id = Append(entity, current);
        ASSERT_FALSE(id.isNull());
        Block back;
        ASSERT_EQ(read(current, back), RTNORM);
        EXPECT_TRUE(same(back, p));

        AcDbObjectId referenceId;
        {
            dimtest::Opened opened(id);
            referenceId = opened->AppendBlockReference(Working());
        }
        ASSERT_FALSE(referenceId.isNull());
        ads_name reference;
        acdbGetAdsName(reference, referenceId);
        Block fromBlockForm;
        ASSERT_EQ(read(reference, fromBlockForm), RTNORM);
        EXPECT_TRUE(same(fromBlockForm, p));

        Block changed = p;
        change(changed);
        ASSERT_EQ(write(current, changed), RTNORM);
        ASSERT_EQ(read(current, back), RTNORM);
        EXPECT_TRUE(same(back, changed));
        EXPECT_EQ(write(reference, changed), RTERROR);
    }
};

TEST_F(MarkerRecordTest, EveryMarkerReadsFromBothCarriersAndWritesBack) {
    CheckCarriers(
        Label(), &CZRVDimEntity::SetZuoBiaoParam, ReadZuoBiaoEntData, WriteZuoBiaoEntData,
        [](const ZuoBiaoParam& a, const ZuoBiaoParam& b) {
            return a.sCustomDim == b.sCustomDim && a.ptDimType == b.ptDimType && a.iAutoUpdate == b.iAutoUpdate;
        },
        [](ZuoBiaoParam& p) {
            p.sCustomDim = L"P2";
            p.ptDimType = {0, 1, 0};
        });
    CheckCarriers(
        Symbol(), &CZRVDimEntity::SetZhongXinKongParam, ReadZhongXinKongEntData, WriteZhongXinKongEntData,
        [](const ZhongXinKongParam& a, const ZhongXinKongParam& b) {
            return a.sDim2 == b.sDim2 && a.iShowDim2 == b.iShowDim2 && a.ptFaceCenter == b.ptFaceCenter;
        },
        [](ZhongXinKongParam& p) { p.sDim2 = L"B"; });
    CheckCarriers(
        Elevation(), &CZRVDimEntity::SetBiaoGaoParam, ReadBiaoGaoEntData, WriteBiaoGaoEntData,
        [](const BiaoGaoParam& a, const BiaoGaoParam& b) {
            return a.sDim == b.sDim && a.ptBase1 == b.ptBase1 && a.dDrawingScale == b.dDrawingScale;
        },
        [](BiaoGaoParam& p) { p.dDrawingScale = 2; });
    CheckCarriers(
        Index(), &CZRVDimEntity::SetSuoYinParam, ReadSuoYinEntData, WriteSuoYinEntData,
        [](const SuoYinParam& a, const SuoYinParam& b) {
            return a.sDim2 == b.sDim2 && a.dDrawingScale == b.dDrawingScale;
        },
        [](SuoYinParam& p) { p.sDim2 = L"7"; });
    CheckCarriers(
        Mark(), &CZRVDimEntity::SetAsmMarkParam, ReadAsmMarkEntData, WriteAsmMarkEntData,
        [](const AsmMarkParam& a, const AsmMarkParam& b) {
            return a.iDoRevNums == b.iDoRevNums && a.sDoRevFormat == b.sDoRevFormat && a.ptAddPoints.isEmpty();
        },
        [](AsmMarkParam& p) {
            p.iDoRevNums = 4;
            p.ptAddPoints.removeAll();
        });
}

TEST(MarkerRecordRun, ShortRecordsAndWrongCodesDoNotRead) {
    // An index mark of exactly 12 items reads; without dDrawingScale it does not.
    resbuf* xdata = BuildKindRecordXData(SuoYinRecord(), Index());
    ASSERT_TRUE(xdata);
    SuoYinParam index;
    EXPECT_EQ(ReadRecordRun(xdata->rbnext, SuoYinRecord(), index), RTNORM);
    resbuf* eleventh = GetNthResbuf(xdata, 11);
    acutRelRb(eleventh->rbnext);
    eleventh->rbnext = nullptr;
    EXPECT_EQ(ReadRecordRun(xdata->rbnext, SuoYinRecord(), index), RTERROR);
    acutRelRb(xdata);

    // The coordinate label's switches travel as a plain point; 1011 there ends the read.
    xdata = BuildKindRecordXData(ZuoBiaoRecord(), Label());
    resbuf* switches = GetNthResbuf(xdata, 23);
    ASSERT_EQ(switches->restype, 1010);
    ZuoBiaoParam label;
    EXPECT_EQ(ReadRecordRun(xdata->rbnext, ZuoBiaoRecord(), label), RTNORM);
    switches->restype = 1011;
    EXPECT_EQ(ReadRecordRun(xdata->rbnext, ZuoBiaoRecord(), label), RTERROR);
    acutRelRb(xdata);

    // The assembly mark's block form (31 items) reads as its 26 fields with no added
    // points; the five extra fields stay as the block held them.
    AsmMarkParam written = Mark();
    written.sHead = L"from the record";
    xdata = BuildKindRecordXData(AsmMarkBlockFormRecord(), written);
    AsmMarkParam mark = Mark();
    mark.iDoRevNums = 0;
    EXPECT_EQ(ReadRecordRun(xdata->rbnext, AsmMarkRecord(), mark), RTNORM);
    EXPECT_EQ(mark.iDoRevNums, 3);
    EXPECT_EQ(std::wstring(mark.sHead), L"H");
    EXPECT_EQ(mark.iAddPoints, 0);
    EXPECT_TRUE(mark.ptAddPoints.isEmpty());
    acutRelRb(xdata);
}

// The writer sends the 26 fields and three added points; the mark's DXF reader stops at
// the count group, so the mark keeps its own sHead and vertex.
TEST_F(MarkerRecordTest, AssemblyMarkWriterKeepsTheMarksOwnTail) {
    auto* entity = new CZRVDimEntity;
    entity->SetAsmMarkParam(Mark());
    ads_name current;
    const AcDbObjectId id = Append(entity, current);
    AsmMarkParam changed = Mark();
    changed.iDoRevNums = 9;
    changed.sHead = L"other";
    changed.ptAddPoints.removeAll();
    for (double x : {1.0, 2.0, 3.0}) changed.ptAddPoints.append(AcGePoint3d(x, 0, 0));
    changed.iAddPoints = 3;
    ASSERT_EQ(WriteAsmMarkEntData(current, changed), RTNORM);

    dimtest::Opened mark(id);
    AsmMarkParam back;
    mark->GetAsmMarkParam(back);
    EXPECT_EQ(back.iDoRevNums, 9);
    EXPECT_EQ(std::wstring(back.sHead), L"H");
    ASSERT_EQ(back.ptAddPoints.length(), 1);
    EXPECT_EQ(back.ptAddPoints[0], AcGePoint3d(10, 10, 0));
}

}  // namespace
