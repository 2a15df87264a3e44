// Span teeth, span measurement, dimension over pins or balls, chordal and constant-chord
// values of both gears with their formula texts, and the measuring dialog's rules.
#include "cogsheet/involute/measuring.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/value_formatting.h"

// Works out the tooth-thickness measuring values of a gear pair and their printed formula texts in
// shared global state. CalcSpanTeeth comes first: it fills g_measuringInputs and the computed K
// values. ProposeSpanTeeth then turns those K values into the whole numbers in g_strKcs, and the
// functions after it record the pin factor and diameter. CalcMeasurements runs last, since it
// reads both the stored inputs and those choice texts. Each gear pair falls into one of four
// variants, shifted or not and spur or helical, which select both the formula and its text.
CString g_strKcs[2];
int g_nZjNum[2] = {-1, -1};
CString g_strZj[2];
CString g_strDp[2];
MeasuringInputs g_measuringInputs;
MeasuringResults g_measuringResults;

namespace {

constexpr double kPi = 3.141592653589793;

// The involute function, with the angle in radians: 20° gives about 0.014904. At zero it is zero,
// so a division by it needs a nonzero angle.
double Inv(double angle) { return std::tan(angle) - angle; }

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// A text of numbers that are all finite; empty otherwise, so that no "nan" or "inf" is
// ever shown.
template <class... Args>
CString Text(std::initializer_list<double> numbers, const wchar_t* format, const Args&... args) {
    CString text;
    if (AllFinite(numbers)) text.Format(format, args...);
    return text;
}

// Gives an empty text for a value that is not finite, so an empty result stands for "no value" in
// the steps that read these texts back.
CString Fixed(double value, const wchar_t* format) { return Text({value}, format, value); }

struct GearCase {
    bool shifted = false;
    bool spur = true;
};

// One case serves both gears. A pair with x1 = 0.3 and xSum = 0 is still shifted, because gear 2
// then has -0.3; both numbers must be near zero for the unshifted formulas. The angle arrives in
// radians and is compared in degrees.
GearCase CaseOf(double x1, double xSum, double beta) {
    return {!(std::fabs(x1) < 1e-7 && std::fabs(xSum) < 1e-8), beta * 180 / kPi < 1e-10};
}

// Texts of both gears: [gear][variant], variants unshifted spur, unshifted helical,
// shifted spur, shifted helical.
int Variant(const GearCase& c) { return (c.shifted ? 2 : 0) + (c.spur ? 0 : 1); }

// The conversions must agree in type and order with the arguments KFormula passes for the same
// variant: spur texts take the whole tooth count as %d, helical texts the fractional Z′ as %g.
const wchar_t* const kKFormula[2][4] = {
    {L" K1=α*Z1/180°+0.5=%g/180°*%d=%s", L"K1=αn*Z1′/180°+0.5=%g*%g/180+0.5=%s",
     L"K1=Z1/π*acos(Z1*cos(α)/(Z1+2*x1))+0.5=%d/3.1415926*acos(%d*%g/(%d+2*%g))+0.5=%s",
     L"K1=Z1'/π*acos(Z1'*cos(α)/(Z1'+2*xn1))+0.5=%g/3.1415926*acos(%g*%g/(%g+2*%g))+0.5=%s"},
    {L" K2=α*Z2/180°+0.5=%g/180°*%d=%s", L"K2=αn*Z2′/180°+0.5=%g*%g/180+0.5=%s",
     L"K2=Z2/π*acos(Z2*cos(α)/(Z2+2*x2))+0.5=%d/3.1415926*acos(%d*%g/(%d+2*%g))+0.5=%s",
     L"K2=Z2'/π*acos(Z2'*cos(α)/(Z2'+2*xn2))+0.5=%g/3.1415926*acos(%g*%g/(%g+2*%g))+0.5=%s"}};

// The rows are spur and helical, not gears; the column is the index in kPinFactors, so the two
// lists must keep the same order.
const wchar_t* const kDpFormula[2][4] = {
    {L"1.68*m=1.68*%g", L"1.728*m=1.728*%g", L"1.732*m=1.732*%g", L"1.92*m=1.92*%g"},
    {L"1.68*mn=1.68*%g", L"1.728*mn=1.728*%g", L"1.732*mn=1.732*%g", L"1.92*mn=1.92*%g"}};

// The %s takes the chosen K as its text, so the formula shows what was entered and not a
// reformatted number.
const wchar_t* const kWkFormula[2][4] = {
    {L"cosα*(π(k1-0.5)+Z1*invα)*m=%g*(π(%s-0.5)+%d*%g)*%g",
     L"cosαn*(π(k1-0.5)+  Z1′*invαn)*mn=%g*(π(%s-0.5)+%g*%g)*%g",
     L"(cosα*(π(k1-0.5)+Z1*invα)+2*x1*sinα)*m=(%g*(π(%s-0.5)+%d*%g)+2*%g*%g)*%g",
     L"(cosαn*(π(k1-0.5)+Z1′*invαn)+2*xn1*sinαn)*mn=(%g*(π(%s-0.5)+%g*%g)+2*%g*%g)*%g"},
    {L"cosα*(π(k2-0.5)+Z2*invα)*m=%g*(π(%s-0.5)+%d*%g)*%g",
     L"cosαn*(π(k2-0.5)+  Z2′*invαn)*mn=%g*(π(%s-0.5)+%g*%g)*%g",
     L"(cosα*(π(k2-0.5)+Z2*invα)+2*x2*sinα)*m=(%g*(π(%s-0.5)+%d*%g)+2*%g*%g)*%g",
     L"(cosαn*(π(k2-0.5)+Z2′*invαn)+2*xn2*sinαn)*mn=(%g*(π(%s-0.5)+%g*%g)+2*%g*%g)*%g"}};

const wchar_t* const kInvAlphaMFirstLine[2][4] = {
    {L"invαM1=invα+dp1/(m*z1*cos(α))- π/(2*z1)", L"invαMt1=invαt+dp1/(mn*z1*cos(αn))- π/(2*z1)",
     L"invαM1=invα+dp1/(m*z1*cos(α))- π/(2*z1)+2*x1*tan(α)/z1",
     L"invαMt1=invαt+dp1/(mn*z1*cos(αn))- π/(2*z1)+2*xn1*tan(αn)/z1"},
    {L"invαM2=invα+dp2/(m*z2*cos(α))- π/(2*z2)", L"invαMt2=invαt+dp2/(mn*z2*cos(αn))- π/(2*z2)",
     L"invαM2=invα+dp2/(m*z2*cos(α))- π/(2*z2)+2*x2*tan(α)/z2",
     L"invαMt2=invαt+dp2/(mn*z2*cos(αn))- π/(2*z2)+2*xn2*tan(αn)/z2"}};

const wchar_t* const kChordH[2][4] = {
    {L"h1¨=ha1+m*z1/2*(1-cos(π/(2*z1)))=%g+%g*%d/2*(1-%g)", L"hn1¨=ha1+0.5*mn*Zv1*(1-cos(π/2Zv1))=%g+0.5*%g*%g*(1-%g)",
     L"h1¨= ha1+m*z1/2*(1-cos(π/(2*z1)+2*x1*tan(α)/z1))=%g+%g*%d/2*(1-%g)",
     L"hn1¨=ha+mn*zv1/2*(1-cos(π/(2*zv1)+2*xn1*tan(αn)/zv1))=%g+%g*%g/2*(1-%g)"},
    {L"h2¨=ha2+m*z2/2*(1-cos(π/(2*z2)))=%g+%g*%d/2*(1-%g)", L"hn2¨=ha2+0.5*mn*Zv2*(1-cos(π/2Zv2))=%g+0.5*%g*%g*(1-%g)",
     L"h2¨= ha2+m*z2/2*(1-cos(π/(2*z2)+2*x2*tan(α)/z2))=%g+%g*%d/2*(1-%g)",
     L"hn2¨=ha+mn*zv2/2*(1-cos(π/(2*zv2)+2*xn2*tan(αn)/zv2))=%g+%g*%g/2*(1-%g)"}};

const wchar_t* const kChordS[2][4] = {
    {L"s1¨=m*z1*sin(π/(2*z1))=%g*%d*%g", L"sn1¨=mn*Zv1*sin(π/2Zv1)=%g*%g*%g", L"s1¨=m*Z1*sin(π/2/Z1+2*x1*tanα/Z1)=%g*%d*%g",
     L"sn1¨=mn*Zv1*sin(π/2Zv1 +2*xn1*tan(αn)/zv1)=%g*%g*%g"},
    {L"s2¨=m*z2*sin(π/(2*z2))=%g*%d*%g", L"sn2¨=mn*Zv2*sin(π/2Zv2)=%g*%g*%g", L"s2¨=m*Z2*sin(π/2/Z2+2*x2*tanα/Z2)=%g*%d*%g",
     L"sn2¨=mn*Zv2*sin(π/2Zv2 +2*xn2*tan(αn)/zv2)=%g*%g*%g"}};

const wchar_t* const kConstChordH[2][4] = {
    {L"hc1¨=ha1-π*m*sin(2α)/8=%g-π*%g*%g/8", L"hcn1¨=ha1-π*mn*sin(2αn)/8=%g-π*%g*%g/8",
     L"hc1¨=ha1-m*(π/8*sin(2*α)+x1*sin(α)^2)=%g-%g*(π/8*%g+%g*%g)",
     L"hcn1¨=ha1-mn*(π/8*sin(2*αn)+xn1*sin(αn)^2)=%g-%g*(π/8*%g+%g*%g)"},
    {L"hc2¨=ha2-π*m*sin(2α)/8=%g-π*%g*%g/8", L"hcn2¨=ha2-π*mn*sin(2αn)/8=%g-π*%g*%g/8",
     L"hc2¨=ha2-m*(π/8*sin(2*α)+x2*sin(α)^2)=%g-%g*(π/8*%g+%g*%g)",
     L"hcn2¨=ha2-mn*(π/8*sin(2*αn)+xn2*sin(αn)^2)=%g-%g*(π/8*%g+%g*%g)"}};

const wchar_t* const kConstChordS[2][4] = {
    {L"sc1¨=0.5*π*m*cosα^2=0.5*π*%g*%g", L"scn1¨=0.5*π*mn*cosαn^2=0.5*π*%g*%g",
     L"sc1¨=m*(π/2*cos(α)^2+x1*sin(2*α))=%g*(π/2*%g+%g*%g)", L"scn1¨=mn*(π/2*cos(αn)^2+xn1*sin(2*αn))=%g*(π/2*%g+%g*%g)"},
    {L"sc2¨=0.5*π*m*cosα^2=0.5*π*%g*%g", L"scn2¨=0.5*π*mn*cosαn^2=0.5*π*%g*%g",
     L"sc2¨=m*(π/2*cos(αn)^2+x2*sin(2*α))=%g*(π/2*%g+%g*%g)", L"scn2¨=mn*(π/2*cos(αn)^2+xn2*sin(2*αn))=%g*(π/2*%g+%g*%g)"}};

// [gear][helical][odd]
const wchar_t* const kMFormula[2][2][2] = {
    {{L"m*z1*cos(α)/cos(αM1)+dp1=%g*%d*%g/%g+%s", L"m*z1*cos(α)/cos(αM1)*cos(π/2z1)+dp1=%g*%d*%g/%g*%g+%s"},
     {L"mt*z1*cos(αt)/cos(αMt1)+dp1=%g*%d*%g/%g+%s", L"mt*z1*cos(αt)/cos(αMt1)*cos(π/2z1)+dp1=%g*%d*%g/%g*%g+%s"}},
    {{L"m*z2*cos(α)/cos(αM2)+dp2=%g*%d*%g/%g+%s", L"m*z2*cos(α)/cos(αM2)*cos(π/2z2)+dp2=%g*%d*%g/%g*%g+%s"},
     {L"mt*z2*cos(αt)/cos(αMt2)+dp2=%g*%d*%g/%g+%s", L"mt*z2*cos(αt)/cos(αMt2)*cos(π/2z2)+dp2=%g*%d*%g/%g*%g+%s"}}};

// At x = 0 the shifted formula reduces to the unshifted one, as acos(cos α) is α. For z = 20 and α
// = 20°, the unshifted value is 20·20/180 + 0.5 = 2.72; with x = 0.5 it is 20/180·26.5 + 0.5,
// about 3.44. A strongly negative x pushes the acos argument above 1, and the NaN that follows
// becomes an empty text in the caller.
double SpanTeeth(const GearCase& c, double alpha, int z, double zPrime, double x) {
    const double teeth = c.spur ? z : zPrime;
    if (!c.shifted) return alpha * teeth / kPi + 0.5;
    return teeth / kPi * std::acos(teeth * std::cos(alpha) / (teeth + 2 * x)) + 0.5;
}

// The K value itself comes in already formatted as shown. The finite check covers just the numbers
// given to Text, so the caller tests K before calling.
CString KFormula(int gear, const GearCase& c, double alpha, int z, double zPrime, double x, const CString& shown) {
    const wchar_t* format = kKFormula[gear][Variant(c)];
    const double degrees = alpha * 180 / kPi, cosA = std::cos(alpha);
    switch (Variant(c)) {
    case 0: return Text({degrees}, format, degrees, z, shown);
    case 1: return Text({degrees, zPrime}, format, degrees, zPrime, shown);
    case 2: return Text({cosA, x}, format, z, z, cosA, z, x, shown);
    default: return Text({zPrime, cosA, x}, format, zPrime, zPrime, cosA, zPrime, x, shown);
    }
}


}  // namespace

