// Loading, item operations and saving of the balloon record.
#include "partlist/model/balloon_record.h"

#include <span>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/entity/kind_record_fields.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_databases.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

// Moves a balloon between its stored parameter block and an editable record, and carries the
// result into the linked table rows. Loading copies the block and cuts its detail text into six
// parallel arrays, one slot per item. Item edits go through single staging fields that are checked
// before they reach the arrays. Saving joins the arrays back into one detail text, writes the
// block only when it would change the balloon, and can then refresh the rows. The handle kept at
// load time is what later finds the balloon's links, so linked rows can be asked for only after a
// load.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";

// The older block-reference form: the balloon's fields up to sFlag (no sDoRevFormat).
const KindRecord<DoRevParam>& OlderBalloonRecord() {
    // The field list is cut one short, which leaves out the last field; the span and the count
    // must be shortened together.
    static const KindRecord<DoRevParam> record{
        kBalloonKind, std::span<const ListField<DoRevParam>>(kDoRevRecordFields, kDoRevRecordCount - 1),
        kDoRevRecordCount - 1};
    return record;
}

// True when writing the block would leave the balloon as it is (most balloons a parts
// list writes back hold their items already): then it is not opened for write.
bool BalloonKeepsRecord(const ads_name entity, const DoRevParam& block) {
    AcDbObjectId id;
    CZRVDimEntity* balloon = nullptr;
    // A balloon that cannot be opened counts as changed, so the save goes on to the write, whose
    // status is then returned.
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(balloon, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool keeps = balloon->DoRevRecordWouldKeepBalloon(block);
    balloon->close();
    return keeps;
}

int FlagOf(const CString& text) {
    double value = 0;
    // Text that is no number, including an empty flag, reads as 0, and a fraction is cut off.
    return TextToDouble(text, value) ? static_cast<int>(value) : 0;
}

}  // namespace

int IsBalloonEntity(AcDbObjectId id) {
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    const bool balloon = entity->GetKindName().CompareNoCase(kBalloonKind) == 0;
    entity->close();
    return balloon ? int{RTNORM} : int{RTERROR};
}

int ReadBalloonParams(AcDbObjectId id, DoRevParam& block) {
    // Opened as a general entity because two forms are accepted: the annotation entity and the
    // older block reference.
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity)) {
        const bool balloon = annotation->GetKindName().CompareNoCase(kBalloonKind) == 0;
        if (balloon) annotation->GetDoRevParam(block);
        entity->close();
        return balloon ? int{RTNORM} : int{RTERROR};
    }
    const bool reference = AcDbBlockReference::cast(entity) != nullptr;
    // The entity is closed before the older record is read by name; only the result of the cast is
    // kept.
    entity->close();
    if (!reference) return RTERROR;
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return RTERROR;
    return ReadKindRecord(name, OlderBalloonRecord(), block);
}

void CKVDoRev::CopyFromBlock(const DoRevParam& p) {
    sDesignName = p.sDesignName;
    sClassName = p.sClassName;
    sTableName = p.sTableName;
    dDrawingScale = p.dDrawingScale;
    iDoRevStyle = p.iDoRevStyle;
    iLine = p.iLine;
    ptBase0 = p.ptBase0;
    ptBase1 = p.ptBase1;
    ptBase2 = p.ptBase2;
    ptBase3 = p.ptBase3;
    iOrder = p.iOrder;
    iArray = p.iArray;
    iArrow = p.iArrow;
    dDistd = p.dDistd;
    dValueD = p.dValueD;
    dValueH = p.dValueH;
    dValuem = p.dValuem;
    dValuen = p.dValuen;
    dValues = p.dValues;
    iTextColor = p.iTextColor;
    iLineColor = p.iLineColor;
    iLineHColor = p.iLineHColor;
    sTextStyle = p.sTextStyle;
    dTextHeight = p.dTextHeight;
    sFlag = p.sFlag;
    sDoRevFormat = p.sDoRevFormat;
    // The item count comes from the detail text itself, not from the block's own count field, so
    // the arrays and iItemCount agree from the start.
    SetItemsFromDetail(p.sDoRevDetail);
}

