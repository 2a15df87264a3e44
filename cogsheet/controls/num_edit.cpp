// The number field and the widening drop-down.
#include "cogsheet/controls/num_edit.h"

#include <algorithm>
#include <cwchar>

#include "cogsheet/controls/number_keys.h"
#include "mfc/cdc.h"
#include "win/system_metrics.h"

// The edit filters WM_CHAR: characters that pass NumberFieldAcceptsKey go on to CEdit, the others
// end here. Text set with SetWindowText does not come this way, so GetWindowDouble copes with any
// text by reading its leading number. The combo measures its items on the reflected CBN_DROPDOWN,
// so changed items count at the next opening.
BEGIN_MESSAGE_MAP(CqimNumEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CComboDropWidth, CComboBox)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CComboDropWidth::OnDropdown)
END_MESSAGE_MAP()

void CqimNumEdit::OnChar(UINT character, UINT repeats, UINT flags) {
    int start = 0, end = 0;
    // The selection's start serves as the caret.
    GetSel(start, end);
    CString text;
    GetWindowText(text);
    if (NumberFieldAcceptsKey(static_cast<wchar_t>(character), text, start)) CEdit::OnChar(character, repeats, flags);
}

double GetWindowDouble(CWnd* window) {
    CString text;
    if (window) window->GetWindowText(text);
    return std::wcstod(text.GetString(), nullptr);
}

void CComboDropWidth::OnDropdown() {
    CClientDC dc(this);
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CString item;
        GetLBText(i, item);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(item).cx) + GetSystemMetrics(SM_CYFRAME));
    }
    SetDroppedWidth(static_cast<UINT>(widest));
}
