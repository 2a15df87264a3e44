// Text-to-number rules for distances and angles (parseDistance, parseAngle).
#include "ads/conversions.h"

#include <cmath>
#include <cwctype>

#include "base/trim_blanks.h"
#include "ge/circle_math.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A cursor over the text being read.
struct Reader {
    const std::wstring& s;
    size_t i = 0;

    bool atEnd() const { return i >= s.size(); }
    wchar_t peek() const { return atEnd() ? 0 : s[i]; }
    bool take(wchar_t c) {
        if (peek() == c) { ++i; return true; }
        return false;
    }
    bool takeNoCase(wchar_t c) {
        if (!atEnd() && std::towupper(s[i]) == std::towupper(c)) { ++i; return true; }
        return false;
    }
    bool takeText(const wchar_t* t) {
        size_t n = 0;
        while (t[n]) ++n;
        if (s.compare(i, n, t) == 0) { i += n; return true; }
        return false;
    }
    void skipBlanks() { while (!atEnd() && (s[i] == L' ' || s[i] == L'\t')) ++i; }
};

// Unsigned digits with an optional decimal part ("12", "12.5", ".5", "12."), and an
// exponent when allowed.
bool readUnsigned(Reader& r, double& out, bool allowExponent) {
    size_t start = r.i;
    bool digits = false;
    while (std::iswdigit(r.peek())) { ++r.i; digits = true; }
    if (r.peek() == L'.') {
        ++r.i;
        while (std::iswdigit(r.peek())) { ++r.i; digits = true; }
    }
    if (!digits) { r.i = start; return false; }
    if (allowExponent && (r.peek() == L'E' || r.peek() == L'e')) {
        size_t mark = r.i++;
        if (r.peek() == L'+' || r.peek() == L'-') ++r.i;
        if (!std::iswdigit(r.peek())) {
            r.i = mark;
        } else {
            while (std::iswdigit(r.peek())) ++r.i;
        }
    }
    std::wstring part = r.s.substr(start, r.i - start);
    out = std::wcstod(part.c_str(), nullptr);
    if (!std::isfinite(out)) {  // beyond the range of reals (1e380): not a number here
        r.i = start;
        return false;
    }
    return true;
}

bool readInteger(Reader& r, double& out) {
    size_t start = r.i;
    while (std::iswdigit(r.peek())) ++r.i;
    if (r.i == start) return false;
    out = std::wcstod(r.s.substr(start, r.i - start).c_str(), nullptr);
    if (!std::isfinite(out)) {
        r.i = start;
        return false;
    }
    return true;
}

// "n/d" after the current position; false (position kept) when there is none.
bool readFraction(Reader& r, double& out) {
    size_t start = r.i;
    double n, d;
    if (readInteger(r, n) && r.take(L'/') && readInteger(r, d) && d != 0) {
        out = n / d;
        return true;
    }
    r.i = start;
    return false;
}

// A number: decimal, scientific, "n/d", "w n/d" or "w-n/d".
bool readNumber(Reader& r, double& out) {
    if (readFraction(r, out)) return true;
    size_t start = r.i;
    if (!readUnsigned(r, out, true)) return false;
    std::wstring whole = r.s.substr(start, r.i - start);
    bool integral = whole.find_first_not_of(L"0123456789") == std::wstring::npos;
    if (integral) {
        size_t mark = r.i;
        if (r.take(L' ') || r.take(L'-')) {
            double frac;
            if (readFraction(r, frac)) {
                out += frac;
                return true;
            }
        }
        r.i = mark;
    }
    return true;
}

// Feet and inches: "F'", "F'-I\"", "F'I", "I\"", with I a number as above.
bool readFeetInches(Reader& r, double& out) {
    size_t start = r.i;
    double first;
    if (!readNumber(r, first)) return false;
    if (r.take(L'\'')) {
        double inches = 0;
        r.take(L'-');
        if (!r.atEnd()) {
            if (!readNumber(r, inches)) { r.i = start; return false; }
            r.take(L'"');
        }
        out = first * 12.0 + inches;
        return true;
    }
    r.take(L'"');
    out = first;
    return true;
}

