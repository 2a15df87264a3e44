// Geometry, tolerance and measuring rows of the involute gear table's result list.
#include "cogsheet/involute/result_rows.h"

#include <cmath>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/parameter_rows.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Fills the unit column of quantities without a dimension; rows such as headings leave that column
// empty instead.
const wchar_t* const kNoUnit = L"—";
// Goes into the remark column and tells the two gears' rows apart, since they mostly share name
// and symbol.
const wchar_t* const kPinion = L"小齿轮";
const wchar_t* const kGear = L"大齿轮";

// The result list's row makers of CDlgJkxcl: a number, a text read as a number, a text as it stands.
class Rows {
public:
    explicit Rows(int decimals) : m_decimals(decimals) {}
    void AddResultRow(const wchar_t* name, double value, const wchar_t* unit, const wchar_t* symbol,
                const wchar_t* remark = L"") {
        // The fields of ResultRow come in the order name, symbol, value, unit, remark, which
        // differs from the parameter order. They are all texts, so a swap would still compile.
        m_rows.push_back({name, symbol, ResultNumber(value, m_decimals), unit, remark});
    }
    // A value text read as a number first (an empty text reads 0).
    void AddResultRowText(const wchar_t* name, const CString& value, const wchar_t* unit, const wchar_t* symbol,
                    const wchar_t* remark) {
        AddResultRow(name, CStringToDouble(value), unit, symbol, remark);
    }
    // A computed value's text: empty (no number could be computed) stays empty.
    void computedText(const wchar_t* name, const CString& value, const wchar_t* unit, const wchar_t* symbol,
                      const wchar_t* remark) {
        // Without this check an empty text would be read as 0 and appear as if 0 had been
        // computed.
        if (value.IsEmpty())
            AddResultTextRow(name, L"", unit, symbol, remark);
        else
            AddResultRowText(name, value, unit, symbol, remark);
    }
    void angle(const wchar_t* name, double radians, const wchar_t* symbol, const wchar_t* remark = L"") {
        // Takes radians, as the calculation keeps its angles; ResultAngle converts them to degrees
        // and returns an empty text for a value that is not finite.
        m_rows.push_back({name, symbol, ResultAngle(radians, m_decimals), L"°", remark});
    }
    void AddResultTextRow(const wchar_t* name, const CString& value, const wchar_t* unit, const wchar_t* symbol,
              const wchar_t* remark = L"") {
        m_rows.push_back({name, symbol, value, unit, remark});
    }
    // A tolerance in micrometres shown in millimetres: the quotient as "%g", then as a number;
    // blank for a tolerance that could not be looked up.
    void tolerance(const wchar_t* name, double micrometres, const wchar_t* unit, const wchar_t* symbol,
                   const wchar_t* remark) {
        if (!std::isfinite(micrometres)) return AddResultTextRow(name, L"", unit, symbol, remark);
        CString quotient;
        // Micrometres become millimetres here, so 12 turns into "0.012". The table's decimals are
        // applied afterwards: with 2 decimals a tolerance of 4 μm rounds to zero.
        quotient.Format(L"%g", micrometres / 1000);
        AddResultRowText(name, quotient, unit, symbol, remark);
    }
    // For tolerances kept as look-up texts; the 2008 rows use this overload for the list items and
    // the one above for the computed deviations.
    void tolerance(const wchar_t* name, const CString& micrometres, const wchar_t* unit, const wchar_t* symbol,
                   const wchar_t* remark) {
        tolerance(name, ToleranceNumber(micrometres), unit, symbol, remark);
    }
    // The same with "±" before the rounded quotient.
    void plusMinus(const wchar_t* name, double micrometres, const wchar_t* symbol, const wchar_t* remark) {
        CString value;
        // The sign makes the value a text that cannot be read back as a number, so it is rounded
        // here and added as a text row. For a value that is not finite the text stays empty,
        // without a lone "±".
        if (std::isfinite(micrometres)) value.Format(L"±%s", FormatNumber(micrometres / 1000, -m_decimals).GetString());
        AddResultTextRow(name, value, L"mm", symbol, remark);
    }
    void plusMinus(const wchar_t* name, const CString& micrometres, const wchar_t* symbol, const wchar_t* remark) {
        plusMinus(name, ToleranceNumber(micrometres), symbol, remark);
    }
    // A row with only a name, used as the heading of the rows that follow.
    void header(const wchar_t* name) { m_rows.push_back({name, L"", L"", L"", L""}); }
    // Moves the rows out, so it is called once, as the last step of each Fill function.
    std::vector<ResultRow> take() { return std::move(m_rows); }

private:
    int m_decimals;
    std::vector<ResultRow> m_rows;
};

