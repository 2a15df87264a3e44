// Inverse involute, number formatting and splitters of the gear-table module.
#include "cogsheet/frame/number_helpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <string>

#include "mfc/stdio_file.h"
#include "win/message_box.h"

namespace {

// Inverts the involute function by a table lookup followed by bisection and a short walk, and
// formats and cuts text. The lookup picks the bracket by line number alone; the refinement then
// works with tan itself and not with the values in the file. The text helpers share no state, and
// both splitters clear their output before filling it.
constexpr double kPi = 3.141592653589793;
constexpr double kInv60 = 0.684853256372279;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// The index of the first line of the table whose value is not below x (the line count
// when there is none); -1 when the file cannot be opened.
int FirstLineNotBelow(double x, const CString& tablePath) {
    CStdioFile file;
    if (!file.Open(tablePath, CStdioFile::modeRead | CStdioFile::typeText)) return -1;
    int index = 0;
    CString line;
    while (file.ReadString(line)) {
        // Stopping at the first hit relies on values that ascend through the file.
        if (x <= std::wcstod(line.GetString(), nullptr)) break;
        ++index;
    }
    file.Close();
    return index;
}

}  // namespace

double InverseInvolute(double x, const CString& tablePath) {
    const int index = FirstLineNotBelow(x, tablePath);
    if (index < 0) {
        MessageBoxW(nullptr, L"无数据文件", L"", MB_ICONEXCLAMATION | MB_OK);
        return 0.0;
    }
    double lo, hi;
    if (x > kInv60 && index > 60) {
        const double hiDegrees = 60.0 + (index - 60) / 12.0;
        hi = Radians(hiDegrees);
        lo = Radians(hiDegrees - 1.0 / 12.0);
    } else {
        // Index 0, for an x of 0 or less, gives the bracket -1 to 0 degrees.
        lo = Radians(index - 1.0);
        hi = Radians(index);
    }
    // Nineteen halvings shrink one degree to about 3.3e-8 radians, which leaves the walk below
    // some 33 steps of 1e-9.
    for (int step = 0; step < 19; ++step) {
        const double mid = lo + (hi - lo) * 0.5;
        if (std::tan(mid) - mid > x)
            hi = mid;
        else
            lo = mid;
    }
    while (hi > lo) {
        const double miss = lo + x - std::tan(lo);
        if (miss > -1e-9 && miss < 1e-9) break;
        lo += 1e-9;
    }
    return lo;
}

CString FormatNumber(double value, int n) {
    const double p = std::pow(10.0, std::abs(n));
    const double rounded = std::floor(value * p + 0.5) / p;
    if (!std::isfinite(rounded)) return CString();
    // The largest double has 309 digits before the point, which fit with sign and decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%lf", rounded);
    CString text(buffer);
    int start = 0;
    if (n >= 1) {
        const int point = text.Find(L'.');
        // With n = 2, "1.500000" may lose zeros only from index 4 on and gives "1.50"; with n = 8
        // the start lies past the end and all six decimals stay.
        start = point < 0 ? text.GetLength() : point + 1 + n;
    }
    int end = text.GetLength();
    while (end > start) {
        const wchar_t last = text[end - 1];
        if (last == L'0') {
            --end;
            continue;
        }
        // Trimming ends at the point, so "10.000000" gives "10" and not "1".
        if (last == L'.') --end;
        break;
    }
    return text.Left(end);
}

void SplitByComma(const CString& text, CStringArray& parts) {
    parts.RemoveAll();
    int from = 0;
    while (from <= text.GetLength()) {
        int comma = text.Find(L',', from);
        if (comma < 0) comma = text.GetLength();
        if (comma > from) parts.Add(text.Mid(from, comma - from));
        from = comma + 1;
    }
}

void SplitBySpace(const CString& text, CStringArray& parts) {
    parts.RemoveAll();
    CString rest = text;
    rest.Trim();
    if (!rest.IsEmpty()) {
        // Starts at 1 because rest[0] may be the space kept by the previous cut.
        for (int i = 1; i < rest.GetLength();) {
            if (rest[i] != L' ') {
                ++i;
                continue;
            }
            parts.Add(rest.Left(i));
            rest = rest.Mid(i);
            i = 1;
        }
    }
    parts.Add(rest);
}

CString PrepareDeviationText(const CString& text, wchar_t sign) {
    CString prepared = text;
    prepared.Trim();
    if (prepared == L"0") return L" 0";
    if (!prepared.IsEmpty() && std::iswdigit(prepared[0])) return CString(std::wstring(1, sign).c_str()) + prepared;
    return prepared;
}