// The items cut as SplitBraceFields and SplitItemGroup cut them, read in place.
void CKVDoRev::SetItemsFromDetail(const CString& detail) {
    // The order of these pointers is the order of the fields in a stored group: number, flag,
    // upper, lower, detail, extra.
    CStringArray* arrays[kItemFieldCount] = {&asItemNumber, &asItemFlag, &asItemUpper,
                                             &asItemLower,  &asItemDetail, &asItemExtra};
    for (CStringArray* array : arrays) array->RemoveAll();
    ForEachBraceField(detail, detail.GetLength(), [&](const wchar_t* group, int length, int) {
        int field = 0, from = 0;
        // Runs to i == length so that the end of the group closes the last field. For "3|0|a|b|c|"
        // the bars close 3, 0, a, b and c, and the end adds an empty sixth field. Text after a
        // sixth field is dropped.
        for (int i = 0; i <= length && field < kItemFieldCount; ++i) {
            if (i < length && group[i] != L'|') continue;
            arrays[field++]->Add(CString(group + from, i - from));
            from = i + 1;
        }
        // Short groups are filled up so that each group adds one entry to all six arrays. "7"
        // becomes number 7, flag "0" and four empty texts.
        for (; field < kItemFieldCount; ++field) arrays[field]->Add(field == 1 ? CString(L"0") : CString());
    });
    iItemCount = static_cast<int>(asItemNumber.GetSize());
}

CString CKVDoRev::BuildDoRevDetail() const {
    CString detail;
    for (int i = 0; i < iItemCount; ++i) {
        const CString fields[kItemFieldCount] = {asItemNumber[i], asItemFlag[i],   asItemUpper[i],
                                                 asItemLower[i],  asItemDetail[i], asItemExtra[i]};
        detail += JoinItemGroup(fields);
    }
    return detail;
}

int CKVDoRev::LoadFromId(AcDbObjectId id) {
    // A balloon entity's block is read where it stands; the older form through a copy.
    CZRVDimEntity* balloon = nullptr;
    // The typed open fails for a block reference, which leads to the older form in the else
    // branch.
    if (acdbOpenObject(balloon, id, AcDb::kForRead) == Acad::eOk) {
        const bool isBalloon = balloon->IsKindNamed(kBalloonKind);
        // The block is copied while the entity is still open, because it is read from the entity
        // itself.
        if (isBalloon) CopyFromBlock(balloon->DoRevBlock());
        balloon->close();
        // An annotation of another kind ends here, before any field of the record has been
        // changed.
        if (!isBalloon) return RTERROR;
    } else {
        DoRevParam block;
        const int status = ReadBalloonParams(id, block);
        if (status != RTNORM) return status;
        CopyFromBlock(block);
    }
    // GetLinkedRowId finds the balloon again through this handle.
    sHandle = GetHandleString(id);
    return RTNORM;
}

int CKVDoRev::LoadFromName(const ads_name entity) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk || id.isNull()) return RTNONE;
    return LoadFromId(id);
}

int CKVDoRev::GetItemText(int i, CString& number) const {
    if (i < 0 || i >= iItemCount) return RTNONE;
    number = asItemNumber[i];
    return RTNORM;
}

int CKVDoRev::GetItem(int i, CString& number, int& flag, CString& upper, CString& lower, CString& detail,
                      CString& extra) const {
    // The shared getter checks the index first, so asItemDetail[i] is read only for a valid item,
    // and on RTNONE the outputs keep their values.
    if (GetItemNoDetail(i, number, flag, upper, lower, extra) != RTNORM) return RTNONE;
    detail = asItemDetail[i];
    return RTNORM;
}

int CKVDoRev::GetItemNoDetail(int i, CString& number, int& flag, CString& upper, CString& lower,
                              CString& extra) const {
    if (i < 0 || i >= iItemCount) return RTNONE;
    number = asItemNumber[i];
    flag = FlagOf(asItemFlag[i]);
    upper = asItemUpper[i];
    lower = asItemLower[i];
    extra = asItemExtra[i];
    return RTNORM;
}

int CKVDoRev::GetDetailValue(int i, const CString& key, CString& value) const {
    // Cleared before any check, so a bad index leaves an empty value. RefreshLinkedRows ignores
    // the status and uses the value as it is.
    value.Empty();
    if (i < 0 || i >= iItemCount) return RTNONE;
    return FindDetailValue(asItemDetail[i], key, value) ? int{RTNORM} : int{RTNONE};
}