// The rows of one gear from its reference diameter to its base diameter.
void DiameterRows(Rows& rows, bool pinion) {
    // All values come from the module's last calculation and none from the caller's inputs, so the
    // calculation has to run before the list is filled.
    const wchar_t* remark = pinion ? kPinion : kGear;
    rows.AddResultRow(L"分度圆直径", pinion ? g_dD1 : g_dD2, L"mm", L"d", remark);
    rows.AddResultRow(L"齿顶高", pinion ? g_dHa1 : g_dHa2, L"mm", L"ha", remark);
    rows.AddResultRow(L"齿根高", pinion ? g_dHf1 : g_dHf2, L"mm", L"hf", remark);
    rows.AddResultRow(L"齿高", pinion ? g_dH1 : g_dH2, L"mm", L"h", remark);
    rows.AddResultRow(L"齿顶圆直径", pinion ? g_dDa1 : g_dDa2, L"mm", L"da", remark);
    rows.AddResultRow(L"齿根圆直径", pinion ? g_dDf1 : g_dDf2, L"mm", L"df", remark);
    rows.AddResultRow(L"基圆直径", pinion ? g_dDb1 : g_dDb2, L"mm", L"db", remark);
}

// These belong to the pair and not to one gear, so they carry no remark.
void ContactRatioRows(Rows& rows) {
    rows.AddResultRow(L"端面重合度", g_dEpsAlpha, kNoUnit, L"εα");
    rows.AddResultRow(L"纵向重合度", g_dEpsBeta, kNoUnit, L"εβ");
    rows.AddResultRow(L"总重合度", g_dEpsGamma, kNoUnit, L"εγ");
}

}  // namespace

CString ResultNumber(double value, int decimals) {
    // Infinity and NaN, as left by a calculation that had no solution, become an empty cell.
    return std::isfinite(value) ? FormatNumber(value, -decimals) : CString();
}

CString ResultAngle(double radians, int decimals) {
    // Checked after the conversion, so a result that overflows in the multiplication is left blank
    // too. An angle of 0.349066 with 2 decimals reads 20°.
    const double degrees = radians * 180 / kPi;
    if (!std::isfinite(degrees)) return CString();
    CString text;
    text.Format(L"%s°", FormatNumber(degrees, -decimals));
    return text;
}

