// The worm drive's geometry, result rows and report.
#include "cogsheet/tables/worm_calculation.h"

#include <cmath>
#include <cwchar>

#include "cogsheet/frame/number_helpers.h"

namespace {

// Computes a worm drive from its inputs in one pass and presents the results twice, as table rows
// and as a text report. CalculateWorm parses the typed module and diameter, fills WormResults from
// top to bottom, and takes the thread length with its formula text from ThreadLength.
// WormResultRows and BuildWormReport calculate nothing new: they convert gamma and gammaPitch from
// radians to degrees and format the numbers. Bad input raises no error; values that are not finite
// become empty texts at formatting.
constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180;

// Reads the number at the start of the text and ignores the rest: "4 mm" gives 4, while an empty
// text or "abc" gives 0.
double LeadingValue(const CString& text) {
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    const double value = std::wcstod(begin, &end);
    return end == begin ? 0 : value;
}

// b1 by the band of x2 and the column of z1, with its formula text.
void ThreadLength(int z1, int z2, double x2, double m, double& b1, CString& formula) {
    // The formulas come in two columns, one for one or two starts and one for three or more.
    const bool many = z1 >= 3;
    struct Choice {
        double value;
        const wchar_t* text;
    };
    // Both candidates are computed up front because the band between -1 and -0.5 needs the larger
    // of them.
    const Choice starts = {(10.5 + z1) * m, L"m*(10.5+z1)"};
    const Choice half = many ? Choice{(9.5 + 0.09 * z2) * m, L"m*(9.5+0.09*z2)"}
                             : Choice{(8 + 0.06 * z2) * m, L"m*(8.0+0.06*z2)"};
    Choice chosen;
    // With z1 = 2, z2 = 40 and m = 4, an x2 of -0.7 compares 50 with 41.6 and takes 50 together
    // with its text, while an x2 of 0.3 gives (11 + 4) * 4 = 60. The exact test for -0.5 works
    // because that value has an exact binary form.
    if (x2 <= -1)
        chosen = starts;
    else if (x2 < -0.5)
        chosen = starts.value > half.value ? starts : half;
    else if (x2 == -0.5)
        chosen = half;
    else if (x2 <= 0)
        chosen = many ? Choice{(12.5 + 0.09 * z2) * m, L"m*(12.5+0.09*z2)"}
                      : Choice{(11 + 0.06 * z2) * m, L"m*(11.0+0.06*z2)"};
    else if (x2 <= 0.5)
        chosen = many ? Choice{(12.5 + 0.1 * z2) * m, L"m*(12.5+0.1*z2)"} : Choice{(11 + 0.1 * z2) * m, L"m*(11.0+0.1*z2)"};
    else
        chosen = many ? Choice{(13 + 0.1 * z2) * m, L"m*(13.0+0.1*z2)"} : Choice{(12 + 0.1 * z2) * m, L"m*(12.0+0.1*z2)"};
    b1 = chosen.value;
    formula = chosen.text;
}

// "%g" of an input or ratio; empty when it is not finite.
CString G(double value) {
    if (!std::isfinite(value)) return CString();
    CString text;
    text.Format(L"%g", value);
    return text;
}

}  // namespace

// The position is the driveType of the inputs; anything outside 0 to 3 gives an empty name.
CString GetWormTypeName(int position) {
    static const wchar_t* const kNames[] = {L"阿基米德圆柱蜗杆(ZA型)", L"法向直廓圆柱蜗杆(ZN型)", L"渐开线圆柱蜗杆(ZI型)",
                                            L"锥面包络圆柱蜗杆(ZK)"};
    return position >= 0 && position < 4 ? CString(kNames[position]) : CString();
}