int CKVDoRev::InsertItem(int i) {
    CString flag;
    flag.Format(L"%d", iItemFlag);
    const CString fields[kItemFieldCount] = {sItemNumber, flag, sItemUpper, sItemLower, sItemDetail, sItemExtra};
    // All six texts are checked before an array is touched. A refusal halfway through would leave
    // the arrays with different lengths.
    for (const CString& field : fields)
        if (!IsStorableField(field)) return RTERROR;
    CStringArray* arrays[kItemFieldCount] = {&asItemNumber, &asItemFlag, &asItemUpper,
                                             &asItemLower,  &asItemDetail, &asItemExtra};
    for (int f = 0; f < kItemFieldCount; ++f) {
        CStringArray& array = *arrays[f];
        // A negative index appends. An index past the end is first padded with empty slots: with 2
        // items, inserting at 4 adds empty items 2 and 3 and gives a count of 5.
        if (i < 0) {
            array.Add(fields[f]);
            continue;
        }
        while (array.GetSize() < i) array.Add(CString());
        array.InsertAt(i, fields[f]);
    }
    iItemCount = static_cast<int>(asItemNumber.GetSize());
    return RTNORM;
}

int CKVDoRev::SetItem(int i) {
    if (i < 0 || i >= iItemCount) return RTNONE;
    CString flag;
    flag.Format(L"%d", iItemFlag);
    const CString fields[kItemFieldCount] = {sItemNumber, flag, sItemUpper, sItemLower, sItemDetail, sItemExtra};
    // As in InsertItem, checking comes first, so an item is replaced whole or not at all.
    for (const CString& field : fields)
        if (!IsStorableField(field)) return RTERROR;
    asItemNumber[i] = fields[0];
    asItemFlag[i] = fields[1];
    asItemUpper[i] = fields[2];
    asItemLower[i] = fields[3];
    asItemDetail[i] = fields[4];
    asItemExtra[i] = fields[5];
    return RTNORM;
}

int CKVDoRev::RemoveItem(int i) {
    if (i < 0 || i >= iItemCount) return RTNONE;
    // The same slot leaves all six arrays; missing one would pair the later items with the fields
    // of their neighbours.
    asItemNumber.RemoveAt(i);
    asItemFlag.RemoveAt(i);
    asItemUpper.RemoveAt(i);
    asItemLower.RemoveAt(i);
    asItemDetail.RemoveAt(i);
    asItemExtra.RemoveAt(i);
    iItemCount = static_cast<int>(asItemNumber.GetSize());
    return RTNORM;
}

AcDbObjectId CKVDoRev::GetLinkedRowId(int i) const {
    ads_name name;
    AcDbObjectId balloon;
    // A record that was not loaded has no handle and gets a null id, as does one whose balloon can
    // no longer be found.
    if (sHandle.IsEmpty() || acdbHandEnt(sHandle, name) != RTNORM || acdbGetObjectId(balloon, name) != Acad::eOk)
        return AcDbObjectId();
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, balloon, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    // Links are read from the entity at each call, not kept in the record, so they show the
    // balloon's present state.
    const AcDbObjectIdArray links = entity->GetDoRevLinkIds();
    entity->close();
    if (i < 0 || i >= links.length()) return AcDbObjectId();
    // The linked entity must still be a table row; callers need only test the result for null.
    return IsTableRowEntity(links[i]) == RTNORM ? links[i] : AcDbObjectId();
}

bool CKVDoRev::ItemsStorable() const {
    const CStringArray* arrays[kItemFieldCount] = {&asItemNumber, &asItemFlag, &asItemUpper,
                                                   &asItemLower,  &asItemDetail, &asItemExtra};
    // Checks the arrays themselves, so it also covers texts that were loaded or set without
    // passing through InsertItem or SetItem.
    for (const CStringArray* array : arrays)
        for (int i = 0; i < array->GetSize(); ++i)
            if (!IsStorableField((*array)[i])) return false;
    return true;
}

