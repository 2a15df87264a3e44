// CqimNumEdit: an edit that passes only the keystrokes of a decimal number (see
// NumberFieldAcceptsKey); CComboDropWidth: a combo box whose drop-down list widens to its
// widest item each time it opens.
#pragma once

#include "mfc/controls.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"

class CqimNumEdit : public CEdit {
public:
    // The range this field describes; nothing consults it and no value is refused for it.
    CString m_strLowerOperator = L">";
    double m_dLower = 0.0;
    CString m_strJoin = L"and";
    CString m_strUpperOperator = L"<";
    double m_dUpper = 10000000.0;
    CString m_strRange = L">0 and <10000000";

protected:
    afx_msg void OnChar(UINT character, UINT repeats, UINT flags);
    DECLARE_MESSAGE_MAP()
};

// The window text read as a decimal number (its leading number, 0 when there is none).
double GetWindowDouble(CWnd* window);

class CComboDropWidth : public CComboBox {
protected:
    // The widest item's text (in the combo window's default font) plus the sizing-border
    // height becomes the drop-down width; 0 for an empty combo.
    afx_msg void OnDropdown();
    DECLARE_MESSAGE_MAP()
};