// Builds the geometry part of the list in display order: values of the pair, the pinion's block,
// the gear's block, then the contact ratios. Coefficients, shifts and tooth counts come from d,
// the remaining numbers from the last calculation.
std::vector<ResultRow> FillGeometryRows(const GeometryRowInputs& d) {
    // Filling the list also changes module state: the pressure angle given by the caller replaces
    // the stored one, and the angle rows below read it from there.
    g_dAlphaN = d.alphaN;
    Rows rows(d.decimals);
    // The helix angle is compared in degrees with a limit so small that in practice only 0 counts
    // as spur. The branches differ in symbols, such as m against mn, in row order and in the extra
    // rows of a helical pair.
    if (g_dBeta * 180 / kPi < 1e-14) {
        rows.AddResultRow(L"模数", g_dMn, kNoUnit, L"m");
        rows.AddResultRow(L"齿顶高系数", d.haCoef, kNoUnit, L"ha*");
        rows.angle(L"压力角", g_dAlphaN, L"α");
        rows.AddResultRow(L"变位系数", d.x1, kNoUnit, L"x");
        rows.AddResultRow(L"总变位系数", d.xSum, kNoUnit, L"xΣ");
        rows.AddResultRow(L"顶隙系数", d.cCoef, kNoUnit, L"c*");
        rows.AddResultRow(L"齿数比", g_dU, kNoUnit, L"u");
        rows.AddResultRow(L"中心距", g_dA, L"mm", L"a");
        rows.header(L"小齿轮参数");
        rows.AddResultRow(L"齿数", d.z1, kNoUnit, L"Z", kPinion);
        DiameterRows(rows, true);
        rows.angle(L"齿顶圆压力角", g_dAlphaAt1, L"αa", kPinion);
        rows.header(L"大齿轮参数");
        rows.AddResultRow(L"配对轮齿数", d.z2, kNoUnit, L"Z", kGear);
        DiameterRows(rows, false);
        rows.angle(L"齿顶圆压力角", g_dAlphaAt2, L"αa", kGear);
    } else {
        rows.AddResultRow(L"模数", g_dMn, kNoUnit, L"mn");
        rows.AddResultRow(L"变位系数", d.x1, kNoUnit, L"Xn");
        rows.AddResultRow(L"总变位系数", d.xSum, kNoUnit, L"xnΣ");
        rows.angle(L"压力角", g_dAlphaN, L"αn");
        CString helix;
        // The angle is shown from the separate degree, minute and second texts in d, not converted
        // back from g_dBeta, so no rounding enters it.
        helix.Format(L"%s°%s′%s″", d.helixDegrees, d.helixMinutes, d.helixSeconds);
        rows.AddResultTextRow(L"螺旋角", helix, kNoUnit, L"β");
        rows.AddResultTextRow(L"螺旋方向", L"左旋", L"", L"");
        rows.AddResultTextRow(L"螺旋方向", L"右旋", L"", L"");
        rows.AddResultRow(L"齿顶高系数", d.haCoef, kNoUnit, L"han*");
        rows.AddResultRow(L"顶隙系数", d.cCoef, kNoUnit, L"cn*");
        rows.AddResultRow(L"齿数比", g_dU, kNoUnit, L"u");
        rows.AddResultRow(L"中心距", g_dA, L"mm", L"a");
        rows.header(L"小齿轮参数");
        rows.AddResultRow(L"齿数", d.z1, kNoUnit, L"Z1", kPinion);
        DiameterRows(rows, true);
        rows.angle(L"齿顶圆压力角", g_dAlphaAt1, L"αat", kPinion);
        // A single transverse pressure angle is held for the pair, so this row appears in the
        // pinion's block only.
        rows.angle(L"端面分度圆压力角", g_dAlphaT, L"αt", kPinion);
        rows.AddResultRow(L"当量齿数", g_dZv1, kNoUnit, L"Zv1", kPinion);
        rows.header(L"大齿轮参数");
        rows.AddResultRow(L"配对轮齿数", d.z2, kNoUnit, L"Z2", kGear);
        DiameterRows(rows, false);
        rows.angle(L"齿顶圆压力角", g_dAlphaAt2, L"αat", kGear);
        rows.AddResultRow(L"当量齿数", g_dZv2, kNoUnit, L"Zv", kGear);
    }
    ContactRatioRows(rows);
    rows.header(L"配偶图号");
    return rows.take();
}

