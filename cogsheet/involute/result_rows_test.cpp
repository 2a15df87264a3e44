// The geometry and measuring rows of the involute gear table: the spur and helical
// tables, angles and rounding, the helix angle as typed, and values that cannot be shown.
#include "cogsheet/involute/result_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/tolerances_2008.h"

namespace {

// Sets the calculation state by hand, builds the geometry, measuring and 2008 tolerance rows, and
// compares their texts exactly. The row builders read globals as well as their arguments, so every
// test fills those globals before it calls a builder. Dialog() prepares the geometry case in one
// step, and Find() picks a row by name and remark. The globals outlive a test, so values that
// would disturb a later one are put back at its end.
constexpr double kDegree = 3.141592653589793 / 180;

// Returns a 20/40 pair with the geometry globals set to match, so a test must change g_dD1 or
// g_dBeta after this call, not before. The seconds go both into the box text and, as radians, into
// g_dBeta: 1 gives "1" and 1/3600 of a degree. Zero gives a spur pair.
GeometryRowInputs Dialog(double helixSeconds = 0) {
    GeometryRowInputs d;
    d.z1 = 20;
    d.z2 = 40;
    d.haCoef = 1;
    d.cCoef = 0.25;
    d.alphaN = 20 * kDegree;
    d.helixDegrees = L"0";
    d.helixMinutes = L"0";
    d.helixSeconds.Format(L"%g", helixSeconds);
    d.decimals = 3;
    g_dBeta = helixSeconds / 3600 * kDegree;
    g_dMn = 2;
    g_dD1 = 40;
    g_dA = 60;
    return d;
}

// Returns the first row whose name and remark both match, or null. The default remark finds only
// rows with an empty one, so a row that belongs to one gear needs "小齿轮" or "大齿轮". The pointer
// points into the vector passed in; with a temporary vector it may be used only within the same
// expression.
const ResultRow* Find(const std::vector<ResultRow>& rows, const wchar_t* name, const wchar_t* remark = L"") {
    for (const ResultRow& r : rows)
        if (r.name == name && r.remark == remark) return &r;
    return nullptr;
}

TEST(InvoluteResultRows, SpurAndHelicalGeometryTables) {
    const std::vector<ResultRow> spur = FillGeometryRows(Dialog());
    // The last row, "配偶图号", is counted apart because it follows both the spur and the helical
    // table.
    ASSERT_EQ(spur.size(), 31u + 1u);
    EXPECT_EQ(spur.back().name, CString(L"配偶图号"));
    EXPECT_TRUE(spur.back().value.IsEmpty() && spur.back().symbol.IsEmpty());
    const ResultRow* pressure = Find(spur, L"压力角");
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(pressure->value, CString(L"20°"));
    EXPECT_EQ(pressure->unit, CString(L"°"));
    EXPECT_EQ(Find(spur, L"模数")->unit, CString(L"—"));
    EXPECT_EQ(Find(spur, L"中心距")->value, CString(L"60"));
    EXPECT_EQ(Find(spur, L"配对轮齿数", L"大齿轮")->symbol, CString(L"Z"));
    EXPECT_EQ(spur[8].name, CString(L"小齿轮参数"));
    EXPECT_TRUE(spur[8].unit.IsEmpty() && spur[8].remark.IsEmpty());

    // One second of helix angle makes the pair helical; the helix row shows the texts.
    GeometryRowInputs helical = Dialog(1);
    const std::vector<ResultRow> rows = FillGeometryRows(helical);
    ASSERT_EQ(rows.size(), 37u + 1u);
    EXPECT_EQ(Find(rows, L"螺旋角")->value, CString(L"0°0′1″"));
    // The two gears of the pair have opposite hands, pinion first.
    EXPECT_EQ(rows[5].value, CString(L"左旋"));
    EXPECT_EQ(rows[6].value, CString(L"右旋"));
    EXPECT_EQ(Find(rows, L"当量齿数", L"小齿轮")->symbol, CString(L"Zv1"));
    EXPECT_EQ(Find(rows, L"当量齿数", L"大齿轮")->symbol, CString(L"Zv"));
    // Only the texts change here; g_dBeta still holds one second. The row joins the three texts as
    // typed, so neither the angle in the state nor the single decimal alters them.
    helical.helixDegrees = L"8";
    helical.helixMinutes = L"6";
    helical.helixSeconds = L"34";
    helical.decimals = 1;
    EXPECT_EQ(Find(FillGeometryRows(helical), L"螺旋角")->value, CString(L"8°6′34″"));
}

TEST(InvoluteResultRows, RoundingAnglesAndValuesThatCannotBeShown) {
    GeometryRowInputs d = Dialog();
    d.alphaN = 14.5 * kDegree;
    EXPECT_EQ(Find(FillGeometryRows(d), L"压力角")->value, CString(L"14.5°"));
    EXPECT_DOUBLE_EQ(g_dAlphaN, 14.5 * kDegree) << "the rows set the pressure angle from the boxes";
    d.decimals = 0;
    // 57.5 is exact in binary, so this is a true tie, and at no decimals it goes up to 58.
    g_dD1 = 57.5;
    EXPECT_EQ(Find(FillGeometryRows(d), L"分度圆直径", L"小齿轮")->value, CString(L"58"));
    g_dD1 = std::numeric_limits<double>::infinity();
    g_dAlphaAt1 = std::nan("");
    const std::vector<ResultRow> rows = FillGeometryRows(d);
    EXPECT_TRUE(Find(rows, L"分度圆直径", L"小齿轮")->value.IsEmpty());
    EXPECT_TRUE(Find(rows, L"齿顶圆压力角", L"小齿轮")->value.IsEmpty());
    // Later tests read the same globals, so the infinity and the NaN must not stay in them.
    g_dD1 = 40;
    g_dAlphaAt1 = 0;
}

TEST(InvoluteResultRows, MeasuringRowsOfBothGears) {
    // The symbols of the measuring rows depend on the helix angle, so a value left by another test
    // would change the spur symbols expected below.
    g_dBeta = 0;
    g_strKcs[0] = L"3";
    g_strKcs[1] = L"";
    // Starts from empty results: gear 2 gets no span length, which must show as blank and not as
    // 0.
    g_measuringResults = MeasuringResults();
    g_measuringResults.wk[0] = L"22.9813";
    g_measuringResults.measDp[0] = L"5.0400";
    g_measuringResults.alphaM[0] = 25 * kDegree;
    const std::vector<ResultRow> rows = FillMeasuringRows(2);
    ASSERT_EQ(rows.size(), 20u);
    // Each gear has ten rows beginning with its heading, hence the headings at 0 and 10.
    EXPECT_EQ(rows[0].name, CString(L"小齿轮测量参数"));
    EXPECT_EQ(rows[10].name, CString(L"大齿轮测量参数"));
    EXPECT_EQ(Find(rows, L"跨测齿数", L"小齿轮")->value, CString(L"3"));
    EXPECT_EQ(Find(rows, L"跨测齿数", L"大齿轮")->value, CString(L"0")) << "an empty span text reads 0";
    EXPECT_EQ(Find(rows, L"公法线长度", L"小齿轮")->value, CString(L"22.98"));
    EXPECT_TRUE(Find(rows, L"公法线长度", L"大齿轮")->value.IsEmpty()) << "nothing computed";
    // The pinion's symbol carries a closing double quote that the gear's lacks. The annotation
    // table finds rows by such texts, so the difference matters.
    EXPECT_EQ(Find(rows, L"量柱(球)直径", L"小齿轮")->symbol, CString(L"dp\""));
    EXPECT_EQ(Find(rows, L"量柱(球)直径", L"大齿轮")->symbol, CString(L"dp"));
    EXPECT_EQ(Find(rows, L"量柱(球)中心的渐开线端面压力角", L"小齿轮")->value, CString(L"25°"));
    g_dBeta = 10 * kDegree;
    const std::vector<ResultRow> helical = FillMeasuringRows(2);
    EXPECT_EQ(Find(helical, L"分度圆弦齿高", L"小齿轮")->symbol, CString(L"hn\""));
    EXPECT_EQ(Find(helical, L"量柱(球)中心的渐开线端面压力角", L"大齿轮")->symbol, CString(L"αMt"));
    g_dBeta = 0;
}

}  // namespace

