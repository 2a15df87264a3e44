// Rows rebuilt from a changed definition: the cell lookup by content (bound and free
// columns found either way), the new cells, sizes at the row's scale, title rows; and a
// row's style read and written at its own scale.
#include "partlist/model/table_row_rebuild.h"

#include <gtest/gtest.h>

#include "partlist/model/row_style.h"
#include "partlist/model/table_define.h"

namespace {

CStringArray Cells(std::initializer_list<const wchar_t*> items) {
    CStringArray cells;
    for (const wchar_t* item : items) cells.Add(item);
    return cells;
}

void AddColumn(CKVDoRevTableDefine& define, const wchar_t* title, double width, int align, const wchar_t* field,
               int show = 1) {
    define.sColTitle = title;
    define.dColWidth = width;
    define.iColAlign = align;
    define.sColField = field;
    define.iColShow = show;
    define.InsertColumn(-1);
}

TEST(FindCellValue, MatchesBoundAndFreeColumnsEitherWay) {
    const CStringArray cells = Cells({L"|x|1|0|1", L"[序号]|3|8|1|1", L"名称|轴|44|0|1", L"[代号]|A1|40|0|1",
                                      L"[备注]|", L"[材料]", L"[单重]|NULL|10|0|1"});
    struct Case {
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {
        {L"[序号]", L"3"},  {L"序号", L"3"},   {L"[名称]", L"轴"}, {L"名称", L"轴"}, {L"代号", L"A1"},
        {L"[代号]", L"A1"}, {L"[备注]", L""},  // no "|" after the value
        {L"[材料]", L""},   // no "|" at all
        {L"[单重]", L"NULL"}, {L"[总重]", L""}, {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(FindCellValue(c.key, cells), c.value) << c.key;
}

class RebuildRow : public ::testing::Test {
protected:
    void SetUp() override {
        define.dRowHeight = 7;
        define.dTextHeight = 4;
        define.dBottom = 1.5;
        define.dSide = 2;
        define.iHLColor = -1;
        define.iVLColor = 5;
        define.iBColor = 6;
        define.iTColor = 3;
        define.sTStyle = L"正文";
        define.iHTColor = 1;
        define.sHTStyle = L"标题";
        define.iXColor = 8;
        define.iFlagCell = 2;
        define.sFlag0 = L"1";
        AddColumn(define, L"序号", 8, 1, L"序号");
        AddColumn(define, L"代号", 40, 0, L"代号");  // was 名称 in the old layout
        AddColumn(define, L"新列", 12.5, 21, L"");
        row.iRowType = 1;
        row.dDrawingScale = 2;
        row.iDoRev = 3;
        row.sTableName = L"表";
        row.sColumnDetail = L"{[序号]|3|8.0000|1|1}{[名称]|轴|44.0000|0|1}{[代号]|A1|40.0000|0|1}{[备注]|旧|20.0000|0|1}";
        row.ptBase0 = AcGePoint3d(1, 2, 0);
    }
    CKVDoRevTableDefine define;
    TableRowParam row;
};

TEST_F(RebuildRow, CellsFollowTheNewColumnsAndSizesTheRowsScale) {
    RebuildTableRowBlock(row, define);
    EXPECT_EQ(row.sColumnDetail, L"{[序号]|3|8.0000|1|1}{[代号]|A1|40.0000|0|1}{新列|NULL|12.5000|21|1}");
    EXPECT_DOUBLE_EQ(row.dRowHeight, 14);
    EXPECT_DOUBLE_EQ(row.dTextHeight, 8);
    EXPECT_DOUBLE_EQ(row.dTextDist, 3);
    EXPECT_DOUBLE_EQ(row.dTextOffset, 4);
    EXPECT_EQ(row.iHLineColor, -1) << "hidden lines stay hidden";
    EXPECT_EQ(row.iVLineColor, 5);
    EXPECT_EQ(row.iBorderColor, 6);
    EXPECT_EQ(row.sTextStyle, L"正文");
    EXPECT_EQ(row.iTextColor, 3);
    EXPECT_EQ(row.iFlagCell, 2);
    EXPECT_EQ(row.iXLineColor, 8);
    EXPECT_EQ(row.sFlag, L"1");
    EXPECT_EQ(row.iDoRev, 3);
    EXPECT_EQ(row.sTableName, L"表");
    EXPECT_DOUBLE_EQ(row.dDrawingScale, 2);
    EXPECT_EQ(row.ptBase0, AcGePoint3d(1, 2, 0));
}

TEST_F(RebuildRow, TitleRowsTakeTheTitleTextAndAScaleOfZeroCountsAsOne) {
    row.iRowType = 2;
    row.dDrawingScale = 0;
    RebuildTableRowBlock(row, define);
    EXPECT_EQ(row.sTextStyle, L"标题");
    EXPECT_EQ(row.iTextColor, 1);
    EXPECT_DOUBLE_EQ(row.dRowHeight, 7);
}

TEST(RowStyle, ReadAndWrittenAtEachRowsOwnScale) {
    TableRowParam first;
    first.dDrawingScale = 2;
    first.dRowHeight = 11;
    first.dTextHeight = 7.0001;
    first.dTextDist = 2;
    first.dTextOffset = 2;
    first.iHLineColor = 3;
    first.iVLineColor = -1;
    first.iBorderColor = 256;
    first.iTextColor = 7;
    first.iXLineColor = 120;
    first.iFlagCell = 5;
    first.sTextStyle = L"仿宋";
    RowStyleValues style;
    style.vLineColor = 4;
    ReadRowStyle(first, style);
    EXPECT_DOUBLE_EQ(style.rowHeight, 5.5);
    EXPECT_DOUBLE_EQ(style.textHeight, 3.5) << "rounded to two decimals";
    EXPECT_TRUE(style.showHLines);
    EXPECT_FALSE(style.showVLines);
    EXPECT_EQ(style.vLineColor, 4);
    EXPECT_EQ(style.frameColor, 256);
    EXPECT_EQ(style.diagonalColor, 120);
    EXPECT_EQ(style.cellMark, 0) << "a style outside 0-2";

    // Unchanged, the style goes back as it came, the hidden lines still hidden.
    TableRowParam again = first;
    ApplyRowStyle(style, nullptr, again);
    EXPECT_DOUBLE_EQ(again.dRowHeight, 11);
    EXPECT_EQ(again.iVLineColor, -1);
    EXPECT_EQ(again.iBorderColor, 256);
    EXPECT_EQ(again.iXLineColor, 120);
    EXPECT_EQ(again.iFlagCell, 0);
    EXPECT_EQ(again.sTextStyle, L"仿宋") << "no style chosen";

    TableRowParam other;
    other.dDrawingScale = 0;
    other.sTextStyle = L"黑体";
    const CString chosen = L"standard";
    style.rowHeight = -1;
    ApplyRowStyle(style, &chosen, other);
    EXPECT_DOUBLE_EQ(other.dRowHeight, -1) << "scale 0 counts as 1; lengths are taken as given";
    EXPECT_EQ(other.sTextStyle, L"standard");
}

}  // namespace
