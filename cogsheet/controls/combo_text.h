// The text of a combo box's selected item, which the gear table's dialogs read their
// lists by.
#pragma once

#include "mfc/controls.h"
#include "mfc/cstring.h"

// Empty when nothing is selected.
CString SelectedText(CComboBox& box);
