// Combo-box histories and their .cfg lists.
#include "draftlib/cfg_combo.h"

#include "draftlib/cfg_files.h"

namespace {

// Keeps a combo box's list as a history and carries it to and from a .cfg section. Saving passes
// the items through the module-wide pending value list, and loading adds the stored texts from a
// chain it then releases.
bool hasWindow(const CComboBox* combo) { return combo && combo->GetSafeHwnd(); }

}  // namespace

int PushComboRecentText(CComboBox* combo, const ACHAR* text, int maxCount) {
    if (maxCount < 1 || !hasWindow(combo) || !text) return 0;
    int countBefore = combo->GetCount();
    combo->InsertString(0, text);
    if (countBefore > 0) {
        // Runs from the bottom so that a deletion does not shift the items still to be checked,
        // and stops at 1 to spare the new item. Pushing B onto A, B, C gives B, A, B, C and then
        // B, A, C.
        for (int i = combo->GetCount() - 1; i >= 1; --i) {
            CString item;
            combo->GetLBText(i, item);
            if (item == text) combo->DeleteString(i);
        }
        while (combo->GetCount() > maxCount) combo->DeleteString(combo->GetCount() - 1);
    }
    combo->SetWindowText(text);
    return 1;
}

int SaveComboItemsToCfg(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, CComboBox* combo) {
    if (!name || !section || !prefix || !hasWindow(combo)) return 0;
    // Values still pending from elsewhere would otherwise be written ahead of the items. An empty
    // combo leaves nothing pending, so the write returns 0 and the file keeps its list.
    ClearPendingCfgValues();
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        AddPendingCfgValue(item);
    }
    return WriteCfgIndexedValues(name, section, prefix);
}

int LoadComboItemsFromCfg(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, CComboBox* combo) {
    if (!name || !section || !prefix || !hasWindow(combo)) return 0;
    resbuf* values = ReadCfgIndexedValues(name, section, prefix);
    for (resbuf* rb = values; rb; rb = rb->rbnext) combo->AddString(rb->resval.rstring ? rb->resval.rstring : L"");
    acutRelRb(values);
    return 1;
}
