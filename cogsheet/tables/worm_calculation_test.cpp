// The worm drive's calculation on the worked ZA drive and its ZN twin, the bands of the
// thread length and the largest wheel diameter, the writing of numbers, the result rows and
// report, and inputs that make formulas meaningless.
#include "cogsheet/tables/worm_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Most expectations rest on one drive made by Worked: module 4, worm diameter 40, 2 starts and 40
// teeth, which gives round values such as a centre distance of 100. The tests change one or a few
// of its fields and pass it through CalculateWorm, then through WormNumber, WormResultRows or
// BuildWormReport. Formula texts are compared beside the values, because a wrong band can still
// give a plausible length. The last test sends in inputs that break the formulas and looks for
// traces of non-finite numbers in the shown texts.
constexpr double kPi = 3.141592653589793;

WormInputs Worked(int driveType = 0) {
    WormInputs in;
    in.driveType = driveType;
    in.m = L"4";
    in.d1 = L"40";
    in.z1 = 2;
    in.z2 = 40;
    in.x2 = 0;
    in.haStar = 1;
    in.cStar = 0.2;
    in.b = 30;
    in.decimals = 4;
    return in;
}

// By hand: q = 40 / 4 = 10, d2 = 4 * 40 = 160, a = (40 + 160) / 2 = 100 and gamma = atan(2 / 10) =
// 11.3099 degrees. ZA fixes alpha at 20 and derives alphaN from it; ZN fixes alphaN at 20 and
// derives alpha, so the two drives check the conversion in both directions.
TEST(WormCalculation, WorkedZaDriveAndItsZnTwin) {
    const WormResults r = CalculateWorm(Worked());
    EXPECT_DOUBLE_EQ(r.q, 10);
    EXPECT_DOUBLE_EQ(r.d2, 160);
    EXPECT_DOUBLE_EQ(r.a, 100);
    EXPECT_DOUBLE_EQ(r.i, 20);
    // Angles without a round value are compared as four-decimal text; gamma is held in radians and
    // has to be converted first.
    EXPECT_EQ(WormNumber(r.gamma * 180 / kPi, 4), CString(L"11.3099"));
    EXPECT_DOUBLE_EQ(r.alpha, 20);
    EXPECT_EQ(WormNumber(r.alphaN, 4), CString(L"19.6416"));
    EXPECT_DOUBLE_EQ(r.da1, 48);
    EXPECT_DOUBLE_EQ(r.da2, 168);
    EXPECT_DOUBLE_EQ(r.hf1, 4.8);
    EXPECT_DOUBLE_EQ(r.df1, 30.4);
    EXPECT_DOUBLE_EQ(r.b1, 53.6);
    EXPECT_EQ(r.b1Formula, CString(L"m*(11.0+0.06*z2)"));
    EXPECT_DOUBLE_EQ(r.da2max, 174);
    EXPECT_EQ(r.da2maxFormula, CString(L"1.5*m+da2"));
    EXPECT_DOUBLE_EQ(r.rg2, 16);
    EXPECT_DOUBLE_EQ(r.rf2, 24.8);
    EXPECT_DOUBLE_EQ(r.pz1, 8 * kPi);
    EXPECT_DOUBLE_EQ(r.sn, std::cos(r.gamma) * 2 * kPi);

    const WormResults zn = CalculateWorm(Worked(1));
    EXPECT_DOUBLE_EQ(zn.alphaN, 20);
    EXPECT_EQ(WormNumber(zn.alpha, 4), CString(L"20.3638"));
}

// With m = 4 and z2 = 40 the first row expects 4 * (10.5 + 2) = 50. The row with shift 0.3 expects
// 4 * (11 + 0.1 * 40) = 60, where the zero-shift text m*(11.0+0.06*z2) would give 53.6. The
// allowance over da2 goes by the starts: 2 m for one, 1.5 m for two or three, m for four and five.
TEST(WormCalculation, ThreadLengthAndLargestWheelDiameterBands) {
    const struct {
        int z1;
        double x2;
        double b1;
        const wchar_t* b1Text;
        double da2max;
        const wchar_t* da2maxText;
    } cases[] = {
        {2, -1, 50, L"m*(10.5+z1)", 160 + 1.5 * 4, L"1.5*m+da2"},
        {1, -0.75, 46, L"m*(10.5+z1)", 162 + 8, L"2*m+da2"},  // 11.5 m against 10.4 m
        {2, -0.5, 41.6, L"m*(8.0+0.06*z2)", 164 + 6, L"1.5*m+da2"},
        {4, -0.5, 52.4, L"m*(9.5+0.09*z2)", 164 + 4, L"m+da2"},
        {4, 0, 64.4, L"m*(12.5+0.09*z2)", 168 + 4, L"m+da2"},
        {2, 0.3, 60, L"m*(11.0+0.1*z2)", 170.4 + 6, L"1.5*m+da2"},
        {3, 0.5, 66, L"m*(12.5+0.1*z2)", 172 + 6, L"1.5*m+da2"},
        {2, 1, 64, L"m*(12.0+0.1*z2)", 176 + 6, L"1.5*m+da2"},
        {5, 1, 68, L"m*(13.0+0.1*z2)", 176 + 4, L"m+da2"},
    };
    for (const auto& c : cases) {
        WormInputs in = Worked();
        in.z1 = c.z1;
        in.x2 = c.x2;
        const WormResults r = CalculateWorm(in);
        // The tolerance absorbs the last-bit differences between sums of decimal fractions such as
        // 0.06 * 40 and the literals in the table.
        EXPECT_NEAR(r.b1, c.b1, 1e-9) << c.z1 << " " << c.x2;
        EXPECT_EQ(r.b1Formula, CString(c.b1Text)) << c.z1 << " " << c.x2;
        EXPECT_NEAR(r.da2max, c.da2max, 1e-9) << c.z1 << " " << c.x2;
        EXPECT_EQ(r.da2maxFormula, CString(c.da2maxText)) << c.z1 << " " << c.x2;
    }
    // Equal values in the band where the larger is taken give the second text.
    WormInputs equal = Worked();
    equal.x2 = -0.75;
    equal.z2 = 75;  // 8 + 0.06 * 75 = 12.5 = 10.5 + 2
    // Both formulas give 4 * 12.5 = 50 here, so the text alone shows which one was taken.
    EXPECT_EQ(CalculateWorm(equal).b1Formula, CString(L"m*(8.0+0.06*z2)"));
}