int CKVDoRev::SaveToEntity(const ads_name entity, bool refreshRows) {
    // A record without items is not written, so saving cannot empty a balloon. RTNONE tells this
    // apart from the RTERROR given for texts that cannot be stored.
    if (iItemCount <= 0) return RTNONE;
    if (!ItemsStorable()) return RTERROR;
    // The default name is set in the record as well, so the row refresh below compares table names
    // with the same value that was written.
    if (sTableName.IsEmpty()) sTableName = L"<标准>";
    DoRevParam p;
    p.sDesignName = sDesignName;
    p.sClassName = sClassName;
    p.sTableName = sTableName;
    // The stored count is taken from the arrays, in step with the detail text built from them
    // below.
    p.iDoRevNums = iItemCount;
    p.dDrawingScale = dDrawingScale;
    p.iDoRevStyle = iDoRevStyle;
    p.iLine = iLine;
    p.iOrder = iOrder;
    p.iArray = iArray;
    p.iArrow = iArrow;
    p.dDistd = dDistd;
    p.dValueD = dValueD;
    p.dValueH = dValueH;
    p.dValuem = dValuem;
    p.dValuen = dValuen;
    p.dValues = dValues;
    p.iTextColor = iTextColor;
    p.iLineColor = iLineColor;
    p.iLineHColor = iLineHColor;
    p.sTextStyle = sTextStyle;
    p.dTextHeight = dTextHeight;
    p.sDoRevDetail = BuildDoRevDetail();
    p.ptBase0 = ptBase0;
    p.ptBase1 = ptBase1;
    p.ptBase2 = ptBase2;
    p.ptBase3 = ptBase3;
    p.sFlag = sFlag;
    p.sDoRevFormat = sDoRevFormat;
    // Skipping an unneeded write counts as success, so the rows are still refreshed when the
    // balloon itself already holds the items.
    const int status = BalloonKeepsRecord(entity, p) ? int{RTNORM} : WriteDoRevEntData(entity, p);
    // The refresh must follow the write and has no status of its own; the result describes the
    // balloon only.
    if (status == RTNORM && refreshRows) RefreshLinkedRows(entity);
    return status;
}

// Carries the items into the rows linked to the balloon, slot i to item i: the class, the
// table layout when the row's table differs from the balloon's, and the cell values.
void CKVDoRev::RefreshLinkedRows(const ads_name entity) const {
    AcDbObjectId balloon;
    if (acdbGetObjectId(balloon, entity) != Acad::eOk) return;
    CZRVDimEntity* opened = nullptr;
    if (acdbOpenObject(opened, balloon, AcDb::kForRead) != Acad::eOk) return;
    // The links are copied and the balloon is closed before any row is loaded or updated.
    const AcDbObjectIdArray links = opened->GetDoRevLinkIds();
    opened->close();
    for (int i = 0; i < links.length() && i < iItemCount; ++i) {
        ads_name rowName;
        if (links[i].isNull() || acdbGetAdsName(rowName, links[i]) != Acad::eOk) break;
        CKVDoRevTableRow row;
        if (row.LoadFromId(links[i]) != RTNORM) continue;
        row.sClassName = sClassName;
        // The layout is settled before the cells are walked, because the loop takes its column
        // count from the row. If the table definition cannot be loaded, the row keeps its own
        // layout and its cells are still filled.
        if (row.sTableName.CompareNoCase(sTableName) != 0) {
            CKVDoRevTableDefine define;
            if (define.Load(sTableName) == RTNORM) row.ApplyTableLayout(define, sTableName);
        }
        for (int c = 0; c < row.iColumns; ++c) {
            if (row.GetCell(c) != RTNORM) continue;
            const CString content = row.sCellContent;
            // Both spellings mark the number column, which is filled from the item number and not
            // looked up in the detail text.
            if (content == L"[序号]" || content == L"序号") {
                row.SetCellValue(L"[序号]", asItemNumber[i]);
                double number = 0;
                // The cell shows the text as typed while iDoRev needs a whole number: "12.9" gives
                // 12, and "A3" or a negative number gives 0.
                row.iDoRev = TextToDouble(asItemNumber[i], number) && number > 0 ? static_cast<int>(number) : 0;
                continue;
            }
            CString value;
            // The cell's content serves as the key into the item's detail. When the key is absent
            // the value is empty, and that empty value is what the cell receives.
            GetDetailValue(i, content, value);
            row.SetCellValue(content, value);
        }
        // Written once per row, after the class, layout and all cells are set.
        row.UpdateEntity(rowName, false);
    }
}
