// The header drawing lists of the layout dialogs (settings "TitleMain" and "TitleOther"):
// how an entry is shown and how it is found as a file.
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

class CComboBox;
class CToolTipCtrl;
class CWnd;

// The entry's file title when a drawing of that title lies in the support folder, else
// the entry as stored.
CString HeaderEntryShown(const CString& entry);
// The file of an entry: ".dwg" appended unless it ends so (any case), the name as it
// stands when that file exists, else the host's search path. The name as tried and false
// when neither has it.
bool ResolveHeaderEntry(const CString& entry, CString& file);
// The stored index when it lies in 0 .. count - 1, else 0.
int IndexInRange(int index, int count);
// Selects the entry equal to the path (without regard to case) from position `from` on,
// or appends the path and selects it; the position selected.
int SelectOrAddEntry(CComboBox& combo, const CString& path, int from);
// Asks for a drawing file with the host system's file-open dialog ("dwg" files, only
// existing ones); false when the user cancels.
bool ChooseDrawingFile(CWnd* owner, CString& path);
// The combo's entries in order.
void ComboEntries(CComboBox& combo, CStringArray& entries);
// Fills the combo from the settings list: with at least as many entries as `defaults`
// each entry shown as HeaderEntryShown and the index key's entry selected (entry 0 when
// out of range); with fewer, the defaults with `defaultSelection` selected, the defaults
// written back as the list and `writtenIndex` as the index key.
void LoadHeaderCombo(CComboBox& combo, const wchar_t* listKey, const wchar_t* indexKey,
                     const std::vector<const wchar_t*>& defaults, int defaultSelection, int writtenIndex);
// Refills the combo with the list's entries as stored and selects the index key's entry.
void ReloadHeaderCombo(CComboBox& combo, const wchar_t* listKey, const wchar_t* indexKey);
// A new tooltip control of the dialog with the selected text of each combo as its tip.
void RebuildHeaderTooltip(CToolTipCtrl*& tooltip, CWnd* dialog, std::initializer_list<CComboBox*> combos);
