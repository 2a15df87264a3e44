// Dialog data exchange: DDX_ moves values between members and controls (to the
// controls when m_bSaveAndValidate is FALSE, from them when TRUE), DDV_ checks them.
// A failed conversion or check shows the framework's message box, puts the focus on
// the control (selecting an edit's text) and fails the exchange (UpdateData gives
// FALSE, and OnOK keeps the dialog open).
//
// Messages: "请输入一个整数。" for a bad integer, "请输入一个数字。" for a bad number,
// "请输入一个介于 %d 和 %d 之间的整数。" / "请输入一个介于 %s 和 %s 之间的数字。" for a
// range, "请输入不超过 %d 个字符。" for a length; all with MB_ICONEXCLAMATION.
//
// DDX_Radio takes the first radio button of a group: the value is the index of the
// checked button of the group (0 the first), -1 when none is checked.
#pragma once

#include "mfc/cstring.h"
#include "mfc/cwnd.h"

class CUserException {};

class HOST_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Shows nothing: the caller has told the user; focuses the last prepared control
    // and throws CUserException.
    [[noreturn]] void Fail();
    HWND m_lastControl = nullptr;
    bool m_lastWasEdit = false;
};

HOST_API void DDX_Text(CDataExchange* dx, int id, CString& value);
HOST_API void DDX_Text(CDataExchange* dx, int id, int& value);
HOST_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
HOST_API void DDX_Text(CDataExchange* dx, int id, long& value);
HOST_API void DDX_Text(CDataExchange* dx, int id, short& value);
HOST_API void DDX_Text(CDataExchange* dx, int id, double& value);
HOST_API void DDX_Text(CDataExchange* dx, int id, float& value);
HOST_API void DDX_Check(CDataExchange* dx, int id, int& value);
HOST_API void DDX_Radio(CDataExchange* dx, int id, int& value);
HOST_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
HOST_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
HOST_API void DDX_CBString(CDataExchange* dx, int id, CString& value);
HOST_API void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
HOST_API void DDX_LBIndex(CDataExchange* dx, int id, int& index);
HOST_API void DDX_LBString(CDataExchange* dx, int id, CString& value);

HOST_API void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
HOST_API void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
HOST_API void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue);
HOST_API void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minValue, float maxValue);
HOST_API void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