// Degrees, minutes and seconds: parts "45d" (or "45%%d", "45\u00B0"), "30'" and "15\"",
// each a number with its mark, in that order, at least one of them.
bool readDms(Reader& r, double& degrees) {
    static const double perDegree[] = {1.0, 60.0, 3600.0};
    double total = 0;
    int lastLevel = -1;
    while (true) {
        size_t mark = r.i;
        double part;
        if (!readUnsigned(r, part, false)) break;
        int level;
        if (r.takeNoCase(L'd') || r.takeText(L"%%d") || r.take(L'\u00B0')) level = 0;
        else if (r.take(L'\'')) level = 1;
        else if (r.take(L'"')) level = 2;
        else level = -1;
        if (level <= lastLevel) {
            r.i = mark;
            break;
        }
        total += part / perDegree[level];
        lastLevel = level;
    }
    degrees = total;
    return lastLevel >= 0;
}

// An angle in degrees (not yet normalised) from any accepted form but a bearing.
bool readAngleDegrees(Reader& r, int unit, double& degrees) {
    size_t start = r.i;
    double v;
    if (readDms(r, v)) {
        degrees = v;
        return true;
    }
    r.i = start;
    if (!readUnsigned(r, v, true)) return false;
    if (r.takeNoCase(L'g')) { degrees = v * 0.9; return true; }
    if (r.takeNoCase(L'r')) { degrees = v * 180.0 / kPi; return true; }
    switch (unit) {
    case 2: degrees = v * 0.9; break;
    case 3: degrees = v * 180.0 / kPi; break;
    default: degrees = v; break;
    }
    return true;
}

// A bearing: "N45d30'E", "N 45d E", or one of "N", "S", "E", "W".
bool readBearing(const std::wstring& text, int unit, double& degrees) {
    if (text.size() == 1) {
        switch (std::towupper(text[0])) {
        case L'E': degrees = 0; return true;
        case L'N': degrees = 90; return true;
        case L'W': degrees = 180; return true;
        case L'S': degrees = 270; return true;
        }
        return false;
    }
    wchar_t from = static_cast<wchar_t>(std::towupper(text.front()));
    wchar_t toward = static_cast<wchar_t>(std::towupper(text.back()));
    if ((from != L'N' && from != L'S') || (toward != L'E' && toward != L'W')) return false;
    std::wstring middle = hostTrimBlanks(text.substr(1, text.size() - 2));
    Reader r{middle};
    double b;
    if (!readAngleDegrees(r, unit == 4 ? 0 : unit, b) || !r.atEnd()) return false;
    if (from == L'N') degrees = toward == L'E' ? 90 - b : 90 + b;
    else degrees = toward == L'W' ? 270 - b : 270 + b;
    return true;
}

}  // namespace

std::optional<double> parseDistance(const std::wstring& text, int unit) {
    if (unit < 1 || unit > 5) return std::nullopt;
    std::wstring t = hostTrimBlanks(text);
    Reader r{t};
    bool negative = r.take(L'-');
    if (!negative) r.take(L'+');
    double value;
    bool ok = (unit == 3 || unit == 4) ? readFeetInches(r, value) : readNumber(r, value);
    if (!ok || !r.atEnd()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> parseAngle(const std::wstring& text, int unit) {
    if (unit < 0 || unit > 4) return std::nullopt;
    std::wstring t = hostTrimBlanks(text);
    if (t.empty()) return std::nullopt;
    double degrees;
    if (!readBearing(t, unit, degrees)) {
        Reader r{t};
        bool negative = r.take(L'-');
        if (!negative) r.take(L'+');
        if (!readAngleDegrees(r, unit, degrees) || !r.atEnd()) return std::nullopt;
        if (negative) degrees = -degrees;
    }
    // Radians given past what a number of degrees can hold.
    if (!std::isfinite(degrees)) return std::nullopt;
    return ge_circle::foldAngle(radiansFromDegrees(degrees));
}

double radiansFromDegrees(double degrees) {
    const double radians = degrees * kPi / 180.0;
    return std::isfinite(radians) || !std::isfinite(degrees) ? radians : std::fmod(degrees, 360.0) * kPi / 180.0;
}
