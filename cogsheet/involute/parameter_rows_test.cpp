// The parameter table's texts: settings rows, the row list for the drawing, OK's checks,
// contact patterns and the module series.
#include "cogsheet/involute/parameter_rows.h"

#include <gtest/gtest.h>

namespace {

// Compares row texts and lookup results with literal expectations, one test per group of
// functions. The functions take their input as arguments, so the tests share no state and can run
// in any order. Boundary values get their own cases: an empty row, a two-field text, an overlap
// ratio of exactly 0.8 and grades just outside the table.
TEST(ParameterRowTexts, SettingsRowsKeepTheirFields) {
    EXPECT_EQ(GridRowSetting({L" 模数 ", L"m", L"2", L""}), CString(L"模数,m,2,NULL"));
    EXPECT_EQ(GridRowSetting({}), CString(L"NULL,NULL,NULL,NULL"));
    // Replacing the typed comma keeps the text at four fields; a plain one would shift the cells
    // after it one place to the right.
    EXPECT_EQ(GridRowSetting({L"a,b", L"c", L"1", L"小齿轮"}), CString(L"a，b,c,1,小齿轮"));
    const auto back = GridRowFromSetting(L"模数,NULL,2,小齿轮");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, CString(L"模数"));
    EXPECT_TRUE(back->code.IsEmpty());
    EXPECT_EQ(back->remark, CString(L"小齿轮"));
    const auto three = GridRowFromSetting(L"中心距,a,60");
    ASSERT_TRUE(three.has_value());
    EXPECT_TRUE(three->remark.IsEmpty());
    EXPECT_FALSE(GridRowFromSetting(L"damaged,text").has_value());
}

TEST(ParameterRowTexts, RowListForTheDrawing) {
    // The rows cover both gear remarks, an unrelated remark, the two renamed mating rows, a tooth
    // count whose remark keeps its name, and blanks that trim to NULL.
    const std::vector<TableRow> rows = {{L"公法线长度", L"Wk", L"22.98", L"小齿轮"}, {L"公法线长度", L"Wk", L"38", L"大齿轮"},
                                        {L"公法线长度", L"Wk", L"1", L"其它"},       {L"配偶图号", L"", L"A-1", L""},
                                        {L"齿数", L"", L"40", L""},                  {L"齿数", L"Z", L"20", L"小齿轮"},
                                        {L"  ", L"", L" ", L""}};
    EXPECT_EQ(BuildParamRowList(rows),
              (std::vector<CString>{L"公法线长度X,Wk,22.98", L"公法线长度D,Wk,38", L"公法线长度,Wk,1", L"配对齿轮,配偶图号,A-1",
                                    L"配对齿轮,齿数,40", L"齿数,Z,20", L"NULL,NULL,NULL"}));
}

TEST(ParameterRowTexts, OkChecksInTheirOrder) {
    TableLayout layout;
    EXPECT_EQ(*OkRefusal(L"", layout), CString(L"模数不能为空."));
    // An untouched layout is refused for its first width once the module text passes.
    EXPECT_EQ(*OkRefusal(L"2", layout), CString(L"参数栏宽度不能为零,请重新进行参数设置。"));
    layout.w1 = 40, layout.w2 = 20, layout.w3 = 30, layout.offSet = 8;
    layout.txtH1 = layout.txtH2 = layout.txtH3 = 3.5;
    EXPECT_FALSE(OkRefusal(L"2", layout).has_value());
    // A negative size gets the same message as zero.
    layout.txtH2 = -1;
    EXPECT_EQ(*OkRefusal(L"2", layout), CString(L"代号文字高度不能为零,请重新进行参数设置。"));
}

TEST(ParameterRowTexts, ContactPatternsAndModuleSeries) {
    const double fifteen = 15 * 3.141592653589793 / 180;
    // An overlap of 1.2 lowers grade 7 from 45 to 35, 0.8 does not, and the length stays 60.
    const struct {
        int grade;
        double helix, overlap;
        int height, length;
    } cases[] = {{7, 0, 0, 45, 60}, {7, fifteen, 1.2, 35, 60}, {7, fifteen, 0.8, 45, 60},
                 {5, 0, 0, 55, 80}, {4, 0, 0, 0, 0},          {11, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        const ContactPattern p = GetContactPattern(c.grade, c.helix, c.overlap);
        EXPECT_EQ(p.byHeight, c.height) << c.grade;
        EXPECT_EQ(p.byLength, c.length) << c.grade;
    }
    EXPECT_EQ(ModuleSeries(0).size(), 28u);
    EXPECT_EQ(ModuleSeries(0).front(), CString(L"0.1"));
    EXPECT_EQ(ModuleSeries(1).size(), 21u);
    EXPECT_EQ(ModuleSeries(-1).front(), CString(L"0.35"));
}

}  // namespace