void CalcSpanTeeth(const SpanTeethInputs& dialog) {
    const double alpha = dialog.alphaN;
    // The pressure angle goes into the shared calculation state as well as into the measuring
    // inputs.
    g_dAlphaN = alpha;
    MeasuringInputs& in = g_measuringInputs;
    in.teeth[0] = dialog.z1;
    in.teeth[1] = dialog.z2;
    in.normalModule = g_dMn;
    in.beta = g_dBeta;
    in.transverseModule = g_dMn / std::cos(g_dBeta);
    in.alphaN = alpha;
    in.shift[0] = dialog.x1;
    // Gear 2 gets what is left of the sum: x1 = 0.3 and xSum = 0.5 give 0.2.
    in.shift[1] = dialog.xSum - dialog.x1;
    const double alphaT = std::atan(std::tan(alpha) / std::cos(g_dBeta));
    // Z′ stands in for the tooth count in the helical span formulas. At zero helix angle the
    // transverse angle equals the normal one and Z′ equals z.
    for (int g = 0; g < 2; ++g) in.zPrime[g] = in.teeth[g] * Inv(alphaT) / Inv(alpha);

    const GearCase c = CaseOf(dialog.x1, dialog.xSum, g_dBeta);
    MeasuringResults& r = g_measuringResults;
    for (int g = 0; g < 2; ++g) {
        const double k = SpanTeeth(c, alpha, in.teeth[g], in.zPrime[g], in.shift[g]);
        // ProposeSpanTeeth parses this text again, so it carries many decimals; the rounding to
        // the displayed decimals happens separately for the formula.
        r.kValue[g] = Fixed(k, L"%.20f");
        const CString shown = std::isfinite(k) ? FormatNumber(k, -dialog.decimals) : CString();
        r.kFormula[g] = std::isfinite(k) ? KFormula(g, c, alpha, in.teeth[g], in.zPrime[g], in.shift[g], shown) : CString();
        // An index outside the list, such as -1 for a typed factor, leaves the formula text
        // written by FactorTyped in place. The check also guards the array access.
        if (g_nZjNum[g] >= 0 && g_nZjNum[g] <= 3)
            r.dpFormula[g] = Text({g_dMn}, kDpFormula[c.spur ? 0 : 1][g_nZjNum[g]], g_dMn);
    }
}

