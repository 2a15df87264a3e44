// The balloon item texts of the row-input dialogs.
#include "partlist/input/balloon_item_texts.h"

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"

namespace {

// The fraction is cut off, so "12.7" counts as 12. Text that does not convert counts as 0.
int NumberOf(const CString& text) {
    double value = 0;
    return TextToDouble(text, value) ? static_cast<int>(value) : 0;
}

}  // namespace

bool IsColumnKey(const CString& key, const wchar_t* name) {
    return key.CompareNoCase(name) == 0 || key.CompareNoCase(CString(L"[") + name + L"]") == 0;
}

// Each row adds one entry to all three arrays, even when its cells are empty, so entry i always
// belongs to grid row firstRow + i. Callers index the arrays on that basis.
BalloonItemTexts BalloonItemTextsOfRows(const CGridCtrl& grid, const CStringArray& keys, int firstRow, int lastRow,
                                        bool barsAsBlanks) {
    BalloonItemTexts texts;
    for (int r = firstRow; r <= lastRow; ++r) {
        CString detail, upper, lower;
        for (int c = 0; c < keys.GetSize(); ++c) {
            const CString& key = keys[c];
            if (IsColumnKey(key, L"序号")) continue;
            CString text = grid.GetItemText(r, c);
            if (barsAsBlanks) text.Replace(L"|", L" ");
            // The index texts are taken before the empty check below, so a cleared cell still
            // yields an empty index text that replaces the old one. A filled index cell also goes
            // into the detail like any other column.
            if (IsColumnKey(key, L"上标")) {
                upper = text;
                texts.hasUpper = true;
            } else if (IsColumnKey(key, L"下标")) {
                lower = text;
                texts.hasLower = true;
            }
            if (text.IsEmpty()) continue;
            // The separator is added only once something precedes it. Keys [A], [B], [C] with
            // cells "x", "", "y" give "[A]=x@@[C]=y".
            if (!detail.IsEmpty()) detail += L"@@";
            detail += key + L"=" + text;
        }
        texts.details.Add(detail);
        texts.uppers.Add(upper);
        texts.lowers.Add(lower);
    }
    return texts;
}

AcGePoint3d BalloonPosition(AcDbObjectId id) {
    AcGePoint3d position;
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, id, AcDb::kForRead) == Acad::eOk) {
        position = balloon->GetPosition();
        balloon->close();
    }
    return position;
}

// The item is read into locals and copied to the record's current-item fields only after GetItem
// succeeds. Number, flag and extra text are carried over unchanged, and SetItemTexts then replaces
// the rest. Callers follow up with SetItem to put the changed current item back at its index.
bool TakeItemTexts(CKVDoRev& record, int index, const BalloonItemTexts& texts, int i) {
    CString number, upper, lower, detail, extra;
    int flag = 0;
    if (record.GetItem(index, number, flag, upper, lower, detail, extra) != RTNORM) return false;
    record.sItemNumber = number;
    record.iItemFlag = flag;
    record.sItemUpper = upper;
    record.sItemLower = lower;
    record.sItemExtra = extra;
    SetItemTexts(record, texts, i);
    return true;
}

void SetItemTexts(CKVDoRev& record, const BalloonItemTexts& texts, int i) {
    record.sItemDetail = texts.details[i];
    // The detail applies to every style. The index texts below are for style 5 alone, and a column
    // the grid lacks leaves the existing index as it was.
    if (record.iDoRevStyle != 5) return;
    if (texts.hasUpper) record.sItemUpper = texts.uppers[i];
    if (texts.hasLower) record.sItemLower = texts.lowers[i];
}

void PassTextsToSameNumber(const CKVDoRev& record, AcDbObjectId self, const AcGePoint3d& position,
                           const BalloonItemTexts& texts, int i) {
    AcDbObjectIdArray ids;
    CUIntArray indices;
    if (FindDoRevByNumber(position, NumberOf(record.sItemNumber), record.sClassName, ids, indices) <= 1) return;
    // The two arrays run in parallel: indices[k] is the matching item inside balloon ids[k], and
    // it may differ from i, which only selects the text.
    for (int k = 0; k < ids.length() && k < indices.GetSize(); ++k) {
        // The caller holds this balloon's record itself and saves it after its own loop.
        if (ids[k] == self) continue;
        CKVDoRev other;
        const int index = static_cast<int>(indices[k]);
        if (other.LoadFromId(ids[k]) != RTNORM || !TakeItemTexts(other, index, texts, i)) continue;
        other.SetItem(index);
        ads_name name;
        if (acdbGetAdsName(name, ids[k]) == Acad::eOk) other.SaveToEntity(name, true);
    }
}
