// Number-to-text rules for distances and angles (formatDistance, formatAngle).
#include "ads/conversions.h"
#include "ge/circle_math.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring widen(const char* s) {
    std::wstring w;
    for (; *s; ++s) w += static_cast<wchar_t>(static_cast<unsigned char>(*s));
    return w;
}

// A magnitude nudged up by a few units in the last place, so that a value written as a
// decimal tie ("2.675") rounds away from zero as the user expects, although its binary
// form lies just below the tie. The largest values are left as they are rather than
// nudged past the largest double.
double nudged(double magnitude) {
    const double up = magnitude + magnitude * (4 * DBL_EPSILON);
    return std::isfinite(up) ? up : magnitude;
}

// A non-negative value with prec decimal places, rounded half away from zero.
std::wstring fixedText(double magnitude, int prec) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", prec, nudged(magnitude));
    return widen(buf);
}

bool allZeroDigits(const std::wstring& s) {
    for (wchar_t c : s) {
        if (c >= L'1' && c <= L'9') return false;
        if (c == L'E' || c == L'e') break;  // the exponent does not make a number non-zero
    }
    return true;
}

void dropTrailingZeros(std::wstring& s) {
    if (s.find(L'.') == std::wstring::npos) return;
    while (!s.empty() && s.back() == L'0') s.pop_back();
    if (!s.empty() && s.back() == L'.') s.pop_back();
}

void dropLeadingZero(std::wstring& s) {
    if (s.size() > 1 && s[0] == L'0' && s[1] == L'.') s.erase(0, 1);
}

// A rounded count of 1/scale units, or -1 when it would not fit an exact integer.
int64_t scaledCount(double magnitude, double scale) {
    double scaled = nudged(magnitude) * scale;
    if (!(scaled < 9.0e15)) return -1;
    return static_cast<int64_t>(std::floor(scaled + 0.5));
}

std::wstring integerText(int64_t n) { return std::to_wstring(n); }

// "n/d" reduced; n > 0.
std::wstring fractionText(int64_t n, int64_t d) {
    while (n % 2 == 0 && d % 2 == 0) {
        n /= 2;
        d /= 2;
    }
    return integerText(n) + L"/" + integerText(d);
}

std::wstring decimalText(double magnitude, int prec, int dimzin) {
    std::wstring s = fixedText(magnitude, prec);
    if (dimzin & 8) dropTrailingZeros(s);
    if (dimzin & 4) dropLeadingZero(s);
    if (s.empty() || s == L".") s = L"0";
    return s;
}

std::wstring scientificText(double magnitude, int prec, int dimzin) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", prec, nudged(magnitude));
    std::wstring s = widen(buf);
    if (dimzin & 8) {
        const size_t e = s.find(L'E');
        if (e != std::wstring::npos) {
            std::wstring mantissa = s.substr(0, e);
            dropTrailingZeros(mantissa);
            s = mantissa + s.substr(e);
        }
    }
    return s;
}

// Inches with prec decimal places, or the whole-and-fraction form, from a count of
// 1/scale inch units (scale = 10^prec or 2^prec).
std::wstring inchDecimal(int64_t units, int prec, int dimzin) {
    int64_t scale = 1;
    for (int i = 0; i < prec; ++i) scale *= 10;
    std::wstring s = integerText(units / scale);
    if (prec > 0) {
        std::wstring frac = integerText(units % scale);
        s += L"." + std::wstring(prec - frac.size(), L'0') + frac;
    }
    if (dimzin & 8) dropTrailingZeros(s);
    return s;
}

std::wstring inchFraction(int64_t units, int64_t denominator, bool keepZeroWhole) {
    int64_t whole = units / denominator;
    int64_t rest = units % denominator;
    if (rest == 0) return integerText(whole);
    if (whole == 0 && !keepZeroWhole) return fractionText(rest, denominator);
    return integerText(whole) + L" " + fractionText(rest, denominator);
}

// Engineering (3) and architectural (4) texts of a non-negative value in inches.
std::wstring feetInchText(double magnitude, int unit, int prec, int dimzin) {
    int64_t scale = 1;
    for (int i = 0; i < prec; ++i) scale *= unit == 3 ? 10 : 2;
    int64_t units = scaledCount(magnitude, static_cast<double>(scale));
    if (units < 0) return L"";
    int64_t perFoot = 12 * scale;
    int64_t feet = units / perFoot;
    int64_t inchUnits = units % perFoot;
    int zeros = dimzin & 3;
    bool showFeet = !(feet == 0 && (zeros == 0 || zeros == 3));
    bool showInches = !(inchUnits == 0 && (zeros == 0 || zeros == 2));
    if (!showFeet && !showInches) showInches = true;
    std::wstring inches = unit == 3 ? inchDecimal(inchUnits, prec, dimzin) : inchFraction(inchUnits, scale, showFeet);
    std::wstring feetText = integerText(feet) + L"'";
    if (showFeet && showInches) return feetText + L"-" + inches + L"\"";
    if (showFeet) return feetText;
    return inches + L"\"";
}