// Later lines use results of earlier ones, so their order matters. Mind the units: gamma and
// gammaPitch are stored in radians, alpha and alphaN in degrees.
WormResults CalculateWorm(const WormInputs& in) {
    WormResults r;
    const double m = LeadingValue(in.m), d1 = LeadingValue(in.d1);
    // Held as double so that the ratio keeps its fraction: 41 / 2 gives 20.5.
    const double z1 = in.z1, z2 = in.z2, x2 = in.x2;
    r.m = m;
    r.d1 = d1;
    // A module of 0 makes this infinite or not a number. The calculation carries on, and
    // WormNumber later shows such values as empty.
    r.q = d1 / m;
    r.d2 = z2 * m;
    r.i = z2 / z1;
    // With m = 4, d1 = 40, z2 = 41 and x2 = -0.5, d2 is 164 and the result is (-4 + 204) / 2 =
    // 100.
    r.a = (2 * x2 * m + (r.d2 + d1)) / 2;
    r.gamma = std::atan(z1 / r.q);
    r.gammaPitch = std::atan(z1 / (2 * x2 + r.q));
    const double tan20 = std::tan(20 * kDegree);
    // Type 0 has 20 degrees in the axial section and derives the normal angle; the other types do
    // the reverse. For z1 = 2 and q = 10, gamma is about 11.31 degrees, which gives a normal angle
    // of about 19.64 for type 0 and an axial angle of about 20.36 otherwise.
    if (in.driveType == 0) {
        r.alpha = 20;
        r.alphaN = std::atan(tan20 * std::cos(r.gamma)) / kDegree;
    } else {
        r.alphaN = 20;
        r.alpha = std::atan(tan20 / std::cos(r.gamma)) / kDegree;
    }
    // The shift x2 moves height between the wheel's addendum and dedendum without changing their
    // sum. With m = 4, haStar 1, cStar 0.2 and x2 = -0.5, the wheel has 2 + 6.8 and the worm 4 +
    // 4.8, both 8.8.
    r.ha1 = in.haStar * m;
    r.ha2 = (x2 + in.haStar) * m;
    r.hf1 = (in.cStar + in.haStar) * m;
    r.hf2 = (in.haStar - x2 + in.cStar) * m;
    r.d1Pitch = (2 * x2 + r.q) * m;
    r.da1 = (r.q + 2) * m;
    r.d2Pitch = r.d2;
    r.da2 = (z2 + 2 + 2 * x2) * m;
    r.sx = m * 0.5 * kPi;
    // Needs hf2 from above: 164 - 2 * 6.8 = 150.4 in the same example.
    r.df2 = r.d2 - 2 * r.hf2;
    r.df1 = d1 - 2 * r.hf1;
    r.px = m * kPi;
    r.sn = std::cos(r.gamma) * r.sx;
    r.hn1 = m;
    ThreadLength(in.z1, in.z2, x2, m, r.b1, r.b1Formula);
    // The allowance on da2 shrinks with the number of starts, and the text is set in the same
    // branch so that the report shows the formula really used. For z1 = 2, m = 4 and da2 = 168 the
    // limit is 174.
    if (in.z1 == 1) {
        r.da2max = r.da2 + 2 * m;
        r.da2maxFormula = L"2*m+da2";
    } else if (in.z1 == 2 || in.z1 == 3) {
        r.da2max = r.da2 + 1.5 * m;
        r.da2maxFormula = L"1.5*m+da2";
    } else {
        r.da2max = r.da2 + m;
        r.da2maxFormula = L"m+da2";
    }
    // Continuing the example, 100 - 0.5 * 168 = 16.
    r.rg2 = r.a - 0.5 * r.da2;
    r.rf2 = 0.5 * r.da1 + 0.2 * m;
    r.pz1 = z1 * kPi * m;
    return r;
}

CString WormNumber(double value, int decimals) {
    // Infinity and not-a-number become an empty text here, so rows and report can pass results on
    // unchecked.
    if (!std::isfinite(value)) return CString();
    return FormatNumber(value, -decimals);
}

