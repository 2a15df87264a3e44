// Numeric field checks of dialog edit controls.
#include "draftlib/field_checks.h"

#include <cmath>
#include <functional>

#include "base/tchar_runtime.h"

namespace {

enum class Shape { Empty, NotNumeric, Whole, Partial };

struct NumericText {
    Shape shape = Shape::Empty;
    CString prefix;
};

NumericText numericPart(const CString& text, bool allowPoint) {
    NumericText result;
    if (text.IsEmpty()) return result;
    int n = 0;
    for (; n < text.GetLength(); ++n) {
        wchar_t ch = text.GetAt(n);
        bool ok = (ch >= L'0' && ch <= L'9') || (allowPoint && ch == L'.') || (n == 0 && (ch == L'+' || ch == L'-'));
        if (!ok) break;
    }
    result.prefix = text.Left(n);
    result.shape = n == 0 ? Shape::NotNumeric : n == text.GetLength() ? Shape::Whole : Shape::Partial;
    return result;
}

CString controlText(CWnd* control) {
    CString text;
    if (control && control->GetSafeHwnd()) control->GetWindowText(text);
    return text;
}

void setControl(CWnd* control, const CString& text) {
    if (control && control->GetSafeHwnd()) control->SetWindowText(text);
}

// The text a real check shows: "0" for a value within 1e-7 of 0, otherwise without
// trailing zeros after a point.
CString shownReal(const CString& text) {
    if (std::fabs(_wtof(text)) < 1e-7) return L"0";
    CString shown = text;
    if (shown.Find(L'.') > 0) {
        shown.TrimRight(L'0');
        shown.TrimRight(L'.');
    }
    return shown;
}

// The steps every check shares on the control's text. `inBounds` judges a number;
// `text` is the corrected text shown in the control and `number` its value.
struct Outcome {
    bool acceptable = false;
    CString text;    // what the control shows after the check
    double number = 0;
};

Outcome check(CWnd* control, const CString& defaultText, bool real, const std::function<bool(double)>& inBounds) {
    Outcome out;
    CString typed = controlText(control);
    NumericText numeric = numericPart(typed, real);
    double defaultNumber = real ? _wtof(defaultText) : _wtoi(defaultText);
    switch (numeric.shape) {
    case Shape::Empty:
    case Shape::NotNumeric:
        out.number = defaultNumber;
        out.text = defaultText;
        return out;
    case Shape::Whole:
        out.acceptable = true;
        out.text = typed;
        break;
    case Shape::Partial:
        out.text = numeric.prefix;
        break;
    }
    out.number = real ? _wtof(out.text) : _wtoi(out.text);
    if (!inBounds(out.number)) {
        out.acceptable = false;
        out.number = defaultNumber;
        out.text = defaultText;
    }
    return out;
}

bool intCheck(CString defaultText, int& value, CWnd* control, const std::function<bool(double)>& inBounds) {
    Outcome out = check(control, defaultText, false, inBounds);
    value = static_cast<int>(out.number);
    if (!out.acceptable) setControl(control, hostFormatC(L"%d", value).c_str());
    return out.acceptable;
}

bool realCheck(CString defaultText, double& value, CWnd* control, const std::function<bool(double)>& inBounds) {
    Outcome out = check(control, defaultText, true, inBounds);
    if (!(out.acceptable && std::fabs(value - out.number) <= 1e-6)) value = out.number;
    CString shown = shownReal(out.text);
    if (!out.acceptable || shown != controlText(control)) setControl(control, shown);
    return out.acceptable;
}

bool intTextCheck(CString defaultText, CString& text, CWnd* control, const std::function<bool(double)>& inBounds) {
    if (controlText(control).IsEmpty()) {
        text = defaultText;
        return true;
    }
    Outcome out = check(control, defaultText, false, inBounds);
    text = out.text;
    if (!out.acceptable) setControl(control, out.text);
    return out.acceptable;
}

bool realTextCheck(CString defaultText, CString& text, CWnd* control, const std::function<bool(double)>& inBounds) {
    if (controlText(control).IsEmpty()) {
        text = defaultText;
        return true;
    }
    Outcome out = check(control, defaultText, true, inBounds);
    CString shown = shownReal(out.text);
    text = shown;
    if (!out.acceptable || shown != controlText(control)) setControl(control, shown);
    return out.acceptable;
}

std::function<bool(double)> intRange(int min, int max) {
    return [=](double v) { return !(v < min || v > max); };
}
std::function<bool(double)> intBound(int kind, int bound) {
    return [=](double v) { return !((kind == 1 && v < bound) || (kind == 2 && v > bound)); };
}
std::function<bool(double)> realBound(int kind, double bound) {
    return [=](double v) { return !((kind == 1 && bound > v) || (kind == 2 && bound < v)); };
}
std::function<bool(double)> realRange(double min, double max) {
    return [=](double v) { return !(min > v || max < v); };
}

}  // namespace

bool CheckIntRange(int min, int max, CString defaultText, int& value, CWnd* control) {
    return intCheck(defaultText, value, control, intRange(min, max));
}

bool CheckIntBound(int kind, int bound, CString defaultText, int& value, CWnd* control) {
    return intCheck(defaultText, value, control, intBound(kind, bound));
}

bool CheckRealBound(int kind, double bound, CString defaultText, double& value, CWnd* control) {
    return realCheck(defaultText, value, control, realBound(kind, bound));
}

bool CheckRealRange(double min, double max, CString defaultText, double& value, CWnd* control) {
    return realCheck(defaultText, value, control, realRange(min, max));
}

bool CheckRealTextBound(int kind, double bound, CString defaultText, CString& text, CWnd* control) {
    return realTextCheck(defaultText, text, control, realBound(kind, bound));
}

bool CheckRealTextRange(double min, double max, CString defaultText, CString& text, CWnd* control) {
    return realTextCheck(defaultText, text, control, realRange(min, max));
}

bool CheckIntTextRange(int min, int max, CString defaultText, CString& text, CWnd* control) {
    return intTextCheck(defaultText, text, control, intRange(min, max));
}

bool CheckIntTextBound(int kind, int bound, CString defaultText, CString& text, CWnd* control) {
    return intTextCheck(defaultText, text, control, intBound(kind, bound));
}

bool FilterNumericField(CWnd* control, CString defaultText) {
    CString typed = controlText(control);
    NumericText numeric = numericPart(typed, true);
    if (numeric.shape == Shape::Empty) return true;
    if (numeric.shape == Shape::Whole) {
        setControl(control, typed);
        return true;
    }
    setControl(control, numeric.shape == Shape::NotNumeric ? defaultText : numeric.prefix);
    return false;
}
