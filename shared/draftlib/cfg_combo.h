// Combo boxes kept as most-recent-first histories and saved to or loaded from the
// indexed lists of .cfg settings files.
#pragma once

#include "mfc/controls.h"

// Puts the text first in the list and in the edit field, removes other items with the
// same text (exact case) and trims the list to maxCount items. 0 when maxCount is below
// 1 or there is no combo window.
int PushComboRecentText(CComboBox* combo, const ACHAR* text, int maxCount);
// The combo's items, in list order, as the section's indexed list.
int SaveComboItemsToCfg(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, CComboBox* combo);
// Adds the section's indexed values to the combo (a sorted combo sorts them); 1 also
// when nothing was read.
int LoadComboItemsFromCfg(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, CComboBox* combo);
