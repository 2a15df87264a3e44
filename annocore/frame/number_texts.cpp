// Number texts: trimmed printing, scale and ratio texts, text tests, comma fields and
// point texts.
#include "annocore/frame/number_texts.h"

#include <cmath>

#include "ads/char_class.h"
#include "ads/conversions.h"
#include "ads/print.h"
#include "draftlib/number_text.h"

namespace {

// Prints numbers as trimmed texts and reads ratios, comma fields, distances and points back from
// texts. Both number printers share formatTrimmed, and scale texts are built on one of them.
// Distances go through acdbDisToF with one unit mode, so IsDistanceText and the point parser read
// the same notation. The parsers and tests answer 0 for text they do not accept.
constexpr double kLargestPrintable = 999999999999.0;
constexpr int kRatioSideChars = 199;
constexpr int kPointFieldChars = 24;
constexpr int kDecimalUnits = 2;

// Beyond the limit, of either sign, the result is 0 and the text stays as it was.
int formatTrimmed(double x, const wchar_t* format, CString& text) {
    if (std::fabs(x) > kLargestPrintable) return 0;
    CString printed;
    printed.Format(format, x);
    text = TrimNumberText(printed);
    return 1;
}

// The distance of a field, when the field is short enough and reads as one.
bool readDistance(const CString& field, int maxChars, double& value) {
    if (field.GetLength() > maxChars) return false;
    return acdbDisToF(field.GetString(), kDecimalUnits, &value) == RTNORM;
}

}  // namespace

int FormatTrimmedNumber(double x, CString& text) { return formatTrimmed(x, L"%lf", text); }

int FormatTrimmedReal(double x, CString& text) { return formatTrimmed(x, L"%f", text); }

void FormatScaleText(double scale, CString& text) {
    if (std::fabs(scale - 0.0) < 0.0001) {
        acedAlert(L"比例不能为0.0, 已设为0.0001.");
        scale = 0.0001;
    }
    text.Empty();
    CString number;
    // The side that is not 1 is printed as 1 or more: 50 gives 1:50 and 0.5 gives 2:1. The bound
    // just under 1 keeps a scale a rounding error short of 1 on the first form.
    if (scale > 0.99999) {
        FormatTrimmedNumber(scale, number);
        text.Format(L"1:%s", number.GetString());
    } else {
        FormatTrimmedNumber(1.0 / scale, number);
        text.Format(L"%s:1", number.GetString());
    }
}

double ParseRatioText(CString text) {
    const int colon = text.Find(L':');
    if (colon <= 0 || colon == text.GetLength() - 1) return 0;
    const CString before = text.Left(colon);
    const CString after = text.Mid(colon + 1);
    if (before.GetLength() > kRatioSideChars || after.GetLength() > kRatioSideChars) return 0;
    double a = 0;
    double b = 0;
    if (!TextToDouble(before, a) || !TextToDouble(after, b)) return 0;
    // The first side over the second, so 1:50 gives 0.02, the inverse of the scale FormatScaleText
    // prints that way.
    return a > 0 && b > 0 ? a / b : 0;
}

int IsAllDigits(const wchar_t* text) {
    if (!text || !*text) return 0;
    for (const wchar_t* c = text; *c; ++c)
        if (!acutIsDigit(*c)) return 0;
    return 1;
}

// Empty text passes here, unlike in IsAllDigits.
int IsAllLetters(const wchar_t* text) {
    if (!text) return 0;
    for (const wchar_t* c = text; *c; ++c)
        if (!acutIsAlpha(*c)) return 0;
    return 1;
}

int IsDistanceText(const wchar_t* text) {
    if (!text || !*text) return 0;
    double value = 0;
    return acdbDisToF(text, kDecimalUnits, &value) == RTNORM ? 1 : 0;
}

int HasExtension(CString name, CString extension) {
    // Four characters are compared, so the extension comes with its dot and needs a name before
    // it.
    if (name.GetLength() < 5) return 0;
    return name.Right(4).CompareNoCase(extension) == 0 ? 1 : 0;
}

// Fields count from 0: for a,b,c and n = 1 the second comma returns b.
void GetCommaField(CString text, int n, CString& field) {
    field.Empty();
    int k = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        if (c != L',') {
            field += c;
            continue;
        }
        if (k == n) return;
        // A closing comma before field n is reached gives nil, as a,b, does for n = 2.
        if (i == text.GetLength() - 1 && k < n) {
            field = L"nil";
            continue;
        }
        ++k;
        field.Empty();
    }
}

int ParsePointText(CString text, AcGePoint3d& point) {
    if (text.GetLength() < 3) return 0;
    const int first = text.Find(L',');
    if (first < 0) return 0;
    const int second = text.Find(L',', first + 1);
    if (second >= 0 && text.Find(L',', second + 1) >= 0) return 0;
    double x = 0;
    double y = 0;
    double z = 0;
    if (!readDistance(text.Left(first), kPointFieldChars, x)) return 0;
    // With two fields the point's z keeps the caller's value; a field that fails leaves the whole
    // point unchanged.
    if (second < 0) {
        if (!readDistance(text.Mid(first + 1), kPointFieldChars, y)) return 0;
        point.x = x;
        point.y = y;
        return 1;
    }
    if (!readDistance(text.Mid(first + 1, second - first - 1), kPointFieldChars, y)) return 0;
    if (!readDistance(text.Mid(second + 1), kPointFieldChars, z)) return 0;
    point.set(x, y, z);
    return 1;
}
