// Number texts by unit precision and degree-minute-second texts.
#include "draftlib/number_format.h"

#include <cmath>
#include <numbers>

#include "base/tchar_runtime.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"

namespace {

// Turns numbers into display texts, taking the decimals from a system variable or splitting an
// angle into degrees, minutes and seconds. Differences below this value count as zero when seconds
// and minutes are compared.
constexpr double kCarryTolerance = 1e-6;
// Seconds from here up print as "60" with no decimals.
constexpr double kSecondsThatRoundToSixty = 59.5;

void formatWithPrecision(CString& text, double value, const wchar_t* precisionVariable) {
    // Stays 0 when the variable cannot be read, which gives a whole number.
    int precision = 0;
    GetSysVarInt(precisionVariable, precision);
    CString format;
    format.Format(L"%%.%df", precision);
    text = TrimNumberText(hostFormatC(format, value).c_str());
}

}  // namespace

double RoundToDecimals(double value, int decimals) {
    CString format;
    format.Format(L"%%.%df", decimals > 0 ? decimals : 0);
    return _wtof(hostFormatC(format, value).c_str());
}

void FormatLinearNumber(CString& text, double value) { formatWithPrecision(text, value, L"LUPREC"); }

void FormatAngularNumber(CString& text, double value) { formatWithPrecision(text, value, L"AUPREC"); }

void FormatDegMinSec(CString& text, double radians) {
    double x = radians * 180.0 / std::numbers::pi;
    double degrees = std::floor(x);
    x = (x - degrees) * 60.0;
    double minutes = std::floor(x);
    double seconds = (x - minutes) * 60.0;
    // Converting 30 degrees to radians and back may yield 29°59′59.99…″, which this carry restores
    // to 30°. In the same way 12°59′59.7″ becomes 60 minutes and then 13°.
    if (std::fabs(seconds - 60.0) < kCarryTolerance || seconds >= kSecondsThatRoundToSixty) {
        seconds = 0;
        minutes += 1;
        if (std::fabs(minutes - 60.0) < kCarryTolerance) {
            minutes = 0;
            degrees += 1;
        }
    }
    text.Format(L"%.0f°", degrees);
    // Seconds bring the minutes with them even at zero, as in 10°0′15″.
    if (std::fabs(seconds) >= kCarryTolerance)
        text.AppendFormat(L"%.0f′%.0f″", minutes, seconds);
    else if (std::fabs(minutes) >= kCarryTolerance)
        text.AppendFormat(L"%.0f′", minutes);
}
