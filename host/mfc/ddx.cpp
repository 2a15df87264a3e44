// Data exchange between dialog members and controls, with the framework's parsing and
// failure behaviour.
#include "mfc/ddx.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "mfc/control_procs.h"
#include "mfc/resource_handle.h"
#include "mfc/window_system.h"
#include "win/message_box.h"

// Moves values between dialog controls and variables, in the direction given by
// m_bSaveAndValidate: true reads the controls, false fills them. Each exchange first prepares its
// control, which records it as the last one and whether it is an edit. Failed checks show a
// message and then call Fail, which uses that record to return the focus and throws
// CUserException. A DDV check must therefore follow the DDX call of its own control, before
// another control is prepared.
HWND CDataExchange::PrepareCtrl(int id) {
    HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_lastControl = h;
    m_lastWasEdit = false;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND h = PrepareCtrl(id);
    // Set after PrepareCtrl, which clears the flag.
    m_lastWasEdit = true;
    return h;
}

// Throws in both directions, so nothing after a call to it runs. Focus moves only when saving, and
// an edit also gets its whole text selected, ready to be typed over.
void CDataExchange::Fail() {
    if (!m_bSaveAndValidate) throw CUserException();
    if (m_lastControl) {
        ::SetFocus(m_lastControl);
        if (m_lastWasEdit) SendMessageW(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

namespace {

std::wstring controlText(HWND h) {
    int n = GetWindowTextLengthW(h);
    // One extra character makes room for the terminating zero, which the resize below removes
    // again.
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    GetWindowTextW(h, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

void setControlText(HWND h, const std::wstring& s) { SetWindowTextW(h, s.c_str()); }

std::wstring trimmed(const std::wstring& s) {
    size_t a = s.find_first_not_of(L" \t");
    if (a == std::wstring::npos) return L"";
    size_t b = s.find_last_not_of(L" \t");
    return s.substr(a, b - a + 1);
}

// The whole text must be a number: leading and trailing blanks are allowed.
bool parseLong(const std::wstring& text, long long& out) {
    std::wstring t = trimmed(text);
    if (t.empty()) return false;
    wchar_t* end = nullptr;
    // The conversion sets errno on overflow but does not clear it on success, so an older error
    // would otherwise refuse a good number.
    errno = 0;
    out = std::wcstoll(t.c_str(), &end, 10);
    // Requiring the end of the text refuses "12abc", where the conversion stops after 12.
    return errno == 0 && end && *end == 0;
}

bool parseDouble(const std::wstring& text, double& out) {
    std::wstring t = trimmed(text);
    if (t.empty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    out = std::wcstod(t.c_str(), &end);
    // The conversion also accepts "inf" and "nan" as text; the finite test refuses them.
    return errno == 0 && end && *end == 0 && std::isfinite(out);
}

// The message comes first, so the focus is set after the box has closed. May be marked noreturn
// because Fail throws on both of its paths.
[[noreturn]] void failWith(CDataExchange* dx, const wchar_t* message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    dx->Fail();
}

template <class T>
void exchangeInteger(CDataExchange* dx, int id, T& value, long long lo, long long hi) {
    HWND h = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        setControlText(h, std::to_wstring(value));
        return;
    }
    long long v = 0;
    // Parsing in 64 bits lets the range be tested before narrowing. For a short, "40000" parses
    // but exceeds 32767 and is refused, leaving the variable as it was.
    if (!parseLong(controlText(h), v) || v < lo || v > hi) failWith(dx, L"请输入一个整数。");
    value = static_cast<T>(v);
}

// Reals are shown with up to 15 significant digits (6 for float), as the framework does.
std::wstring formatReal(double v, int digits) {
    wchar_t buffer[64];
    swprintf(buffer, 64, L"%.*g", digits, v);
    return buffer;
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND h = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) value = controlText(h).c_str();
    else setControlText(h, value.GetString());
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeInteger(dx, id, value, INT32_MIN, INT32_MAX); }
// Held to the 32-bit range even where long is wider.
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeInteger(dx, id, value, INT32_MIN, INT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, short& value) { exchangeInteger(dx, id, value, INT16_MIN, INT16_MAX); }
// With 0 as the lower bound, "-1" is refused instead of wrapping to a large number.
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeInteger(dx, id, value, 0, UINT32_MAX); }

void DDX_Text(CDataExchange* dx, int id, double& value) {
    HWND h = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        setControlText(h, formatReal(value, 15));
        return;
    }
    double v = 0;
    if (!parseDouble(controlText(h), v)) failWith(dx, L"请输入一个数字。");
    value = v;
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
    HWND h = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        // Six digits hide the noise of the conversion to double: 0.1f shows as 0.1, where 15
        // digits would give 0.100000001490116.
        setControlText(h, formatReal(value, 6));
        return;
    }
    double v = 0;
    // The size is tested before the cast, since a double outside the float range has no defined
    // result there. "1e39" is a valid double but is refused here.
    if (!parseDouble(controlText(h), v) || std::fabs(v) > 3.402823466e38) failWith(dx, L"请输入一个数字。");
    value = static_cast<float>(v);
}

// The check state is passed as a number and not as a yes or no, so the third state of a
// three-state box (2) survives in both directions.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) value = static_cast<int>(SendMessageW(h, BM_GETCHECK, 0, 0));
    else SendMessageW(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// The variable holds the zero-based position of the checked button in its group, or -1 when none
// is checked. Without a window record for the control it is left untouched.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND h = dx->PrepareCtrl(id);
    WindowRecord* first = findWindowRecord(h);
    if (first == nullptr) return;
    std::vector<HWND> group = radioGroupOf(*first);
    if (dx->m_bSaveAndValidate) value = -1;
    for (size_t i = 0; i < group.size(); ++i) {
        if (dx->m_bSaveAndValidate) {
            if (SendMessageW(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) value = static_cast<int>(i);
        } else {
            // Every button is written, so the old choice is cleared too. With value 1 in a group
            // of three the states become off, on, off; with -1 all go off.
            SendMessageW(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // An object already attached to a window is left alone, so the exchange can run again without
    // subclassing twice.
    if (control.m_hWnd != nullptr) return;
    HWND h = dx->PrepareCtrl(id);
    if (h == nullptr || !control.SubclassWindow(h)) throw CUserException();
}

// No selection reads as -1, and writing -1 clears the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) index = static_cast<int>(SendMessageW(h, CB_GETCURSEL, 0, 0));
    else SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = controlText(h).c_str();
        return;
    }
    // A prefix match selects the item; otherwise the text goes into the edit part (a
    // drop-down list ignores it).
    if (SendMessageW(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        SetWindowTextW(h, value.GetString());
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = controlText(h).c_str();
        return;
    }
    // Only an item equal to the whole text counts: "1" does not pick "10", as the prefix match of
    // DDX_CBString could. The search only finds the item, so selecting it is a separate step.
    int i = static_cast<int>(SendMessageW(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())));
    if (i != CB_ERR) SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    else SetWindowTextW(h, value.GetString());
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) index = static_cast<int>(SendMessageW(h, LB_GETCURSEL, 0, 0));
    else SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        int i = static_cast<int>(SendMessageW(h, LB_GETCURSEL, 0, 0));
        // Without a selection there is no item to ask for its length, so the string is emptied.
        if (i < 0) {
            value.Empty();
            return;
        }
        int n = static_cast<int>(SendMessageW(h, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
        // The reported length leaves out the terminating zero that the list box writes after the
        // text.
        std::wstring s(static_cast<size_t>(n) + 1, L'\0');
        SendMessageW(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s.data()));
        value = CString(s.c_str(), n);
        return;
    }
    // Selects by prefix, searching from the top of the list. There is no fallback as for a combo
    // box, since a list box has no edit part to take the text.
    SendMessageW(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
}

// Both bounds are allowed: with 1 to 10, 10 passes and 11 fails. The check only reads the value,
// so a variable already filled keeps the refused number.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    std::wstring m = L"请输入一个介于 " + std::to_wstring(minValue) + L" 和 " + std::to_wstring(maxValue) + L" 之间的整数。";
    failWith(dx, m.c_str());
}

// Compares unsigned, so a value such as 3000000000, which does not fit an int, is still judged
// correctly.
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    std::wstring m = L"请输入一个介于 " + std::to_wstring(minValue) + L" 和 " + std::to_wstring(maxValue) + L" 之间的整数。";
    failWith(dx, m.c_str());
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue) {
    // Written as a test for being inside the range, so a NaN, which fails each comparison, is
    // refused and not let through.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    std::wstring m = L"请输入一个介于 " + formatReal(minValue, 15) + L" 和 " + formatReal(maxValue, 15) + L" 之间的数字。";
    failWith(dx, m.c_str());
}

void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minValue, float maxValue) {
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    // Bounds are printed with the same six digits as the float in the control, so the message
    // matches what the user sees.
    std::wstring m = L"请输入一个介于 " + formatReal(minValue, 6) + L" 和 " + formatReal(maxValue, 6) + L" 之间的数字。";
    failWith(dx, m.c_str());
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (!dx->m_bSaveAndValidate) {
        // When filling, the limit is set on the control itself, so typing stops at maxChars. It
        // goes to the last prepared control, hence the call must directly follow that control's
        // exchange.
        if (dx->m_lastControl) SendMessageW(dx->m_lastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    // Still needed when saving, because the edit limit applies to typing and not to text set by
    // the program.
    if (value.GetLength() <= maxChars) return;
    std::wstring m = L"请输入不超过 " + std::to_wstring(maxChars) + L" 个字符。";
    failWith(dx, m.c_str());
}
