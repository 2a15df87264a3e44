// Header drawing entries: shown by title, found as files.
#include "partlist/layout/header_lists.h"

#include "ads/find_file.h"
#include "ads/resbuf.h"
#include "draftlib/path_text.h"
#include "mfc/controls.h"
#include "mfc/file_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/layout/layout_settings.h"
#include "win/file_api.h"

// Settings entries become combo box text here, and that text becomes a file again. LoadHeaderCombo
// shows titles where it can and seeds the settings when the stored list is too short, while
// ReloadHeaderCombo shows the entries as stored. Since a shown entry may be a bare title,
// ResolveHeaderEntry completes the extension before it searches.
CString HeaderEntryShown(const CString& entry) {
    const CString title = GetFileTitle(entry);
    if (PathFileExistsW((GetSupportFolderPart() + L"\\" + title + L".dwg").GetString())) return title;
    return entry;
}

bool ResolveHeaderEntry(const CString& entry, CString& file) {
    file = entry;
    // "Head" becomes "Head.dwg" and "Head.DWG" stays, but "Part.1" becomes "Part.1.dwg", as no
    // other ending counts as an extension.
    if (file.GetLength() < 4 || file.Right(4).CompareNoCase(L".dwg") != 0) file += L".dwg";
    if (PathFileExistsW(file.GetString())) return true;
    ACHAR found[1024] = {};
    if (acedFindFile(file.GetString(), found, 1024) != RTNORM) return false;
    file = found;
    return true;
}

// With count 3, the indexes -1 and 3 both give 0. A count of 0 gives 0 too, which selects nothing
// in an empty combo.
int IndexInRange(int index, int count) { return index >= 0 && index < count ? index : 0; }

void ComboEntries(CComboBox& combo, CStringArray& entries) {
    entries.RemoveAll();
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        entries.Add(text);
    }
}

void LoadHeaderCombo(CComboBox& combo, const wchar_t* listKey, const wchar_t* indexKey,
                     const std::vector<const wchar_t*>& defaults, int defaultSelection, int writtenIndex) {
    CStringArray entries;
    ReadLayoutList(listKey, entries);
    // With two defaults, a stored list of one entry is dropped and overwritten below, while one of
    // five is used in full. The combo is not cleared first, so it has to come in empty.
    if (entries.GetSize() >= static_cast<INT_PTR>(defaults.size())) {
        for (INT_PTR i = 0; i < entries.GetSize(); ++i) combo.AddString(HeaderEntryShown(entries[i]));
        combo.SetCurSel(IndexInRange(ReadLayoutInt(indexKey, 0), combo.GetCount()));
        return;
    }
    entries.RemoveAll();
    for (const wchar_t* entry : defaults) {
        combo.AddString(entry);
        entries.Add(entry);
    }
    combo.SetCurSel(defaultSelection);
    WriteLayoutList(listKey, entries);
    // The written index may differ from the selection just made; it takes effect when the combo is
    // next filled from the settings.
    WriteLayoutInt(indexKey, writtenIndex);
}

void ReloadHeaderCombo(CComboBox& combo, const wchar_t* listKey, const wchar_t* indexKey) {
    combo.ResetContent();
    CStringArray entries;
    ReadLayoutList(listKey, entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) combo.AddString(entries[i]);
    combo.SetCurSel(IndexInRange(ReadLayoutInt(indexKey, 0), combo.GetCount()));
}

void RebuildHeaderTooltip(CToolTipCtrl*& tooltip, CWnd* dialog, std::initializer_list<CComboBox*> combos) {
    // The pointer must be null or own a control, since the old one is deleted together with its
    // tips. The new control is the caller's to delete.
    delete tooltip;
    tooltip = new CToolTipCtrl;
    tooltip->Create(dialog);
    for (CComboBox* combo : combos) {
        // Without a selection the index is -1, which has no text to fetch.
        if (combo->GetCurSel() < 0) continue;
        CString text;
        combo->GetLBText(combo->GetCurSel(), text);
        tooltip->AddTool(combo, text);
    }
}

int SelectOrAddEntry(CComboBox& combo, const CString& path, int from) {
    for (int i = from; i < combo.GetCount(); ++i) {
        CString entry;
        combo.GetLBText(i, entry);
        // Entries before `from` are not compared, so a path equal to one of those is appended
        // again.
        if (entry.CompareNoCase(path) != 0) continue;
        combo.SetCurSel(i);
        return i;
    }
    const int added = combo.AddString(path);
    combo.SetCurSel(added);
    return added;
}

bool ChooseDrawingFile(CWnd* owner, CString& path) {
    CFileDialog chooser(TRUE, L"dwg", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"AutoCAD 图形 (*.dwg) |*.dwg||",
                        owner);
    // On cancel the caller's path is left as it was.
    if (chooser.DoModal() != IDOK) return false;
    path = chooser.GetPathName();
    return true;
}
