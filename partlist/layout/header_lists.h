// The header drawing lists of the layout dialogs (settings "TitleMain" and "TitleOther"):
// how an entry is shown and how it is found as a file.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

class CComboBox;

// The entry's file title when a drawing of that title lies in the support folder, else
// the entry as stored.
CString HeaderEntryShown(const CString& entry);
// The file of an entry: ".dwg" appended unless it ends so (any case), the name as it
// stands when that file exists, else the host's search path. The name as tried and false
// when neither has it.
bool ResolveHeaderEntry(const CString& entry, CString& file);
// The stored index when it lies in 0 .. count - 1, else 0.
int IndexInRange(int index, int count);
// The combo's entries in order.
void ComboEntries(CComboBox& combo, CStringArray& entries);