void CalcMeasurements() {
    const MeasuringInputs& in = g_measuringInputs;
    MeasuringResults& r = g_measuringResults;
    const double m = in.normalModule, alpha = in.alphaN, mt = in.transverseModule;
    const double alphaT = std::atan(std::tan(alpha) / std::cos(in.beta));
    const double cosA = std::cos(alpha), sinA = std::sin(alpha), tanA = std::tan(alpha);
    const double invA = Inv(alpha), invAt = Inv(alphaT);
    // Adding the two shifts restores xSum. The rounding error of that sum is far below the 1e-8
    // limit, so the case agrees with the one CalcSpanTeeth found for the same inputs.
    const GearCase c = CaseOf(in.shift[0], in.shift[0] + in.shift[1], in.beta);
    const int variant = Variant(c);
    const double ha[2] = {g_dHa1, g_dHa2}, zv[2] = {g_dZv1, g_dZv2};
    for (int g = 0; g < 2; ++g) {
        const int z = in.teeth[g];
        const double x = in.shift[g], zPrime = in.zPrime[g];
        // K is taken from the choice text and not from the computed value, so a K entered by hand
        // decides the span.
        const double k = CStringToDouble(g_strKcs[g]);
        r.measDp[g] = g_strDp[g];
        const double dp = CStringToDouble(r.measDp[g]);
        const double span = c.spur ? z : zPrime;

        // Span measurement over K teeth.
        double wk = cosA * (kPi * (k - 0.5) + span * invA);
        if (c.shifted) wk += 2 * x * sinA;
        wk *= m;
        r.wk[g] = Fixed(wk, L"%.4f");
        const wchar_t* wkText = kWkFormula[g][variant];
        // As in KFormula, each case must pass the arguments its format expects. wk is in the
        // checked list though it is not printed, so the formula is empty whenever the value is.
        switch (variant) {
        case 0: r.wkFormula[g] = Text({cosA, invA, m, wk}, wkText, cosA, g_strKcs[g], z, invA, m); break;
        case 1: r.wkFormula[g] = Text({cosA, zPrime, invA, m, wk}, wkText, cosA, g_strKcs[g], zPrime, invA, m); break;
        case 2: r.wkFormula[g] = Text({cosA, invA, x, sinA, m, wk}, wkText, cosA, g_strKcs[g], z, invA, x, sinA, m); break;
        default:
            r.wkFormula[g] = Text({cosA, zPrime, invA, x, sinA, m, wk}, wkText, cosA, g_strKcs[g], zPrime, invA, x, sinA, m);
        }

        // Without a pin diameter chosen there is nothing to measure over pins or balls.
        if (!(dp > 0) || !std::isfinite(dp)) {
            r.measDp[g].Empty();
            r.invAlphaM[g].Empty();
            r.invAlphaMFormula[g].Empty();
            // NaN marks the absent angle, because the field is a number and has no empty state.
            r.alphaM[g] = std::numeric_limits<double>::quiet_NaN();
            r.m[g].Empty();
            r.mFormula[g].Empty();
        } else {
            // The involute at the pin centre, read back from its text as the table reads it.
            const double invBase = c.spur ? invA : invAt;
            // For m = 3, z = 20, α = 20° and dp = 5.04 this is 0.08939 + 0.01490 - 0.07854 =
            // 0.02576. The helical case starts from the transverse involute but keeps normal
            // module and normal angle in the pin term.
            double invM = dp / (m * z * cosA) + invBase - kPi / (2.0 * z);
            if (c.shifted) invM += 2 * x * tanA / z;
            r.invAlphaM[g] = Fixed(invM, L"%.15f");
            const double invMRead = CStringToDouble(r.invAlphaM[g]);
            // The helical label has one more letter than the spur one, hence one more blank before
            // the second line.
            const CString blanks(L' ', c.spur ? 23 : 24);
            const CString first = kInvAlphaMFirstLine[g][variant];
            if (c.shifted)
                r.invAlphaMFormula[g] = Text({invBase, m, cosA, x, tanA, invM}, L"%s\r\n%s=%g+%s/(%g*%d*%g)-π/(2*%d)+2*%g*%g/%d=%.7f",
                                             first, blanks, invBase, r.measDp[g], m, z, cosA, z, x, tanA, z, invMRead);
            else
                r.invAlphaMFormula[g] = Text({invBase, m, cosA, invM}, L"%s\r\n%s=%g+%s/(%g*%d*%g)-π/(2*%d)=%.7f", first,
                                             blanks, invBase, r.measDp[g], m, z, cosA, z, invMRead);
            // An empty text means the involute was not finite; the lookup is then skipped and the
            // angle set to 0.
            r.alphaM[g] = std::isfinite(invMRead) && !r.invAlphaM[g].IsEmpty() ? InverseInvoluteOfRun(invMRead) : 0.0;

            // Dimension over two pins or balls.
            const double cosM = std::cos(r.alphaM[g]);
            // With an odd tooth count no two tooth spaces lie exactly opposite, so the distance
            // between pin centres is a chord shorter than the diameter. For z = 41 the factor is
            // cos(90°/41) = 0.99927.
            const bool odd = z % 2 != 0;
            const double oddFactor = std::cos(kPi / (2.0 * z));
            // This is the base circle diameter. Dividing it by cos αM gives the circle through the
            // pin centres, and adding dp reaches the outer sides of both pins: in the example
            // above 5.04 + 56.38/0.915, about 66.7.
            const double pitchPart = c.spur ? m * z * cosA : mt * z * std::cos(alphaT);
            const double overPins = dp + pitchPart * (odd ? oddFactor : 1.0) / cosM;
            r.m[g] = Fixed(overPins, L"%.4f");
            const double moduleShown = c.spur ? m : mt, cosShown = c.spur ? cosA : std::cos(alphaT);
            const wchar_t* mText = kMFormula[g][c.spur ? 0 : 1][odd ? 1 : 0];
            r.mFormula[g] = odd ? Text({moduleShown, cosShown, cosM, oddFactor, overPins}, mText, moduleShown, z, cosShown, cosM,
                                       oddFactor, r.measDp[g])
                                : Text({moduleShown, cosShown, cosM, overPins}, mText, moduleShown, z, cosShown, cosM, r.measDp[g]);
        }

        // Chordal tooth thickness and height.
        const double n = c.spur ? z : zv[g];
        // Half the angle a tooth covers on the pitch circle: 4.5° for 20 unshifted teeth. With m =
        // 3 and ha = 3 the chord is 60·sin 4.5° = 4.7075 and its height 3 + 30·(1 - cos 4.5°) =
        // 3.0925.
        double theta = kPi / (2 * n);
        if (c.shifted) theta += 2 * x * tanA / n;
        const double chordS = m * n * std::sin(theta), chordH = ha[g] + m * n / 2 * (1 - std::cos(theta));
        r.chordS[g] = Fixed(chordS, L"%.4f");
        r.chordH[g] = Fixed(chordH, L"%.4f");
        if (c.spur) {
            r.chordHFormula[g] = Text({ha[g], m, std::cos(theta), chordH}, kChordH[g][variant], ha[g], m, z, std::cos(theta));
            r.chordSFormula[g] = Text({m, std::sin(theta), chordS}, kChordS[g][variant], m, z, std::sin(theta));
        } else {
            r.chordHFormula[g] = Text({ha[g], m, n, std::cos(theta), chordH}, kChordH[g][variant], ha[g], m, n, std::cos(theta));
            r.chordSFormula[g] = Text({m, n, std::sin(theta), chordS}, kChordS[g][variant], m, n, std::sin(theta));
        }

        // Constant-chord tooth thickness and height.
        const double cos2 = cosA * cosA, sin2A = std::sin(2 * alpha), sinSq = sinA * sinA;
        // The constant chord does not depend on the number of teeth. For m = 3, α = 20° and no
        // shift it is 4.1611, and its height at ha = 3 is 2.2427.
        const double constS = c.shifted ? m * (kPi / 2 * cos2 + x * sin2A) : kPi / 2 * m * cos2;
        const double constH = c.shifted ? ha[g] - m * (kPi / 8 * sin2A + x * sinSq) : ha[g] - kPi / 8 * m * sin2A;
        r.constChordS[g] = Fixed(constS, L"%.4f");
        r.constChordH[g] = Fixed(constH, L"%.4f");
        if (c.shifted) {
            r.constChordHFormula[g] = Text({ha[g], m, sin2A, x, sinSq, constH}, kConstChordH[g][variant], ha[g], m, sin2A, x, sinSq);
            r.constChordSFormula[g] = Text({m, cos2, x, sin2A, constS}, kConstChordS[g][variant], m, cos2, x, sin2A);
        } else {
            r.constChordHFormula[g] = Text({ha[g], m, sin2A, constH}, kConstChordH[g][variant], ha[g], m, sin2A);
            r.constChordSFormula[g] = Text({m, cos2, constS}, kConstChordS[g][variant], m, cos2);
        }
    }
}

