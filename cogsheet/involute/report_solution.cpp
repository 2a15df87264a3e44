// The solution section of the calculation report.
#include "cogsheet/involute/report_solution.h"

#include <algorithm>
#include <cmath>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/report_values.h"

namespace {

// Writes the worked solution of the gear pair: each item gives a formula, usually the numbers put
// into it, and the result. Most results come from the g_d globals, so the calculation must have
// run with the same inputs; a few intermediate values, such as x2 and the working pressure angle,
// are worked out here for display. SolutionReport sorts the pair by helix and shift, leaves items
// (3) to (6) to HeightsSpur or HeightsHelical, and writes the rest itself. A Section passed along
// collects the text and, if asked, records values in the order of the calls.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = 180 / kPi;

// The section's text, the values shown rounded to the report's decimals, and the record
// of the shown values when the report keeps one.
class Section {
public:
    // Keeps a reference to the inputs, so they must outlive the Section.
    explicit Section(const ReportSolutionInputs& in) : m_in(in) {}
    CString shown(double value) const { return FormatNumber(value, -m_in.decimals); }
    CString shownAngle(double radians) const { return shown(radians * kDegree); }
    // The arguments go on to a printf-style Format, which does not convert them: %d needs an int,
    // %g a double and %s a wchar_t pointer, so a CString has to pass through S first.
    template <typename... Args>
    void add(const wchar_t* format, Args... values) {
        CString line;
        line.Format(format, values...);
        m_text += line;
    }
    // Rounds like the text does but converts no units, so callers multiply angles by kDegree
    // themselves.
    void record(const wchar_t* symbol, double value) const {
        if (m_in.record) RecordReportValue(symbol, shown(value));
    }
    // For involute values, which are small: 0.0209699 rounded to two decimals would leave 0.02,
    // while %g keeps six significant digits.
    void recordReal(const wchar_t* symbol, double value) const {
        if (!m_in.record) return;
        CString text;
        text.Format(L"%g", value);
        RecordReportValue(symbol, text);
    }
    const CString& text() const { return m_text; }

private:
    const ReportSolutionInputs& m_in;
    CString m_text;
};

// The pointer belongs to the string passed in. For a temporary such as s.shown(x) it is valid
// until the end of the statement, long enough for the add call it is written in.
const wchar_t* S(const CString& text) { return text.GetString(); }

// The lines before item (3) of a shifted pair and items (3) to (6).
void HeightsSpur(Section& s, const ReportSolutionInputs& in, bool height, bool angle) {
    // The second gear's shift is not an input but the rest of the sum: xSum = 0 and x1 = 0.3 give
    // x2 = -0.3.
    const double m = in.m, ha = in.haCoef, c = in.cCoef, x1 = in.x1, x2 = in.xSum - in.x1;
    // Without shift the x terms drop out of all four formulas, so this case has its own root lines
    // and returns before the shifted ones at the end.
    if (!height && !angle) {
        s.add(L"    (3)齿顶高ha1\r\n\t\tha1=ha'*m=%g*%g=%smm\r\n", ha, m, S(s.shown(g_dHa1)));
        s.add(L"    (4)齿顶高ha2\r\n\t\tha2=ha'*m=%g*%g=%smm\r\n", ha, m, S(s.shown(g_dHa2)));
        s.add(L"    (5)齿根高hf1\r\n\t\thf1=(ha'+c')*m=(%g+%g)*%g=%smm\r\n", ha, c, m, S(s.shown(g_dHf1)));
        s.add(L"    (6)齿根高hf2\r\n\t\thf2=(ha'+c')*m=(%g+%g)*%g=%smm\r\n", ha, c, m, S(s.shown(g_dHf2)));
        return;
    }
    if (height) {
        s.add(L"     x2=xΣ-x1=%g-%g=%s\r\n", in.xSum, x1, S(s.shown(x2)));
        s.record(L"x2", x2);
        s.add(L"    (3)齿顶高ha1\r\n\t\tha1=(ha'+x1)*m=(%g+%g)*%g=%smm\r\n", ha, x1, m, S(s.shown(g_dHa1)));
        // x2 stands in parentheses because it takes the opposite sign of x1 when the sum is zero.
        s.add(L"    (4)齿顶高ha2\r\n\t\tha2=(ha'+x2)*m=(%g+(%g))*%g=%smm\r\n", ha, x2, m, S(s.shown(g_dHa2)));
    } else {
        // The involute of an angle is its tangent minus the angle in radians. For 20 degrees, xSum
        // = 0.5 and 60 teeth in total, invAlpha is about 0.0149 and the shift adds 2*0.5*0.364/60,
        // about 0.0061, so invWorking is about 0.0210 and the working angle about 22.3 degrees.
        const double tanAlpha = std::tan(in.alpha), invAlpha = tanAlpha - in.alpha;
        const double invWorking = 2 * in.xSum * tanAlpha / (in.z1 + in.z2) + invAlpha;
        // The angle is found again from its involute for the lines below, whereas y comes from the
        // stored g_dYt.
        const double working = InverseInvoluteOfRun(invWorking);
        // The part of the shift sum that does not go into the centre distance. In the example
        // above y is about 0.473, which leaves about 0.027 to be taken off both tips.
        const double dy = in.xSum - g_dYt;
        s.add(L"      x2=xΣ-x1=%g-%g=%s\r\n", in.xSum, x1, S(s.shown(x2)));
        s.add(L"      invα'=2*(x1+x2)*tanα/(z1+z2)+invα=2*%g*%g/%d+%g=%g\r\n", in.xSum, tanAlpha, in.z1 + in.z2,
              invAlpha, invWorking);
        s.add(L"      啮合角α'=%s°\r\n", S(s.shownAngle(working)));
        s.add(L"      中心距变动系数 y=(z1+z2)/2*(cos(α)/cos(α')-1)=%d/2*(%g/%g-1)=%s\r\n", in.z1 + in.z2,
              std::cos(in.alpha), std::cos(working), S(s.shown(g_dYt)));
        s.add(L"      齿顶高变动系数 Δy=(x1+x2)-y=(%g)-%g=%s\r\n", in.xSum, g_dYt, S(s.shown(dy)));
        s.record(L"x2", x2);
        // Recorded with %g and not with the report's decimals, as in the line of text.
        s.recordReal(L" invα'", invWorking);
        s.record(L"α'", working * kDegree);
        s.record(L"y", g_dYt);
        s.record(L"Δy", dy);
        s.add(L"    (3)齿顶高ha1\r\n\t\tha1=(ha'+x1-Δy)*m=(%g+%g-%g)*%g=%smm\r\n", ha, x1, dy, m, S(s.shown(g_dHa1)));
        s.add(L"    (4)齿顶高ha2\r\n\t\tha2=(ha'+x2-Δy)*m=(%g+%g-%g)*%g=%smm\r\n", ha, x2, dy, m, S(s.shown(g_dHa2)));
    }
    // Height and angle shift share the root lines, since Δy changes the tip heights only. A
    // positive shift makes the root height smaller.
    s.add(L"    (5)齿根高hf1\r\n\t\thf1=(ha'+c'-x1)*m=(%g+%g-%g)*%g=%smm\r\n", ha, c, x1, m, S(s.shown(g_dHf1)));
    s.add(L"    (6)齿根高hf2\r\n\t\thf2=(ha'+c'-x2)*m=(%g+%g-(%g))*%g=%smm\r\n", ha, c, x2, m, S(s.shown(g_dHf2)));
}

// Follows the layout of HeightsSpur, but the module and coefficients are those of the normal
// section, while the working pressure angle is found in the transverse one.
void HeightsHelical(Section& s, const ReportSolutionInputs& in, bool height, bool angle) {
    const double m = in.m, ha = in.haCoef, c = in.cCoef, x1 = in.x1, x2 = in.xSum - in.x1;
    if (!height && !angle) {
        s.add(L"    (3)齿顶高ha1\r\n\t\tha1=han'*mn=%g*%g=%smm\r\n", ha, m, S(s.shown(g_dHa1)));
        s.add(L"    (4)齿顶高ha2\r\n\t\tha2=han'*mn=%g*%g=%smm\r\n", ha, m, S(s.shown(g_dHa2)));
        s.add(L"    (5)齿根高hf1\r\n\t\thf1=(han'+cn')*mn=(%g+%g)*%g=%smm\r\n", ha, c, m, S(s.shown(g_dHf1)));
        s.add(L"    (6)齿根高hf2\r\n\t\thf2=(han'+cn')*mn=(%g+%g)*%g=%smm\r\n", ha, c, m, S(s.shown(g_dHf2)));
        return;
    }
    if (height) {
        s.add(L"     xn2=xnΣ-xn1=%s\r\n", S(s.shown(x2)));
        s.record(L"xn2", x2);
        s.add(L"    (3)齿顶高ha1\r\n\t\tha1=(han'+xn1)*mn=(%g+%g)*%g=%smm\r\n", ha, x1, m, S(s.shown(g_dHa1)));
        s.add(L"    (4)齿顶高ha2\r\n\t\tha2=(han'+xn2)*mn=(%g+%g)*%g=%smm\r\n", ha, x2, m, S(s.shown(g_dHa2)));
    } else {
        const double tanAlpha = std::tan(in.alpha), cosBeta = std::cos(in.beta);
        // The transverse pressure angle grows with the helix: 20 degrees in the normal section and
        // a helix of 15 degrees give atan(0.36397/0.96593), about 20.65 degrees.
        const double alphaT = std::atan(tanAlpha / cosBeta), invAlphaT = std::tan(alphaT) - alphaT;
        // The shift term keeps the tangent of the normal angle, because the shift coefficients are
        // normal ones; only the involute added to it is transverse.
        const double invWorking = invAlphaT + 2 * in.xSum * tanAlpha / (in.z1 + in.z2);
        const double working = InverseInvoluteOfRun(invWorking);
        // yt counts in transverse modules, which are larger than normal ones by 1/cos(β). Dividing
        // by cos(β) expresses the same distance in normal modules, so it can be subtracted from
        // the normal shift sum.
        const double yn = g_dYt / cosBeta, dyn = in.xSum - yn;
        s.add(L"      xn2=xnΣ-xn1=%s\r\n", S(s.shown(x2)));
        s.add(L"      invαt'=2*(x1+x2)*tanαn/(z1+z2)+invαt=2*%g*%g/%d+%g=%g\r\n", in.xSum, tanAlpha, in.z1 + in.z2,
              invAlphaT, invWorking);
        // The two standards differ here by one blank before the symbol.
        s.add(in.standard1988 ? L"      啮合角αt'=%s°\r\n" : L"      啮合角 αt'=%s°\r\n", S(s.shownAngle(working)));
        s.add(L"      中心距变动系数 yt=(z1+z2)/2*(cos(αt)/cos(αt')-1)=%d/2*(%g/%g-1)=%s\r\n", in.z1 + in.z2,
              std::cos(alphaT), std::cos(working), S(s.shown(g_dYt)));
        s.add(L"      中心距变动系数 yn=yt/cos(β)=%g/%g=%s\r\n", g_dYt, cosBeta, S(s.shown(yn)));
        s.add(L"      齿顶高变动系数 Δyn=(xn1+xn2)-yn=%g-%g=%s\r\n", in.xSum, yn, S(s.shown(dyn)));
        s.record(L"xn2", x2);
        s.recordReal(L"invαt'", invWorking);
        s.record(L"αt'", working * kDegree);
        s.record(L"yt", g_dYt);
        s.record(L"yn", yn);
        s.record(L"Δyn", dyn);
        s.add(L"    (3)齿顶高ha1\r\n\t\tha1=(han'+xn1-Δyn)*mn=(%g+%g-%g)*%g=%smm\r\n", ha, x1, dyn, m,
              S(s.shown(g_dHa1)));
        s.add(L"    (4)齿顶高ha2\r\n\t\tha2=(han'+xn2-Δyn)*mn=(%g+%g-%g)*%g=%smm\r\n", ha, x2, dyn, m,
              S(s.shown(g_dHa2)));
    }
    s.add(L"    (5)齿根高hf1\r\n\t\thf1=(han'+cn'-xn1)*mn=(%g+%g-%g)*%g=%smm\r\n", ha, c, x1, m, S(s.shown(g_dHf1)));
    s.add(L"    (6)齿根高hf2\r\n\t\thf2=(han'+cn'-xn2)*mn=(%g+%g-(%g))*%g=%smm\r\n", ha, c, x2, m, S(s.shown(g_dHf2)));
}

}  // namespace

