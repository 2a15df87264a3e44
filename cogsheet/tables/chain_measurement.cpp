// The sprocket table's measuring distance, deviation classes and cell texts.
#include "cogsheet/tables/chain_measurement.h"

#include <cmath>
#include <cwchar>

#include "cogsheet/frame/number_helpers.h"

namespace {

// Computes the measuring distance MR and its limits from pitch, roller diameter and a typed tooth
// count, and reads pitch and diameter from a chain data line. ComputeChainMeasurement derives the
// root diameter on the way, and that diameter selects the lower deviation. The functions keep no
// state between calls.
constexpr double kPi = 3.141592653589793;
constexpr int kChainDataMinLines = 16;

// IT11 magnitudes (micrometres) of the diameter classes above 250 mm.
struct DiameterClass {
    double upTo;
    int micrometres;
};
// The limits must stay in ascending order, because the search takes the first class that is large
// enough: 315.5 passes 315 and lands in 400, giving "-0.36".
constexpr DiameterClass kIt11Classes[] = {
    {315, 320},  {400, 360},   {500, 400},   {630, 440},   {800, 500},   {1000, 560},
    {1250, 660}, {1600, 780},  {2000, 920},  {2500, 1100}, {3150, 1350},
};

// The leading number of a text, false when it starts with none.
bool LeadingNumber(const CString& text, double& value) {
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    value = std::wcstod(begin, &end);
    // wcstod also accepts "inf" and "nan", which the finite check turns away; text after a number
    // is ignored.
    return end != begin && std::isfinite(value);
}

CString WriteG(double value) {
    CString text;
    text.Format(L"%g", value);
    return text;
}

}  // namespace

CString GetMrDeviationH11(double df) {
    for (const DiameterClass& c : kIt11Classes) {
        if (df <= c.upTo) {
            CString text;
            text.Format(L"-%.2f", c.micrometres / 1000.0);
            return text;
        }
    }
    return L"0";
}

CString MrLowerDeviation(double df) {
    if (df <= 127) return L"-0.25";
    if (df <= 250) return L"-0.30";
    return GetMrDeviationH11(df);
}

ChainMeasurement ComputeChainMeasurement(double pitch, double rollerDiameter, const CString& teeth) {
    ChainMeasurement result;
    double z = 0;
    if (!LeadingNumber(teeth, z) || !(z > 0)) return result;
    const double d = pitch / std::sin(kPi / z);
    const long long whole = static_cast<long long>(z);
    // Parity comes from the whole part, the formulas from the full count: 25.5 counts as odd but
    // enters as 25.5. For 08A with 25 teeth d is about 101.33, so MR is 101.33 * cos(3.6°) + 7.92
    // = 109.05.
    const double mr = whole % 2 == 0 ? d + rollerDiameter : d * std::cos(kPi / (2 * z)) + rollerDiameter;
    if (!std::isfinite(mr)) return result;
    result.valid = true;
    result.mr = mr;
    result.df = d - rollerDiameter;
    result.mrText = WriteG(mr);
    result.mrUp = L"0";
    result.mrDown = MrLowerDeviation(result.df);
    return result;
}

bool LookUpChainType(const CStringArray& lines, int index, double& pitch, double& rollerDiameter) {
    // Every refusal comes before the first assignment, so the caller's pitch and diameter survive
    // a failed look-up.
    if (lines.GetSize() < kChainDataMinLines || index < 0 || index >= lines.GetSize()) return false;
    CStringArray fields;
    SplitByComma(lines[index], fields);
    if (fields.GetSize() < 3) return false;
    pitch = std::wcstod(fields[1].GetString(), nullptr);
    rollerDiameter = std::wcstod(fields[2].GetString(), nullptr);
    return true;
}

CString DeviationStackText(double value, const CString& upper, const CString& lower) {
    CString text;
    // The braces confine the 0.6 height to the stacked deviations, so the value before them keeps
    // the full text height.
    text.Format(L"\\A1;%g{\\H0.6x;\\S%s^%s;}", value, upper.GetString(), lower.GetString());
    return text;
}
