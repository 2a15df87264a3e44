// The DXF records of balloons and parts-list rows read back field by field: a full record
// restores every field, a record cut short keeps the later fields as they were (with the
// row's three defaults and the balloon's empty flag), and the balloon's arrangement
// direction, which the record does not hold, stays.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity.h"
#include "db/filers/dxf_group_filer.h"

namespace {

TableRowParam FullRow() {
    TableRowParam p;
    p.iRowType = 1;
    p.iShow = 1;
    p.sDesignName = L"D";
    p.sClassName = L"A";
    p.iDoRev = 4;
    p.sTableName = L"T";
    p.iColumns = 2;
    p.dDrawingScale = 2;
    p.dRowHeight = 14;
    p.dTextHeight = 7;
    p.dTextDist = 1.5;
    p.dTextOffset = 0.5;
    p.iHLineColor = 1;
    p.iVLineColor = 2;
    p.iBorderColor = 3;
    p.iTextColor = 4;
    p.sTextStyle = L"standard";
    p.sColumnDetail = L"{[序号]|4|8|1|1}{[名称]|轴|40|0|1}";
    p.ptBase0.set(10, 20, 0);
    p.ptBase1.set(106, 20, 0);
    p.ptBase2.set(106, 34, 0);
    p.ptBase3.set(10, 34, 0);
    p.iFlagPos = 5;
    p.iFlagCell = 6;
    p.iXLineColor = 7;
    p.sFlag = L"01";
    return p;
}

TEST(TableRowDxf, AFullRecordRestoresEveryFieldAndThePosition) {
    CZRVDimEntity out;
    out.SetTableRowParam(FullRow());
    DxfGroupFiler filer;
    out.DxfOutTableRow(&filer);
    ASSERT_EQ(filer.groups().size(), 26u);
    filer.rewindFiler();
    CZRVDimEntity in;
    in.DxfInTableRow(&filer);
    const TableRowParam& p = in.TableRowBlock();
    const TableRowParam full = FullRow();
    EXPECT_EQ(p.sDesignName, full.sDesignName);
    EXPECT_EQ(p.iDoRev, 4);
    EXPECT_EQ(p.dTextOffset, 0.5);
    EXPECT_EQ(p.sColumnDetail, full.sColumnDetail);
    EXPECT_EQ(p.ptBase2, full.ptBase2);
    EXPECT_EQ(p.iFlagPos, 5);
    EXPECT_EQ(p.iFlagCell, 6);
    EXPECT_EQ(p.iXLineColor, 7);
    EXPECT_EQ(p.sFlag, L"01");
    EXPECT_EQ(in.GetPosition(), full.ptBase0);
}

TEST(TableRowDxf, ARecordEndingAfterTheTextColourKeepsTheLaterFields) {
    CZRVDimEntity out;
    out.SetTableRowParam(FullRow());
    DxfGroupFiler filer;
    out.DxfOutTableRow(&filer);
    filer.groups().resize(16);  // up to iTextColor
    filer.rewindFiler();

    TableRowParam before;
    before.sTextStyle = L"old";
    before.ptBase0.set(1, 1, 0);
    before.iTextColor = 9;
    before.iFlagPos = 3;
    CZRVDimEntity in;
    in.SetTableRowParam(before);
    in.DxfInTableRow(&filer);
    const TableRowParam& p = in.TableRowBlock();
    EXPECT_EQ(p.iTextColor, 4) << "read";
    EXPECT_EQ(p.iBorderColor, 3);
    EXPECT_EQ(p.iFlagPos, 0);
    EXPECT_EQ(p.iFlagCell, 0);
    EXPECT_EQ(p.iXLineColor, 9) << "the text colour held before the read";
    EXPECT_EQ(p.sTextStyle, L"old");
    EXPECT_EQ(p.ptBase0, AcGePoint3d(1, 1, 0));
}

DoRevParam FullBalloon() {
    DoRevParam p;
    p.sClassName = L"A";
    p.iDoRevNums = 1;
    p.dDrawingScale = 1;
    p.iDoRevStyle = 1;
    p.dValueD = 8;
    p.dTextHeight = 3.5;
    p.sDoRevDetail = L"{12|0}";
    p.ptBase1.set(30, 20, 0);
    p.sFlag = L"1";
    p.sDoRevFormat = L"5";
    p.iArrayDirection = 1;
    return p;
}

TEST(BalloonDxf, CutRecordsKeepTheFormatOrEmptyTheFlag) {
    const struct {
        const char* name;
        size_t groups;
        const wchar_t* flag;
        const wchar_t* format;
    } cases[] = {
        {"whole", 28, L"1", L"5"},
        {"ends after sFlag: the format stays", 27, L"1", L"old"},
        {"ends before sFlag: the flag is empty", 26, L"", L"old"},
    };
    for (const auto& c : cases) {
        CZRVDimEntity out;
        out.SetDoRevParam(FullBalloon());
        DxfGroupFiler filer;
        out.DxfOutDoRev(&filer);
        ASSERT_EQ(filer.groups().size(), 28u);
        filer.groups().resize(c.groups);
        filer.rewindFiler();

        DoRevParam before;
        before.sFlag = L"0";
        before.sDoRevFormat = L"old";
        before.iArrayDirection = -1;
        CZRVDimEntity in;
        in.SetDoRevParam(before);
        in.DxfInDoRev(&filer);
        EXPECT_EQ(in.DoRevBlock().sFlag, c.flag) << c.name;
        EXPECT_EQ(in.DoRevBlock().sDoRevFormat, c.format) << c.name;
        EXPECT_EQ(in.DoRevBlock().ptBase1, AcGePoint3d(30, 20, 0)) << c.name;
        EXPECT_EQ(in.DoRevBlock().iArrayDirection, -1) << c.name << ": not part of the record";
    }
}

}  // namespace
