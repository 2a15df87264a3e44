// Reading, trimming and incrementing numbers held in texts.
#include "draftlib/number_text.h"

#include <cmath>

#include <cwchar>
#include <string>

#include "base/format.h"
#include "base/tchar_runtime.h"

namespace {

// The characters CString::Trim takes off a text's ends.
bool IsTrimmedSpace(wchar_t ch) { return (ch >= 0x09 && ch <= 0x0D) || ch == L' ' || ch == 0x3000; }

}  // namespace

// Validates the whole text before converting anything, so value stays untouched on every false.
// Short numbers are computed directly, and the others go to the C runtime.
bool TextToDouble(const wchar_t* text, int length, double& value) {
    while (length > 0 && IsTrimmedSpace(text[length - 1])) --length;
    while (length > 0 && IsTrimmedSpace(text[0])) ++text, --length;
    // A lone minus is refused, whereas a lone plus passes and reads as 0 like an empty text.
    if (length == 1 && text[0] == L'-') return false;
    double sign = 1.0;
    if (length > 0 && (text[0] == L'-' || text[0] == L'+')) {
        if (text[0] == L'-') sign = -1.0;
        ++text;
        --length;
    }
    // Must come before the conversion, as _wtof would accept the exponent in "1e5" and stop
    // quietly at the comma in "12,5".
    for (int i = 0; i < length; ++i) {
        const wchar_t ch = text[i];
        if (!((ch >= L'0' && ch <= L'9') || ch == L'.')) return false;
    }
    // Digits and at most one point, fifteen digits or fewer: the digits as a whole number
    // and a division by the power of ten of the point's place are both exact, and so the
    // quotient is the correctly rounded value the C runtime reads.
    if (length <= 15 + 1) {
        double whole = 0.0;
        int points = 0, afterPoint = 0;
        for (int i = 0; i < length; ++i) {
            if (text[i] == L'.') {
                ++points;
                continue;
            }
            // "12.50" gathers 1250 with two digits after the point, and 1250 / 100 gives 12.5.
            whole = whole * 10.0 + static_cast<double>(text[i] - L'0');
            if (points > 0) ++afterPoint;
        }
        // Texts with several points fall through to the runtime, which stops at the second one:
        // "1.2.3" reads as 1.2.
        if (points <= 1 && length - points <= 15) {
            static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            value = whole / kPowersOfTen[afterPoint] * sign;
            return true;
        }
    }
    // Else read as the C runtime reads the text up to its end.
    wchar_t shortText[64];
    std::wstring longText;
    const wchar_t* digits = shortText;
    // At most 63 characters fit, leaving room for the terminator.
    if (length < 64) {
        std::wmemcpy(shortText, text, static_cast<size_t>(length));
        shortText[length] = L'\0';
    } else {
        longText.assign(text, static_cast<size_t>(length));
        digits = longText.c_str();
    }
    value = _wtof(digits) * sign;
    return true;
}

bool TextToDouble(CString text, double& value) {
    return TextToDouble(static_cast<const wchar_t*>(text), text.GetLength(), value);
}

std::wstring FixedPointText(double value, int decimals) {
    return hostFormatC(L"%.*f", decimals < 0 ? 0 : decimals, value);
}

std::wstring FormatWithReal(const wchar_t* format, double value) { return hostFormatC(format, value); }

CString TrimNumberText(CString text) {
    // Without this check "100" would lose its zeros. With a point present, the trimming of zeros
    // stops there at the latest.
    if (text.Find(L'.') < 0) return text;
    text.TrimRight(L'0');
    text.TrimRight(L'.');
    return text;
}

// A text that is a number as a whole takes the first path, where any fraction is dropped.
// Otherwise only the last run of digits changes: "P12-3B" splits into "P12-", 3 and "B".
CString IncrementNumberInText(CString text, int increment) {
    CString prefix, number, suffix;
    double whole = 0;
    if (TextToDouble(text, whole)) {
        number.Format(L"%lld", static_cast<long long>(increment) + static_cast<long long>(std::trunc(whole)));
    } else {
        int end = text.GetLength() - 1;
        while (end >= 0 && !(text.GetAt(end) >= L'0' && text.GetAt(end) <= L'9')) --end;
        if (end < 0) return text;
        int begin = end;
        while (begin > 0 && text.GetAt(begin - 1) >= L'0' && text.GetAt(begin - 1) <= L'9') --begin;
        prefix = text.Left(begin);
        suffix = text.Mid(end + 1);
        long long value = 0;
        for (int i = begin; i <= end; ++i) value = value * 10 + (text.GetAt(i) - L'0');
        // A run of zeros is left as it is, so "A0" stays "A0".
        if (value <= 0) return text;
        number.Format(L"%lld", static_cast<long long>(increment) + value);
    }
    // Restores the leading zeros lost in the conversion: A009 gives 10, padded to 010. A longer
    // result just grows, as A999 to A1000.
    while (prefix.GetLength() + number.GetLength() + suffix.GetLength() < text.GetLength())
        number.Insert(0, L'0');
    return prefix + number + suffix;
}

bool ParseNumberRange(CString text, double& low, double& high) {
    int at = text.Find(L'~');
    // The tilde is tried first so that "-5~10" can have a negative low end. With hyphens only, the
    // first one splits, and "-5-10" fails because nothing stands before it.
    if (at < 0) at = text.Find(L'-');
    if (at < 1) return false;
    double a = 0, b = 0;
    if (!TextToDouble(text.Left(at), a) || !TextToDouble(text.Mid(at + 1), b)) return false;
    low = a;
    high = b;
    return true;
}

void RoundNumberText(ACHAR* text, int decimals) {
    if (!text || !*text) return;
    const wchar_t* point = std::wcschr(text, L'.');
    if (!point) return;
    int d = static_cast<int>(point - text);
    int length = static_cast<int>(std::wcslen(text));
    // Index of the first digit to drop. For "2.675" and two decimals, d is 1 and i is 4, the final
    // 5.
    int i = d + decimals + 1;
    if (decimals >= 0 && i < length) {
        text[i + 1] = L'\0';
        bool roundUp = text[i] >= L'5';
        text[i] = L'\0';
        if (roundUp) {
            // Finds the character that takes the carry, passing over nines and the point. "19.96"
            // to one decimal is cut to "19.9", and the carry makes it "20.0".
            int j = i - 1;
            while (j >= 0 && (text[j] == L'9' || text[j] == L'.')) --j;
            // Nothing but nines: "9.96" to one decimal becomes "10". The extra digit takes the
            // point's old place, so the text still fits its buffer.
            if (j < 0) {
                text[0] = L'1';
                for (int k = 1; k <= d; ++k) text[k] = L'0';
                text[d + 1] = L'\0';
                return;
            }
            ++text[j];
            for (int k = j + 1; k < i; ++k)
                if (text[k] == L'9') text[k] = L'0';
            if (!std::wcschr(text, L'.')) return;
        }
    }
    // A point is still in the text here, so the zeros of the whole part are kept: "20.0" shrinks
    // to "20." and then to "20".
    int end = static_cast<int>(std::wcslen(text));
    while (end > 1 && text[end - 1] == L'0') text[--end] = L'\0';
    if (end > 1 && text[end - 1] == L'.') text[--end] = L'\0';
}