// The order of the table is the order of the rows shown. The tooth counts are cast to double for
// the shared value column, so they pass through WormNumber with the chosen decimals like the rest.
std::vector<ResultRow> WormResultRows(const WormInputs& in, const WormResults& r) {
    // A dash stands in the unit column of quantities without a dimension.
    const wchar_t* const none = L"\u2014";
    const struct {
        const wchar_t* name;
        const wchar_t* code;
        double value;
        const wchar_t* unit;
    } rows[] = {
        {L"模数", L"m", r.m, none},
        {L"蜗杆分度圆直径", L"d1", r.d1, L"mm"},
        {L"蜗杆头数", L"Z1", static_cast<double>(in.z1), none},
        {L"蜗轮齿数", L"Z2", static_cast<double>(in.z2), none},
        {L"蜗轮变位系数", L"x2", in.x2, none},
        {L"齿顶高系数", L"ha*", in.haStar, none},
        {L"顶隙系数", L"c*", in.cStar, none},
        {L"蜗轮齿宽", L"b", in.b, L"mm"},
        {L"蜗杆轴向齿形角", L"α", r.alpha, L"°"},
        {L"传动比", L"i", r.i, none},
        {L"蜗杆直径系数", L"q", r.q, none},
        {L"中心距", L"a", r.a, L"mm"},
        {L"蜗杆分度圆柱导程角", L"γ", r.gamma / kDegree, L"°"},
        {L"蜗杆节圆柱导程角", L"γ\u2032", r.gammaPitch / kDegree, L"°"},
        {L"蜗杆、轮法向齿形角", L"αn", r.alphaN, L"°"},
        {L"蜗杆齿顶高", L"ha1", r.ha1, L"mm"},
        {L"蜗轮齿顶高", L"ha2", r.ha2, L"mm"},
        {L"蜗杆齿根高", L"hf1", r.hf1, L"mm"},
        {L"蜗轮齿根高", L"hf2", r.hf2, L"mm"},
        {L"蜗轮分度圆直径", L"d2", r.d2, L"mm"},
        {L"蜗杆节圆直径", L"d1\u2032", r.d1Pitch, L"mm"},
        {L"蜗轮节圆直径", L"d2\u2032", r.d2Pitch, L"mm"},
        {L"蜗杆齿顶圆直径", L"da1", r.da1, L"mm"},
        {L"蜗轮喉圆直径", L"da2", r.da2, L"mm"},
        {L"蜗杆齿根圆直径", L"df1", r.df1, L"mm"},
        {L"蜗轮齿根圆直径", L"df2", r.df2, L"mm"},
        {L"蜗杆轴向齿距", L"px", r.px, L"mm"},
        {L"蜗杆轴向齿厚", L"sx", r.sx, L"mm"},
        {L"蜗杆法向齿厚", L"sn", r.sn, L"mm"},
        {L"蜗杆分度圆法向弦齿高", L"hn1", r.hn1, L"mm"},
        {L"蜗杆螺纹部分长度", L"b1", r.b1, L"mm"},
        {L"蜗轮最大外圆直径", L"da2max", r.da2max, L"mm"},
        {L"蜗轮咽喉母圆半径", L"rg2", r.rg2, L"mm"},
        {L"蜗轮齿根圆弧半径", L"rf2", r.rf2, L"mm"},
        {L"蜗杆螺旋线导程", L"pz1", r.pz1, L"mm"},
    };
    std::vector<ResultRow> list;
    for (const auto& row : rows) {
        ResultRow result;
        result.name = row.name;
        result.symbol = row.code;
        result.value = WormNumber(row.value, in.decimals);
        result.unit = row.unit;
        list.push_back(result);
    }
    return list;
}