// Needs the 2008 look-up and the thickness and base tangent deviations to be in place already; it
// computes nothing itself and only converts micrometres to millimetres.
std::vector<ResultRow> FillTolerance2008Rows(int decimals) {
    Rows rows(decimals);
    for (int g = 0; g < 2; ++g) {
        const std::vector<CString>& item = g == 0 ? g_arrTol2008Gear1 : g_arrTol2008Gear2;
        // A missing item yields an empty text, so the row is still listed but its value stays
        // blank. The number of rows therefore does not depend on the look-up.
        auto at = [&item](size_t i) { return i < item.size() ? item[i] : CString(); };
        const wchar_t* remark = g == 0 ? kPinion : kGear;
        rows.header(g == 0 ? L"小齿轮精度等级" : L"大齿轮精度等级");
        rows.AddResultTextRow(L"精度等级", L"", kNoUnit, L"GB/T10095.1-2008", remark);
        rows.AddResultTextRow(L"", L"", kNoUnit, L"GB/T10095.2-2008", remark);
        // The indices are the same as in the line table of ToleranceReport2008; a change in the
        // order of the look-up list has to be made in both places.
        rows.plusMinus(L"单个齿距偏差", at(0), L"fpt", remark);
        rows.tolerance(L"齿距累积总偏差", at(1), L"mm", L"Fp", remark);
        rows.tolerance(L"齿廓总偏差", at(2), L"mm", L"Fα", remark);
        rows.tolerance(L"螺旋线总偏差", at(3), L"mm", L"Fβ", remark);
        rows.tolerance(L"f'i/K的比值", at(4), kNoUnit, L"f'i/k", remark);
        rows.tolerance(L"齿廓形状偏差", at(5), L"mm", L"ffα", remark);
        rows.plusMinus(L"齿廓倾斜偏差", at(6), L"fHα", remark);
        rows.tolerance(L"螺旋线形状偏差", at(7), L"mm", L"ffβ", remark);
        // Item 7 again: the helix slope deviation has the same value as the helix form deviation
        // and is only shown with "±".
        rows.plusMinus(L"螺旋线倾斜偏差", at(7), L"fHβ", remark);
        rows.tolerance(L"径向综合总偏差", at(8), L"mm", L"F\"i", remark);
        rows.tolerance(L"一齿径向综合偏差", at(9), L"mm", L"f\"i", remark);
        rows.tolerance(L"径向跳动公差", at(10), L"mm", L"Fr", remark);
        // The centre distance is shared by both gears, so its limit is listed once, in the
        // pinion's block.
        if (g == 0) rows.tolerance(L"中心距极限偏差", g_strTolFa2008, L"mm", L"fa", remark);
        // These are numbers in micrometres from the module values, not look-up texts, so the
        // overload for doubles is chosen.
        rows.tolerance(L"齿厚极限上偏差", g == 0 ? g_dEss1 : g_dEss2, L"mm", L"Ess", remark);
        rows.tolerance(L"齿厚极限下偏差", g == 0 ? g_dEsi1 : g_dEsi2, L"mm", L"Esi", remark);
        rows.tolerance(L"公法线平均长度极限上偏差", g == 0 ? g_dEwms1 : g_dEwms2, L"mm", L"Ewms", remark);
        rows.tolerance(L"公法线平均长度极限下偏差", g == 0 ? g_dEwmi1 : g_dEwmi2, L"mm", L"Ewmi", remark);
    }
    // Placed after the loop because the backlash belongs to the pair; it closes the list under the
    // gear's remark.
    rows.tolerance(L"最小侧隙", g_strJnmin2008, L"mm", L"jnmin", kGear);
    return rows.take();
}