TEST(WormCalculation, NumbersWithTheShownDecimals) {
    EXPECT_EQ(WormNumber(11.30993, 2), CString(L"11.31"));
    // Removing trailing zeros must stop at the decimal point, or 100 would turn into 1.
    EXPECT_EQ(WormNumber(100, 2), CString(L"100"));
    EXPECT_EQ(WormNumber(2.5, 2), CString(L"2.5"));
    // A tie goes up; rounding half to even would give 2.
    EXPECT_EQ(WormNumber(2.5, 0), CString(L"3"));
    EXPECT_EQ(WormNumber(std::nan(""), 2), CString());
    EXPECT_EQ(WormNumber(INFINITY, 2), CString());
}

TEST(WormCalculation, ResultRowsAndReport) {
    const WormInputs in = Worked();
    const WormResults r = CalculateWorm(in);
    const std::vector<ResultRow> rows = WormResultRows(in, r);
    // An assertion rather than an expectation, since the indexing up to rows[34] below needs all
    // the rows to be there.
    ASSERT_EQ(rows.size(), 35u);
    EXPECT_EQ(rows[0].name, CString(L"模数"));
    EXPECT_EQ(rows[0].unit, CString(L"\u2014"));
    EXPECT_EQ(rows[12].symbol, CString(L"γ"));
    EXPECT_EQ(rows[12].value, CString(L"11.3099"));
    EXPECT_EQ(rows[13].symbol, CString(L"γ\u2032"));
    EXPECT_EQ(rows[20].symbol, CString(L"d1\u2032"));
    EXPECT_EQ(rows[30].value, CString(L"53.6"));
    EXPECT_EQ(rows[34].symbol, CString(L"pz1"));
    EXPECT_EQ(rows[34].value, CString(L"25.1327"));

    const std::wstring report = BuildWormReport(in, r).GetString();
    size_t lines = 0;
    // Stepping by 2 passes over the whole "\r\n" just found, so each line end counts once.
    for (size_t at = report.find(L"\r\n"); at != std::wstring::npos; at = report.find(L"\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 41u) << "40 lines, the first opening with a line end of its own";
    EXPECT_NE(report.find(L"         传动类别:阿基米德圆柱蜗杆(ZA型)\r\n"), std::wstring::npos);
    EXPECT_NE(report.find(L"         传动比 I=z2/z1=20 \r\n"), std::wstring::npos);
    EXPECT_NE(report.find(L"         蜗杆螺纹部分长度b1=m*(11.0+0.06*z2)=53.6 mm\r\n"), std::wstring::npos);
    EXPECT_NE(report.find(L"         蜗轮最大外圆直径da2max=1.5*m+da2=174 mm\r\n"), std::wstring::npos);
    EXPECT_NE(report.find(L"         齿顶高系数        ha'=1\r\n"), std::wstring::npos);
    EXPECT_EQ(GetWormTypeName(3), CString(L"锥面包络圆柱蜗杆(ZK)"));
    // The empty name after the last type is what ends the loop that fills the type list in
    // CDlgWorm::OnInitDialog.
    EXPECT_EQ(GetWormTypeName(4), CString());
}

TEST(WormCalculation, MeaninglessInputsShowEmptyRatherThanNumbersThatAreNot) {
    WormInputs zeroModule = Worked();
    zeroModule.m = L"x";
    WormInputs zeroStarts = Worked();
    zeroStarts.z1 = 0;
    WormInputs zeroPitchQuotient = Worked();
    zeroPitchQuotient.x2 = -5;  // q + 2 x2 = 0
    WormInputs negative = Worked();
    negative.m = L"-4";
    // With module and diameter both negative q is still 10, and the negative teeth bring d2 back
    // to 160, so this case mixes ordinary values with negative ones.
    negative.d1 = L"-40";
    negative.z2 = -40;
    for (const WormInputs& in : {zeroModule, zeroStarts, zeroPitchQuotient, negative}) {
        const WormResults r = CalculateWorm(in);
        for (const ResultRow& row : WormResultRows(in, r)) {
            const std::wstring value = row.value.GetString();
            // Formatted non-finite doubles contain "nan" or "inf", so a search for these pieces
            // finds them inside longer texts too.
            EXPECT_EQ(value.find(L"nan"), std::wstring::npos) << row.symbol.GetString();
            EXPECT_EQ(value.find(L"inf"), std::wstring::npos) << row.symbol.GetString();
        }
        const std::wstring report = BuildWormReport(in, r).GetString();
        EXPECT_EQ(report.find(L"nan"), std::wstring::npos);
        EXPECT_EQ(report.find(L"inf"), std::wstring::npos);
    }
    const WormResults r = CalculateWorm(zeroStarts);
    // Row 9 holds the ratio z2 / z1; 40 / 0 is infinite and has to appear as an empty cell.
    EXPECT_TRUE(WormResultRows(zeroStarts, r)[9].value.IsEmpty()) << "the ratio of no starts";
}

}  // namespace