std::wstring fractionalText(double magnitude, int prec) {
    int64_t denominator = int64_t{1} << prec;
    int64_t units = scaledCount(magnitude, static_cast<double>(denominator));
    if (units < 0) return L"";
    return inchFraction(units, denominator, false);
}

// Degrees, minutes and seconds of a count of units; unitsPerSecond > 0 means seconds
// with decimals. The precision picks the smallest unit: 0 degrees, 1-2 minutes, 3-4
// seconds, 5-8 seconds with prec-4 decimals.
struct DmsUnits {
    int64_t perDegree;
    int secondDecimals;
    int level;  // 0 degrees, 1 minutes, 2 seconds
};

DmsUnits dmsUnits(int prec) {
    if (prec <= 0) return {1, 0, 0};
    if (prec <= 2) return {60, 0, 1};
    int decimals = prec <= 4 ? 0 : prec - 4;
    int64_t perSecond = 1;
    for (int i = 0; i < decimals; ++i) perSecond *= 10;
    return {3600 * perSecond, decimals, 2};
}

std::wstring dmsText(int64_t units, const DmsUnits& u, int dimzin) {
    int64_t degrees = units / u.perDegree;
    int64_t rest = units % u.perDegree;
    std::wstring s = integerText(degrees) + L"d";
    if (u.level == 0) return s;
    int64_t perMinute = u.perDegree / 60;
    s += integerText(rest / perMinute) + L"'";
    if (u.level == 1) return s;
    return s + inchDecimal(rest % perMinute, u.secondDecimals, dimzin) + L"\"";
}

std::wstring surveyorText(double degrees, int prec, int dimzin, int unitmode) {
    DmsUnits u = dmsUnits(prec);
    int64_t full = 360 * u.perDegree;
    int64_t units = scaledCount(degrees, static_cast<double>(u.perDegree)) % full;
    int64_t quarter = 90 * u.perDegree;
    if (units % quarter == 0) {
        static const wchar_t* cardinal[] = {L"E", L"N", L"W", L"S"};
        return cardinal[units / quarter];
    }
    const wchar_t* from;
    const wchar_t* toward;
    int64_t bearing;
    if (units < quarter) { from = L"N"; toward = L"E"; bearing = quarter - units; }
    else if (units < 2 * quarter) { from = L"N"; toward = L"W"; bearing = units - quarter; }
    else if (units < 3 * quarter) { from = L"S"; toward = L"W"; bearing = 3 * quarter - units; }
    else { from = L"S"; toward = L"E"; bearing = units - 3 * quarter; }
    const wchar_t* gap = unitmode == 1 ? L"" : L" ";
    return std::wstring(from) + gap + dmsText(bearing, u, dimzin) + gap + toward;
}

}  // namespace

std::wstring formatDistance(double value, int unit, int prec, int dimzin) {
    if (unit < 1 || unit > 5 || prec < 0 || !std::isfinite(value)) return L"";
    if (unit >= 3 && prec > 8) prec = 8;
    if (prec > 16) prec = 16;
    double magnitude = std::fabs(value);
    std::wstring text;
    switch (unit) {
    case 1: text = scientificText(magnitude, prec, dimzin); break;
    case 2: text = decimalText(magnitude, prec, dimzin); break;
    case 3: case 4: text = feetInchText(magnitude, unit, prec, dimzin); break;
    case 5: text = fractionalText(magnitude, prec); break;
    }
    if (text.empty()) return text;
    if (value < 0 && !allZeroDigits(text)) text = L"-" + text;
    return text;
}

std::wstring formatAngle(double radians, int unit, int prec, int dimzin, int unitmode) {
    if (unit < 0 || unit > 4 || prec < 0 || !std::isfinite(radians)) return L"";
    if (prec > 8) prec = 8;
    const double a = ge_circle::foldAngle(radians);
    const double degrees = a * 180.0 / kPi;
    // A value that rounds up to a whole turn is shown as 0.
    auto wrapped = [](std::wstring s, double turn, int places, int zin) {
        if (std::wcstod(s.c_str(), nullptr) >= turn) s = decimalText(0.0, places, zin);
        return s;
    };
    switch (unit) {
    case 0: return wrapped(decimalText(degrees, prec, dimzin & 8), 360.0, prec, dimzin & 8);
    case 1: {
        DmsUnits u = dmsUnits(prec);
        int64_t units = scaledCount(degrees, static_cast<double>(u.perDegree)) % (360 * u.perDegree);
        return dmsText(units, u, dimzin);
    }
    case 2: return wrapped(decimalText(a * 200.0 / kPi, prec, dimzin & 8), 400.0, prec, dimzin & 8) + L"g";
    case 3: return wrapped(decimalText(a, prec, dimzin & 8), 2 * kPi, prec, dimzin & 8) + L"r";
    case 4: return surveyorText(degrees, prec, dimzin, unitmode);
    }
    return L"";
}