// The helix angle is needed only for the contact pattern; every tolerance is taken ready from the
// stored 1988 results.
std::vector<ResultRow> FillTolerance1988Rows(int decimals, double helixAngle) {
    Rows rows(decimals);
    const Accuracy1988& a = g_accuracy1988;
    const Tolerances1988& t = g_tolerances1988;
    for (int g = 0; g < 2; ++g) {
        const wchar_t* remark = g == 0 ? kPinion : kGear;
        rows.header(g == 0 ? L"小齿轮精度等级" : L"大齿轮精度等级");
        CString grades;
        // Three grades joined by dashes, then the upper and lower letters without a separator:
        // grades 8, 7, 7 with F and J read "8—7—7FJ".
        grades.Format(L"%s—%s—%s%s%s", a.grade[g][0].GetString(), a.grade[g][1].GetString(),
                      a.grade[g][2].GetString(), a.upDev[g].GetString(), a.lowDev[g].GetString());
        // The standard's number stands in the symbol column and is split over this row and the
        // next.
        rows.AddResultTextRow(L"精度等级", grades, kNoUnit, L"GB/T10095", remark);
        rows.AddResultTextRow(L"", L"", kNoUnit, L"-1988", remark);
        rows.plusMinus(L"齿距极限偏差", t.fpt[g], L"fpt", remark);
        rows.tolerance(L"齿距累积公差", t.fp[g], L"mm", L"Fp", remark);
        rows.tolerance(L"齿向公差", t.fbeta[g], L"mm", L"Fβ", remark);
        rows.tolerance(L"螺旋线波度公差", t.ffbeta[g], L"mm", L"ffβ", remark);
        rows.tolerance(L"径向综合公差", t.fi2d[g], L"mm", L"F\"i", remark);
        rows.tolerance(L"一齿径向综合公差", t.fi2[g], L"mm", L"f\"i", remark);
        rows.tolerance(L"径向跳动公差", t.fr[g], L"mm", L"Fr", remark);
        rows.tolerance(L"公法线长度变动公差", t.fw[g], L"mm", g == 0 ? L"Fw" : L"Fw2", remark);
        rows.tolerance(L"齿形公差", t.ff[g], L"mm", L"ff", remark);
        rows.plusMinus(L"基节极限偏差", t.fpb[g], L"fpb", remark);
        if (g == 0) rows.plusMinus(L"中心距极限偏差", t.fa, L"fa", remark);
        rows.tolerance(L"x方向轴线平行度公差", t.fx[g], L"mm", L"fx", remark);
        rows.tolerance(L"y方向轴线平行度公差", t.fy[g], L"mm", L"fy", remark);
        // ToleranceReport1988 works out and stores these four deviations too, so rows filled after
        // a report show the values it printed.
        rows.tolerance(L"齿厚极限上偏差", t.ess[g], L"mm", L"Ess", remark);
        rows.tolerance(L"齿厚极限下偏差", t.esi[g], L"mm", L"Esi", remark);
        rows.tolerance(L"公法线平均长度极限上偏差", t.ewms[g], L"mm", L"Ewms", remark);
        rows.tolerance(L"公法线平均长度极限下偏差", t.ewmi[g], L"mm", L"Ewmi", remark);
        // One value for the pair, listed in the gear's block ahead of its contact pattern.
        if (g == 1) rows.tolerance(L"最小侧隙", g_strJnmin1988, L"mm", L"jnmin", remark);
        // The pattern depends on the second of the three grades, the helix angle and the overlap
        // ratio of the last calculation, so the geometry has to be calculated first.
        const ContactPattern pattern = GetContactPattern(CStringToInt(a.grade[g][1]), helixAngle, g_dEpsBeta);
        CString percent;
        // The percent sign is passed as an argument, because a bare one in the format string would
        // start a conversion.
        percent.Format(L"%d%s", pattern.byHeight, L"%");
        rows.AddResultTextRow(L"接触斑点", percent, kNoUnit, L"按高度", remark);
        percent.Format(L"%d%s", pattern.byLength, L"%");
        rows.AddResultTextRow(L"接触斑点", percent, kNoUnit, L"按长度", remark);
    }
    return rows.take();
}

// Lists the stored measuring results of both gears. They are texts, apart from the pressure angle
// at the pin centre, which is a number in radians.
std::vector<ResultRow> FillMeasuringRows(int decimals) {
    Rows rows(decimals);
    // Compared in radians here, and it selects only the symbols, such as hc" against hcn"; the
    // values come from the same fields either way.
    const bool spur = g_dBeta < 1e-11;
    const MeasuringResults& r = g_measuringResults;
    for (int g = 0; g < 2; ++g) {
        const wchar_t* remark = g == 0 ? kPinion : kGear;
        rows.header(g == 0 ? L"小齿轮测量参数" : L"大齿轮测量参数");
        // Unlike the rows below, the spanned tooth count goes through the plain number reader, so
        // an empty text shows as 0 and not as a blank.
        rows.AddResultRowText(L"跨测齿数", g_strKcs[g], kNoUnit, L"K", remark);
        // computedText keeps a quantity that could not be computed blank, so it cannot be mistaken
        // for a measured 0.
        rows.computedText(L"公法线长度", r.wk[g], L"mm", L"Wk", remark);
        rows.computedText(L"分度圆弦齿高", r.chordH[g], L"mm", spur ? L"h\"" : L"hn\"", remark);
        rows.computedText(L"分度圆弦齿厚", r.chordS[g], L"mm", spur ? L"s\"" : L"sn\"", remark);
        rows.computedText(L"固定弦齿高", r.constChordH[g], L"mm", spur ? L"hc\"" : L"hcn\"", remark);
        rows.computedText(L"固定弦齿厚", r.constChordS[g], L"mm", spur ? L"sc\"" : L"scn\"", remark);
        rows.computedText(L"量柱(球)直径", r.measDp[g], L"mm", spur && g == 0 ? L"dp\"" : L"dp", remark);
        rows.angle(L"量柱(球)中心的渐开线端面压力角", r.alphaM[g], spur ? L"αM" : L"αMt", remark);
        rows.computedText(L"量柱(球)测量距", r.m[g], L"mm", L"M", remark);
    }
    return rows.take();
}
