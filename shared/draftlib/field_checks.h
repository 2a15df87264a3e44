// Checks that keep numeric edit controls of dialogs valid. Each reads the control's
// text and returns true when it is acceptable; otherwise it corrects the value and the
// control and returns false. The numeric part of a text is its longest beginning of
// digits, with a sign allowed first and, for reals, points anywhere. Bound kinds: 1 the
// value may not lie below the bound, 2 not above it.
#pragma once

#include "mfc/cstring.h"
#include "mfc/cwnd.h"

bool CheckIntRange(int min, int max, CString defaultText, int& value, CWnd* control);
bool CheckIntBound(int kind, int bound, CString defaultText, int& value, CWnd* control);
bool CheckRealBound(int kind, double bound, CString defaultText, double& value, CWnd* control);
bool CheckRealRange(double min, double max, CString defaultText, double& value, CWnd* control);
// The same with the value kept as text; an empty control gives the default text and
// counts as acceptable.
bool CheckRealTextBound(int kind, double bound, CString defaultText, CString& text, CWnd* control);
bool CheckRealTextRange(double min, double max, CString defaultText, CString& text, CWnd* control);
bool CheckIntTextRange(int min, int max, CString defaultText, CString& text, CWnd* control);
bool CheckIntTextBound(int kind, int bound, CString defaultText, CString& text, CWnd* control);
// True for an empty text or one that is all numeric; otherwise the control is cut to its
// numeric beginning (or the default when there is none) and the result is false.
bool FilterNumericField(CWnd* control, CString defaultText);