CString BuildWormReport(const WormInputs& in, const WormResults& r) {
    const int n = in.decimals;
    // Results follow the chosen number of decimals, while the inputs and the transmission ratio
    // use G and do not depend on that setting.
    const auto N = [n](double value) { return WormNumber(value, n); };
    CString report;
    // The format must contain exactly one %s, since one text is passed; lines with an integer or
    // with two texts are formatted separately.
    const auto add = [&report](const wchar_t* format, const CString& value) {
        CString line;
        line.Format(format, value.GetString());
        report += line;
    };
    report += L"\r\n         普通圆柱蜗杆蜗轮(GB/T 10085-1988)-腹板式计算报告\r\n";
    report += L" 基本参数:\r\n";
    add(L"         传动类别:%s\r\n", GetWormTypeName(in.driveType));
    // Prints the module as it was typed, whereas the calculation used its leading number: "4 mm"
    // appears in full but counts as 4.
    add(L"         模数              m=%s\r\n", in.m);
    add(L"         蜗杆分度圆直径    d1=%s\r\n", in.d1);
    CString line;
    line.Format(L"         蜗杆头数          z1=%d\r\n", in.z1);
    report += line;
    line.Format(L"         蜗轮齿数          z2=%d\r\n", in.z2);
    report += line;
    add(L"         蜗轮变位系数      x2=%s\r\n", G(in.x2));
    add(L"         齿顶高系数        ha'=%s\r\n", G(in.haStar));
    add(L"         顶隙系数          c=%s\r\n", G(in.cStar));
    add(L"         蜗轮齿宽          B=%s\r\n", G(in.b));
    report += L" 计算结果\r\n";
    add(L"         传动比 I=z2/z1=%s \r\n", G(r.i));
    add(L"         蜗杆直径系数(蜗杆特性系数)q=d1/m=%s \r\n", N(r.q));
    add(L"         蜗轮分度圆直径d2=m*z2=%s mm\r\n", N(r.d2));
    add(L"         中心距a=(d1+d2+2*x2*m)/2=%s mm\r\n", N(r.a));
    // Gamma and gammaPitch need the conversion to degrees; alphaN and alpha below are in degrees
    // already.
    add(L"         蜗杆分度圆柱导程角γ=atan(z1/q)=%s °\r\n", N(r.gamma / kDegree));
    add(L"         蜗杆节圆柱导程角γ\u2032=atan(z1/(q+2*x2))=%s °\r\n", N(r.gammaPitch / kDegree));
    add(L"         蜗杆(轮)法向齿形角αn=%s °\r\n", N(r.alphaN));
    add(L"         蜗杆轴向齿形角α=atan( tan(αn)/cos(γ))=%s °\r\n", N(r.alpha));
    add(L"         蜗杆齿顶高ha1=ha'*m=%s mm\r\n", N(r.ha1));
    add(L"         蜗轮齿顶高ha2=m*(ha'+x2)=%s mm\r\n", N(r.ha2));
    add(L"         蜗杆齿根高hf1=m*(ha'+c')=%s mm\r\n", N(r.hf1));
    add(L"         蜗轮齿根高hf2=m*(ha'-x2+c')=%s mm\r\n", N(r.hf2));
    add(L"         蜗杆节圆直径d1\u2032=m*(q+2*x2)=%s mm\r\n", N(r.d1Pitch));
    add(L"         蜗轮节圆直径d2\u2032=d2=%s mm\r\n", N(r.d2Pitch));
    add(L"         蜗杆齿顶圆直径da1=m*(q+2)=%s mm\r\n", N(r.da1));
    add(L"         蜗轮喉圆直径da2=m*(z2+2+2*x2)=%s mm\r\n", N(r.da2));
    add(L"         蜗杆齿根圆直径df1=d1-2*hf1=%s mm\r\n", N(r.df1));
    add(L"         蜗轮齿根圆直径df2=d2-2*hf2=%s mm\r\n", N(r.df2));
    add(L"         蜗杆轴向齿距px=π*m=%s mm\r\n", N(r.px));
    add(L"         蜗杆轴向齿厚sx=0.5*π*m=%s mm\r\n", N(r.sx));
    add(L"         蜗杆法向齿厚sn=sx*cosγ=%s mm\r\n", N(r.sn));
    add(L"         蜗杆分度圆法向弦齿高hn1=m=%s mm\r\n", N(r.hn1));
    // Puts the formula chosen by ThreadLength ahead of its value, for example m*(8.0+0.06*z2) and
    // 41.84 for z1 = 2, z2 = 41, m = 4 and x2 = -0.5.
    line.Format(L"         蜗杆螺纹部分长度b1=%s=%s mm\r\n", r.b1Formula.GetString(), N(r.b1).GetString());
    report += line;
    line.Format(L"         蜗轮最大外圆直径da2max=%s=%s mm\r\n", r.da2maxFormula.GetString(), N(r.da2max).GetString());
    report += line;
    add(L"         蜗轮咽喉母圆半径rg2=a-0.5*da2=%s mm\r\n", N(r.rg2));
    add(L"         蜗轮齿根圆弧半径rf2=0.5*da1+0.2*m=%s mm\r\n", N(r.rf2));
    add(L"         蜗杆螺旋线导程pz1=π*z1*m=%s mm\r\n", N(r.pz1));
    report += L" 注:普通圆柱蜗杆传动精度:GB/T 10089-1988 计算过程参考<<机械设计手册>>第四版 化学工业出版社\r\n";
    return report;
}