// Rounding happens twice, first to two decimals and then to a whole number: 2.496 becomes "2.50"
// and proposes 3, where rounding once would give 2. The proposal overwrites any K held before, and
// a second call gives the same result.
void ProposeSpanTeeth() {
    for (int g = 0; g < 2; ++g) {
        const double k = CStringToDouble(g_measuringResults.kValue[g]);
        g_measuringResults.kValue[g].Format(L"%.2f", k);
        const double twoDecimals = CStringToDouble(g_measuringResults.kValue[g]);
        g_strKcs[g].Format(L"%d", static_cast<int>(std::floor(twoDecimals + 0.5)));
    }
}

// With factor "1.7" and module 3 it returns "5.1" and stores "1.7*m=1.7*3". The list index is not
// touched; it is taken when the choice is accepted or cancelled.
CString FactorTyped(int gear, const CString& factor, double module) {
    CString product;
    product.Format(L"%g", CStringToDouble(factor) * module);
    g_measuringResults.dpFormula[gear].Format(L"%s*m=%s*%g", factor, factor, module);
    g_strZj[gear] = factor;
    return product;
}

// Index 0 with module 3 sets the diameter to "5.0400" and returns "1.68". The returned text is not
// stored in g_strZj here. An index outside the list is still recorded, but diameter and formula
// stay as they were.
CString FactorChosen(int gear, int index, double module) {
    g_nZjNum[gear] = index;
    if (index < 0 || index > 3) return g_strZj[gear];
    CString factor;
    factor.Format(L"%g", kPinFactors[index]);
    g_strDp[gear].Format(L"%.4f", module * kPinFactors[index]);
    g_measuringResults.dpFormula[gear].Format(kDpFormula[0][index], module);
    return factor;
}