CString SolutionReport(const ReportSolutionInputs& in) {
    Section s(in);
    // The limit applies to the angle in degrees, hence the conversion before the comparison.
    const bool helical = std::fabs(in.beta * kDegree) >= 1e-9;
    // A nonzero sum decides for the angle shift whatever x1 is, and height needs a zero sum, so
    // the two flags exclude each other. The Heights functions rely on that: x1 = 0.3 is a height
    // shift with xSum = 0 and an angle shift with xSum = 0.5.
    const bool angle = std::fabs(in.xSum) >= 1e-9;
    const bool height = !angle && std::fabs(in.x1) >= 1e-9;
    const double m = in.m, cosBeta = std::cos(in.beta);
    const int zSum = in.z1 + in.z2;

    if (helical) {
        s.add(L"    (1)分度圆直径d1\r\n\t\td1=mn*z1/cos(β)=%g*%d/%g=%smm\r\n", m, in.z1, cosBeta, S(s.shown(g_dD1)));
        s.add(L"    (2)分度圆直径d2\r\n\t\td2=mn*z2/cos(β)=%g*%d/%g=%smm\r\n", m, in.z2, cosBeta, S(s.shown(g_dD2)));
    } else {
        s.add(L"    (1)分度圆直径d1\r\n\t\td1=m*z1=%g*%d=%smm\r\n", m, in.z1, S(s.shown(g_dD1)));
        s.add(L"    (2)分度圆直径d2\r\n\t\td2=m*z2=%g*%d=%smm\r\n", m, in.z2, S(s.shown(g_dD2)));
    }
    s.record(L"d1", g_dD1);
    s.record(L"d2", g_dD2);
    // These calls may record x2 and the working values, which therefore stand between d2 and ha1
    // in the list.
    if (helical) HeightsHelical(s, in, height, angle);
    else HeightsSpur(s, in, height, angle);
    // The first entry spells out std::pair so that the element type of the list can be deduced;
    // the plain braces after it are built to that type.
    for (const auto& [symbol, value] : {std::pair{L"ha1", g_dHa1}, {L"ha2", g_dHa2}, {L"hf1", g_dHf1}, {L"hf2", g_dHf2}})
        s.record(symbol, value);

    // The numbers put into the formula are printed with %g, and only the result is rounded to the
    // report's decimals.
    s.add(L"    (7)齿高h1\r\n\t\th1=ha1+hf1=%g+%g=%smm\r\n", g_dHa1, g_dHf1, S(s.shown(g_dH1)));
    s.add(L"    (8)齿高h2\r\n\t\th2=ha2+hf2=%g+%g=%smm\r\n", g_dHa2, g_dHf2, S(s.shown(g_dH2)));
    s.add(L"    (9)齿顶圆直径da1\r\n\t\tda1=d1+2*ha1=%g+2*%g=%smm\r\n", g_dD1, g_dHa1, S(s.shown(g_dDa1)));
    s.add(L"    (10)齿顶圆直径da2\r\n\t\tda2=d2+2*ha2=%g+2*%g=%smm\r\n", g_dD2, g_dHa2, S(s.shown(g_dDa2)));
    s.add(L"    (11)齿根圆直径df1\r\n\t\tdf1=d1-2*hf1=%g-2*%g=%smm\r\n", g_dD1, g_dHf1, S(s.shown(g_dDf1)));
    s.add(L"    (12)齿根圆直径df2\r\n\t\tdf2=d2-2*hf2=%g-2*%g=%smm\r\n", g_dD2, g_dHf2, S(s.shown(g_dDf2)));
    // This line has no item number, so the numbering after it is the same for both standards.
    if (helical && in.standard1988)
        s.add(L"         端面齿形角 αt=atan(tan(αn)/cos(β))=atan(%g/%g)=%s°\r\n", std::tan(in.alpha), cosBeta,
              S(s.shownAngle(g_dAlphaT)));
    // Without an angle shift the working and reference centre distances agree and y is left out:
    // module 2 with 20 and 40 teeth gives 2/2*60 = 60 mm. An angle shift adds y or yt to half the
    // tooth sum, and a helix divides by cos(β).
    if (!helical && !angle)
        s.add(L"    (13)中心距 \r\n\t\ta=m/2*(z1+z2)=%g/2*(%d)=%smm\r\n", m, zSum, S(s.shown(g_dA)));
    else if (!helical)
        s.add(L"    (13)中心距 \r\n\t\ta=m*((z1+z2)/2+y)=%g*(%d/2+%g)=%smm\r\n", m, zSum, g_dYt, S(s.shown(g_dA)));
    else if (!angle)
        s.add(L"    (13)中心距 \r\n\t\ta=mn*(z1+z2)/2/cos(β)=%g*(%d)/2/%g=%smm\r\n", m, zSum, cosBeta, S(s.shown(g_dA)));
    else
        s.add(L"    (13)中心距 \r\n\t\ta=mn*((z1+z2)/2+yt)/cos(β)=%g*(%d/2+%g)/%g=%smm\r\n", m, zSum, g_dYt, cosBeta,
              S(s.shown(g_dA)));
    // Also used for spur gears, whose lines call it cos(α); with no helix the transverse and
    // normal pressure angles are the same.
    const double cosAlphaT = std::cos(g_dAlphaT);
    if (helical) {
        s.add(L"    (14)基圆直径db1\r\n\t\tdb1=d1*cos(αt)=%g*%g=%smm\r\n", g_dD1, cosAlphaT, S(s.shown(g_dDb1)));
        s.add(L"    (15)基圆直径db2\r\n\t\tdb2=d2*cos(αt)=%g*%g=%smm\r\n", g_dD2, cosAlphaT, S(s.shown(g_dDb2)));
        s.add(L"    (16)齿顶圆压力角\r\n\t\tαat1=arcos(db1/da1)=arcos(%g/%g)=%s°\r\n", g_dDb1, g_dDa1,
              S(s.shownAngle(g_dAlphaAt1)));
        s.add(L"    (17)齿顶圆压力角\r\n\t\tαat2=arcos(db2/da2)=arcos(%g/%g)=%s°\r\n", g_dDb2, g_dDa2,
              S(s.shownAngle(g_dAlphaAt2)));
    } else {
        s.add(L"    (14)基圆直径db1\r\n\t\tdb1=d1*cos(α)=%g*%g=%smm\r\n", g_dD1, cosAlphaT, S(s.shown(g_dDb1)));
        s.add(L"    (15)基圆直径db2\r\n\t\tdb2=d2*cos(α)=%g*%g=%smm\r\n", g_dD2, cosAlphaT, S(s.shown(g_dDb2)));
        s.add(L"    (16)齿顶圆压力角\r\n\t\tαa1=arcos(db1/da1)=arcos(%g/%g)=%s°\r\n", g_dDb1, g_dDa1,
              S(s.shownAngle(g_dAlphaAt1)));
        s.add(L"    (17)齿顶圆压力角\r\n\t\tαa2=arcos(db2/da2)=arcos(%g/%g)=%s°\r\n", g_dDb2, g_dDa2,
              S(s.shownAngle(g_dAlphaAt2)));
    }
    // The values of items (7) to (15) are recorded together after their text, so the order of this
    // list, not that of the lines above, decides their place.
    for (const auto& [symbol, value] : {std::pair{L"h1", g_dH1}, {L"h2", g_dH2}, {L"da1", g_dDa1}, {L"da2", g_dDa2},
                                        {L"df1", g_dDf1}, {L"df2", g_dDf2}, {L"a", g_dA}, {L"db1", g_dDb1},
                                        {L"db2", g_dDb2}})
        s.record(symbol, value);
    // The stored angles are in radians and the symbols differ for helical gears, so these two stay
    // out of the list above.
    s.record(helical ? L"αat1" : L"αa1", g_dAlphaAt1 * kDegree);
    s.record(helical ? L"αat2" : L"αa2", g_dAlphaAt2 * kDegree);

    // Only the formula text depends on the case. The line with the numbers is common to all four
    // and follows below.
    if (!helical && !angle)
        s.add(L"    (18)端面重合度\r\n\t\tΣα=1/2/π*(z1*(tan(αa1)-tan(α))+z2*(tan(αa2)-tan(α)))\r\n");
    else if (!helical)
        s.add(L"    (18)端面重合度\r\n\t\tΣα=1/2/π*(z1*(tan(αa1)-tan(α'))+z2*(tan(αa2)-tan(α')))\r\n");
    else if (!angle)
        s.add(L"    (18)端面重合度\r\n\t\tΣα=1/2/π*(z1*(tan(αat1)-tan(αt))+z2*(tan(αat2)-tan(αt)))\r\n");
    else
        s.add(L"    (18)端面重合度\r\n\t\tΣα=1/2/π*(z1*(tan(αat1)-tan(αt'))+z2*(tan(αat2)-tan(αt')))\r\n");
    // The tangent of the working angle serves the unshifted formulas too, because with a zero
    // shift sum the working angle equals the reference one.
    const double tanWorking = std::tan(g_dAlphaTw);
    // For 20 and 40 teeth, module 2, 20 degrees and tip heights of one module, the tangents are
    // about 0.6085, 0.4985 and 0.3640, so (20*0.2445 + 40*0.1345)/2/π gives about 1.64.
    s.add(L"                    =1/2/π*(%d*(%g-%g)+%d*(%g-%g))=%s\r\n", in.z1, std::tan(g_dAlphaAt1), tanWorking,
          in.z2, std::tan(g_dAlphaAt2), tanWorking, S(s.shown(g_dEpsAlpha)));
    if (helical) {
        // The narrower of the two face widths counts, as the teeth touch only where both gears are
        // present. Widths of 20 and 25 with a 15 degree helix and module 2 give 20*0.2588/π/2,
        // about 0.82.
        s.add(L"    (19)纵向重合度\r\n\t\tΣβ=b*sin(β)/π/mn=%g*%g/π/%g=%s\r\n", std::min(in.b1, in.b2), std::sin(in.beta), m,
              S(s.shown(g_dEpsBeta)));
        s.add(L"    (20)总重合度\r\n\t\tΣγ=Σα+Σβ=%g+%g=%s\r\n", g_dEpsAlpha, g_dEpsBeta, S(s.shown(g_dEpsGamma)));
        s.add(L"    (21)端面分度圆压力角αt\r\n\t\tαt=atan(tan(αn)/cos(β))=atan(%g/%g)=%s°\r\n", std::tan(in.alpha),
              cosBeta, S(s.shownAngle(g_dAlphaT)));
        // The cube makes the equivalent tooth number grow quickly with the helix: 20 teeth at 15
        // degrees give 20/0.9012, about 22.2.
        s.add(L"    (22)当量齿数Zv1\r\n\t\tZv1=z1/cos(β)^3=%d/%g^3=%s\r\n", in.z1, cosBeta, S(s.shown(g_dZv1)));
        s.add(L"    (23)当量齿数Zv2\r\n\t\tZv2=z2/cos(β)^3=%d/%g^3=%s\r\n", in.z2, cosBeta, S(s.shown(g_dZv2)));
    } else {
        // Spur teeth have no overlap along the width to work out, so the stored value is shown
        // without a formula and the total is written as equal to Σα.
        s.add(L"    (19)纵向重合度\r\n\t\tΣβ=%s\r\n", S(s.shown(g_dEpsBeta)));
        s.add(L"    (20)总重合度\r\n\t\tΣγ=Σα=%s\r\n", S(s.shown(g_dEpsGamma)));
    }
    s.record(L"Σα", g_dEpsAlpha);
    s.record(L"Σβ", g_dEpsBeta);
    s.record(L"Σγ", g_dEpsGamma);
    // The list of a spur pair ends with Σγ; these three values exist for helical pairs only.
    if (helical) {
        s.record(L"αt", g_dAlphaT * kDegree);
        s.record(L"Zv1", g_dZv1);
        s.record(L"Zv2", g_dZv2);
    }
    // text() gives a reference into s, but the return by value copies the string before s is
    // destroyed.
    return s.text();
}