namespace {

TEST(InvoluteResultRows, Tolerance2008RowsOfBothGearsInMillimetres) {
    // Texts in micrometres by position: fpt, Fp, Fα and Fβ first, Fr last. The rows show
    // millimetres, so 13 becomes ±0.013, and the tie 12.5 becomes 0.013 at three decimals.
    g_arrTol2008Gear1 = {L"13", L"30", L"12.5", L"15", L"0.4", L"9", L"7.5", L"11", L"40", L"15", L"30"};
    g_arrTol2008Gear2 = std::vector<CString>(11, L"");
    g_strTolFa2008 = L"23";
    g_strJnmin2008 = L"140";
    g_dEss1 = -52, g_dEsi1 = -125, g_dEwms1 = -55.123, g_dEwmi1 = -106.9;
    g_dEss2 = g_dEsi2 = g_dEwms2 = g_dEwmi2 = 0;
    const std::vector<ResultRow> rows = FillTolerance2008Rows(3);
    ASSERT_EQ(rows.size(), 40u) << "20 rows of gear 1 (fa among them), 19 of gear 2, jnmin";
    EXPECT_STREQ(rows[0].name.GetString(), L"小齿轮精度等级");
    EXPECT_STREQ(rows[0].remark.GetString(), L"");
    EXPECT_STREQ(rows[20].name.GetString(), L"大齿轮精度等级");
    struct Case {
        const wchar_t* name;
        const wchar_t* remark;
        const wchar_t* symbol;
        const wchar_t* value;
        const wchar_t* unit;
    } cases[] = {
        {L"精度等级", L"小齿轮", L"GB/T10095.1-2008", L"", L"—"},
        {L"单个齿距偏差", L"小齿轮", L"fpt", L"±0.013", L"mm"},
        {L"齿廓总偏差", L"小齿轮", L"Fα", L"0.013", L"mm"},
        {L"f'i/K的比值", L"小齿轮", L"f'i/k", L"0", L"—"},
        {L"齿廓倾斜偏差", L"小齿轮", L"fHα", L"±0.008", L"mm"},
        {L"螺旋线形状偏差", L"小齿轮", L"ffβ", L"0.011", L"mm"},
        {L"螺旋线倾斜偏差", L"小齿轮", L"fHβ", L"±0.011", L"mm"},
        {L"径向综合总偏差", L"小齿轮", L"F\"i", L"0.04", L"mm"},
        {L"中心距极限偏差", L"小齿轮", L"fa", L"0.023", L"mm"},
        {L"齿厚极限下偏差", L"小齿轮", L"Esi", L"-0.125", L"mm"},
        {L"公法线平均长度极限上偏差", L"小齿轮", L"Ewms", L"-0.055", L"mm"},
        {L"单个齿距偏差", L"大齿轮", L"fpt", L"", L"mm"},  // never looked up: blank, not 0
        {L"径向跳动公差", L"大齿轮", L"Fr", L"", L"mm"},
        {L"最小侧隙", L"大齿轮", L"jnmin", L"0.14", L"mm"},
    };
    for (const Case& c : cases) {
        const ResultRow* row = Find(rows, c.name, c.remark);
        // Stops the test when a name or remark no longer matches, before the null row is
        // dereferenced.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_STREQ(row->symbol.GetString(), c.symbol) << c.name;
        EXPECT_STREQ(row->value.GetString(), c.value) << c.name;
        EXPECT_STREQ(row->unit.GetString(), c.unit) << c.name;
    }
    EXPECT_EQ(Find(rows, L"中心距极限偏差", L"大齿轮"), nullptr) << "fa only once";
    // Row 19 is the last of gear 1, and the lower tooth thickness deviation stands two before it.
    // Half up means towards plus infinity for negative values too: -0.125 gives -0.12, not -0.13.
    EXPECT_STREQ(FillTolerance2008Rows(2)[19 - 2].value.GetString(), L"-0.12") << "-125 µm, 2 decimals";
}

}  // namespace