void AcceptMeasuringChoice(const CString kcs[2], const int zjNum[2], const CString zj[2]) {
    // One exact "1" reformats both texts: "1" and "1.728" become "1.0" and "1.7". Stored as "1.0"
    // the factor matches no list entry later, while "1" would match 1.68 as its beginning.
    const bool anyOne = zj[0] == L"1" || zj[1] == L"1";
    for (int g = 0; g < 2; ++g) {
        g_strKcs[g] = kcs[g];
        g_nZjNum[g] = zjNum[g];
        if (anyOne)
            g_strZj[g].Format(L"%.1f", CStringToDouble(zj[g]));
        else
            g_strZj[g] = zj[g];
    }
}

int FactorIndexOfText(const CString& factor) {
    // Without this test an empty text would match the first entry, since every text begins with
    // the empty one.
    if (factor.IsEmpty()) return -1;
    for (int i = 0; i < 4; ++i) {
        CString item;
        item.Format(L"%g", kPinFactors[i]);
        // "1.7" gives 1 and "1.73" gives 2. A text longer than the entry, such as "1.6800", does
        // not match even though the number is equal.
        if (item.Left(factor.GetLength()) == factor) return i;
    }
    return -1;
}

// Follows the window's order: propose K, refresh the factor texts, then accept. The index is
// derived from the text because there is no list box to ask, and the product returned by
// FactorTyped is not needed.
void RunHiddenMeasuringChoice(double module) {
    ProposeSpanTeeth();
    int selected[2];
    CString factors[2];
    for (int g = 0; g < 2; ++g) {
        factors[g] = g_strZj[g];
        selected[g] = FactorIndexOfText(factors[g]);
        FactorTyped(g, factors[g], module);
    }
    const CString kcs[2] = {g_strKcs[0], g_strKcs[1]};
    AcceptMeasuringChoice(kcs, selected, factors);
}
