// The ball (pin) measuring-distance deviations of the calculation report.
#include "cogsheet/involute/pin_deviation_text.h"

#include <cmath>
#include <limits>

// Builds the report section and, as a side effect, sets these four values, which keep the result
// of the last call. The section is made gear by gear: the tooth count's parity chooses both the
// formula text and the factor, and one common base then scales the upper and the lower deviation.
// NaN carries "not known" through the arithmetic and ends as blank text.
double g_dEyns1 = 0, g_dEyni1 = 0, g_dEyns2 = 0, g_dEyni2 = 0;

namespace {

constexpr double kPi = 3.141592653589793;

double Degrees(double radians) { return radians * 180 / kPi; }

// Six significant digits, or an empty text for NaN and infinity, so neither is ever printed as a
// number.
CString Shown(double value) {
    CString text;
    if (std::isfinite(value)) text.Format(L"%g", value);
    return text;
}

// The fixed texts of one gear. The upper ones carry the gear's number, and noPin replaces both
// blocks at once.
struct GearTexts {
    const wchar_t* upperEven;
    const wchar_t* lowerEven;
    const wchar_t* upperOdd;
    const wchar_t* lowerOdd;
    const wchar_t* noPin;
};

// The gear's two blocks: title and formula, then the numbers line, upper before lower.
void AppendGear(CString& text, const GearTexts& t, int z, double ess, double esi, double alphaM,
                const PinDeviationInputs& in, double& upper, double& lower) {
    // Has to come before the sine below, and still sets both results so that no value of an
    // earlier call survives.
    if (!std::isfinite(alphaM)) {
        // No pin diameter chosen for the gear: no deviations over pins or balls.
        upper = lower = std::numeric_limits<double>::quiet_NaN();
        text += t.noPin;
        return;
    }
    const bool odd = z % 2 != 0;
    // With an odd z this angle is 90°/z, for z = 21 about 4.286° and a factor of 0.9972. The 90.0
    // keeps the division from being an integer one, and z = 0 counts as even and never divides.
    const double factor = odd ? std::cos(90.0 / z * kPi / 180) : 1.0;
    // With αt = 20°, αM = 22.5°, βb = 0 and an even z the base is 2.4555, so a deviation of -48
    // becomes about -117.87.
    const double base = std::cos(in.alphaT) / (std::sin(alphaM) * std::cos(in.betaB)) * factor;
    upper = ess * base;
    lower = esi * base;
    CString numbers;
    auto line = [&](double deviation, double result) {
        // A deviation that could not be looked up leaves its numbers blank.
        const CString value = Shown(deviation), shown = Shown(result);
        // The unit goes with the number, so a blank result leaves nothing after the last "=".
        const CString unit = shown.IsEmpty() ? CString() : CString(L" μm");
        // The format with the extra factor takes z as one more argument; a change to either format
        // needs the same change in its argument list.
        if (odd)
            numbers.Format(L"\t\t=%s*cos(%g)/(sin(%g)*cos(%g))*cos(90/%d)=%s%s\r\n", value.GetString(),
                           Degrees(in.alphaT), Degrees(alphaM), Degrees(in.betaB), z, shown.GetString(), unit.GetString());
        else
            numbers.Format(L"\t\t=%s*cos(%g)/(sin(%g)*cos(%g))=%s%s\r\n", value.GetString(), Degrees(in.alphaT),
                           Degrees(alphaM), Degrees(in.betaB), shown.GetString(), unit.GetString());
        return numbers;
    };
    // Chosen by the same flag as the numbers line, so that formula and figures show the same
    // factors.
    text += odd ? t.upperOdd : t.upperEven;
    text += line(ess, upper);
    text += odd ? t.lowerOdd : t.lowerEven;
    text += line(esi, lower);
}

}  // namespace

CString BuildPinDeviationText(const PinDeviationInputs& in) {
    static const GearTexts kGear1 = {
        L"    (1)小轮跨球（圆柱）尺寸上偏差\r\n\t\tEyns1≈:Esns1*cos(αt)/(sin(αMt1)*cos(βb))\r\n",
        L"       小轮跨球（圆柱）尺寸下偏差\r\n\t\tEyni1≈:Esni1*cos(αt)/(sin(αMt1)*cos(βb))\r\n",
        L"    (1)小轮跨球（圆柱）尺寸上偏差\r\n\t\tEyns1≈:Esns1*cos(αt)/(sin(αMt1)*cos(βb))*cos(90/Z)\r\n",
        L"       小轮跨球（圆柱）尺寸下偏差\r\n\t\tEyni1≈:Esni1*cos(αt)/(sin(αMt1)*cos(βb))*cos(90/Z)\r\n",
        L"    (1)小轮跨球（圆柱）尺寸上下偏差\r\n\t\t未选择量柱(球)直径\r\n"};
    static const GearTexts kGear2 = {
        L"    (2)大轮跨球（圆柱）尺寸上偏差\r\n\t\tEyns2≈:Esns2*cos(αt)/(sin(αMt2)*cos(βb))\r\n",
        L"       大轮跨球（圆柱）尺寸下偏差\r\n\t\tEyni2≈:Esni2*cos(αt)/(sin(αMt2)*cos(βb))\r\n",
        L"    (2)大轮跨球（圆柱）尺寸上偏差\r\n\t\tEyns2≈:Esns2*cos(αt)/(sin(αMt2)*cos(βb))*cos(90/Z)\r\n",
        L"       大轮跨球（圆柱）尺寸下偏差\r\n\t\tEyni2≈:Esni2*cos(αt)/(sin(αMt2)*cos(βb))*cos(90/Z)\r\n",
        L"    (2)大轮跨球（圆柱）尺寸上下偏差\r\n\t\t未选择量柱(球)直径\r\n"};
    CString text = L"跨球（圆柱）尺寸上下偏差\r\n";
    // The globals are passed by reference and filled while the text grows; the pinion comes first
    // to match the (1) and (2) in the titles.
    AppendGear(text, kGear1, in.z1, in.ess1, in.esi1, in.alphaM1, in, g_dEyns1, g_dEyni1);
    AppendGear(text, kGear2, in.z2, in.ess2, in.esi2, in.alphaM2, in, g_dEyns2, g_dEyni2);
    return text;
}
