// The selected item's text of a combo box.
#include "cogsheet/controls/combo_text.h"

CString SelectedText(CComboBox& box) {
    CString text;
    const int index = box.GetCurSel();
    if (index >= 0) box.GetLBText(index, text);
    return text;
}
