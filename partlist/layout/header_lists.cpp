// Header drawing entries: shown by title, found as files.
#include "partlist/layout/header_lists.h"

#include "ads/find_file.h"
#include "ads/resbuf.h"
#include "draftlib/path_text.h"
#include "mfc/controls.h"
#include "partlist/frame/partlist_folders.h"
#include "win/file_api.h"

CString HeaderEntryShown(const CString& entry) {
    const CString title = GetFileTitle(entry);
    if (PathFileExistsW((GetSupportFolderPart() + L"\\" + title + L".dwg").GetString())) return title;
    return entry;
}

bool ResolveHeaderEntry(const CString& entry, CString& file) {
    file = entry;
    if (file.GetLength() < 4 || file.Right(4).CompareNoCase(L".dwg") != 0) file += L".dwg";
    if (PathFileExistsW(file.GetString())) return true;
    ACHAR found[1024] = {};
    if (acedFindFile(file.GetString(), found, 1024) != RTNORM) return false;
    file = found;
    return true;
}

int IndexInRange(int index, int count) { return index >= 0 && index < count ? index : 0; }

void ComboEntries(CComboBox& combo, CStringArray& entries) {
    entries.RemoveAll();
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        entries.Add(text);
    }
}
