// Loading, cells and writing of the row record.
#include "partlist/model/table_row_record.h"

#include <cwchar>
#include <string_view>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_databases.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_restack.h"

namespace {

constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";

bool IsNullText(const CString& text) { return text.CompareNoCase(L"NULL") == 0; }

// What a row carries into the items of its balloons.
struct RowItemTexts {
    CString number;
    CString detail;
    CString upper, lower;
    bool hasUpper = false, hasLower = false;
};

RowItemTexts CollectRowItemTexts(const CStringArray& cells) {
    RowItemTexts texts;
    for (int i = 0; i < cells.GetSize(); ++i) {
        CStringArray fields;
        SplitString(cells[i], L'|', fields);
        if (fields.GetSize() < 2) continue;
        const CString content = fields[0];
        const CString value = IsNullText(fields[1]) ? CString() : fields[1];
        const bool numberCell = content.CompareNoCase(L"[序号]") == 0 || content.CompareNoCase(L"序号") == 0;
        if (numberCell) {
            if (!value.IsEmpty()) texts.number = value;
            continue;
        }
        if (content.CompareNoCase(L"[上标]") == 0 || content.CompareNoCase(L"上标") == 0) {
            texts.upper = value;
            texts.hasUpper = true;
        }
        if (content.CompareNoCase(L"[下标]") == 0 || content.CompareNoCase(L"下标") == 0) {
            texts.lower = value;
            texts.hasLower = true;
        }
        if (value.IsEmpty()) continue;
        if (!texts.detail.IsEmpty()) texts.detail += L"@@";
        texts.detail += content + L"=" + value;
    }
    return texts;
}

}  // namespace

int CKVDoRevTableRow::LoadFromId(AcDbObjectId id) {
    TableRowParam p;
    const int status = ReadRowParams(id, p);
    if (status != RTNORM) return status;
    iRowType = p.iRowType;
    iShow = p.iShow;
    sDesignName = p.sDesignName;
    sClassName = p.sClassName;
    iDoRev = p.iDoRev;
    sTableName = p.sTableName;
    dDrawingScale = p.dDrawingScale;
    dRowHeight = p.dRowHeight;
    dTextHeight = p.dTextHeight;
    dTextDist = p.dTextDist;
    dTextOffset = p.dTextOffset;
    iHLineColor = p.iHLineColor;
    iVLineColor = p.iVLineColor;
    iBorderColor = p.iBorderColor;
    iTextColor = p.iTextColor;
    sTextStyle = p.sTextStyle;
    iFlagPos = p.iFlagPos;
    iFlagCell = p.iFlagCell;
    iXLineColor = p.iXLineColor;
    sFlag = p.sFlag;
    sHandle = GetHandleString(id);
    iColumns = SplitBraceFields(p.sColumnDetail, asCells);
    return RTNORM;
}

int CKVDoRevTableRow::LoadFromName(const ads_name entity) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk || id.isNull()) return RTNONE;
    return LoadFromId(id);
}

void CKVDoRevTableRow::InitFromDefine(CKVDoRevTableDefine& d) {
    asCells.RemoveAll();
    dRowHeight = d.dRowHeight;
    dTextHeight = d.dTextHeight;
    dTextDist = d.dBottom;
    dTextOffset = d.dSide;
    iBorderColor = d.iBColor;
    iHLineColor = d.iHLColor;
    iVLineColor = d.iVLColor;
    iTextColor = d.iTColor;
    iColumns = d.iColumnNums;
    sTableName = d.sTableName;
    sTextStyle = d.sTStyle;
    for (int i = 0; i < d.iColumnNums; ++i) {
        d.GetColumn(i);
        CString cell;
        const CString content = d.sColField.IsEmpty() ? d.sColTitle : L"[" + d.sColField + L"]";
        cell.Format(L"%s|NULL|%.4f|%d|%d", content.GetString(), d.dColWidth, d.iColAlign, d.iColShow);
        asCells.Add(cell);
    }
}

void CKVDoRevTableRow::ApplyTableLayout(CKVDoRevTableDefine& d, const CString& tableName) {
    dRowHeight = d.dRowHeight;
    dTextHeight = d.dTextHeight;
    dTextDist = d.dBottom;
    dTextOffset = d.dSide;
    iHLineColor = d.iHLColor;
    iVLineColor = d.iVLColor;
    iBorderColor = d.iBColor;
    iTextColor = d.iTColor;
    sTextStyle = d.sTStyle;
    sTableName = tableName;
    ClearCells();
    for (int i = 0; i < d.iColumnNums; ++i) {
        if (d.GetColumn(i) != RTNORM) continue;
        sCellContent = d.sColField.IsEmpty() ? d.sColTitle : L"[" + d.sColField + L"]";
        dCellWidth = d.dColWidth;
        iCellAlign = d.iColAlign;
        iCellShow = d.iColShow;
        AddCell();
    }
}

void CKVDoRevTableRow::ClearCells() {
    asCells.RemoveAll();
    iColumns = 0;
}

int CKVDoRevTableRow::AddCell() {
    if (!IsStorableDetailKey(sCellContent)) return RTERROR;
    CString cell;
    cell.Format(L"%s|NULL|%.4f|%d|%d", sCellContent.GetString(), dCellWidth, iCellAlign, iCellShow);
    asCells.Add(cell);
    iColumns = static_cast<int>(asCells.GetSize());
    return RTNORM;
}

int CKVDoRevTableRow::GetCell(int index) {
    sCellContent.Empty();
    sCellValue.Empty();
    dCellWidth = 0;
    iCellAlign = 0;
    iCellShow = 0;
    if (index < 0 || index >= asCells.GetSize()) return RTNONE;
    CStringArray fields;
    SplitString(asCells[index], L'|', fields);
    if (fields.GetSize() == 0) return RTNONE;
    sCellContent = fields[0];
    if (fields.GetSize() > 1) sCellValue = IsNullText(fields[1]) ? CString() : fields[1];
    double value = 0;
    if (fields.GetSize() > 2 && TextToDouble(fields[2], value)) dCellWidth = value;
    if (fields.GetSize() > 3 && TextToDouble(fields[3], value)) iCellAlign = static_cast<int>(value);
    if (fields.GetSize() > 4 && TextToDouble(fields[4], value)) iCellShow = static_cast<int>(value);
    return RTNORM;
}

// A cell is "name|value|..."; only its first two fields are looked at, without splitting
// the rest (the editor reads every cell of every row as it opens).
CString CKVDoRevTableRow::GetCellValue(const CString& field) const {
    for (int i = 0; i < asCells.GetSize(); ++i) {
        const CString& cell = asCells[i];
        const int bar = cell.Find(L'|');
        if (bar < 0 || !FieldNameMatches(cell.Left(bar), field)) continue;
        const int next = cell.Find(L'|', bar + 1);
        return next < 0 ? cell.Mid(bar + 1) : cell.Mid(bar + 1, next - bar - 1);
    }
    return CString();
}

int CKVDoRevTableRow::SetCellValue(const CString& field, const CString& value) {
    if (!IsStorableDetailValue(value)) return RTERROR;
    // The cell's name is read without splitting the others; the value between the first
    // two bars is replaced, what follows the second kept as it is.
    for (int i = 0; i < asCells.GetSize(); ++i) {
        const CString& cell = asCells[i];
        const int bar = cell.Find(L'|');
        if (bar < 0 || !FieldNameMatches(cell.Left(bar), field)) continue;
        const int next = cell.Find(L'|', bar + 1);
        asCells[i] = cell.Left(bar + 1) + (value.IsEmpty() ? CString(L"NULL") : value) +
                     (next < 0 ? CString() : cell.Mid(next));
        return RTNORM;
    }
    return RTNONE;
}

bool CKVDoRevTableRow::CellsStorable() const {
    // A cell's name stands before its first bar, its value up to the next.
    for (int i = 0; i < asCells.GetSize(); ++i) {
        const CString& cell = asCells[i];
        if (cell.FindOneOf(L"{}") >= 0) return false;
        const int bar = cell.Find(L'|');
        if (bar < 0) continue;
        const int next = cell.Find(L'|', bar + 1);
        if (!IsStorableDetailKey(cell.Left(bar)) ||
            !IsStorableDetailValue(next < 0 ? cell.Mid(bar + 1) : cell.Mid(bar + 1, next - bar - 1)))
            return false;
    }
    return true;
}

TableRowParam CKVDoRevTableRow::MakeBlock() {
    if (iXLineColor == 0) iXLineColor = iTextColor;
    TableRowParam p;
    p.iRowType = iRowType;
    p.iShow = iShow;
    p.sDesignName = sDesignName;
    p.sClassName = sClassName;
    p.iDoRev = iDoRev;
    p.sTableName = sTableName;
    p.iColumns = iColumns;
    p.dDrawingScale = dDrawingScale;
    p.dRowHeight = dRowHeight;
    p.dTextHeight = dTextHeight;
    p.dTextDist = dTextDist;
    p.dTextOffset = dTextOffset;
    p.iHLineColor = iHLineColor;
    p.iVLineColor = iVLineColor;
    p.iBorderColor = iBorderColor;
    p.iTextColor = iTextColor;
    p.sTextStyle = sTextStyle;
    for (int i = 0; i < asCells.GetSize(); ++i) p.sColumnDetail += L"{" + asCells[i] + L"}";
    p.iFlagPos = iFlagPos;
    p.iFlagCell = iFlagCell;
    p.iXLineColor = iXLineColor;
    p.sFlag = sFlag;
    return p;
}

int CKVDoRevTableRow::CreateEntity(ads_name entity, const AcGePoint3d& point, AcDbObjectId& id) {
    if (!CellsStorable()) return RTERROR;
    const TableRowParam block = MakeBlock();
    AcDbObjectId created;
    const int status = InvokeCreateTableRowEnt(-1, point, block, L"0", created);
    if (status != RTNORM) return status;
    id = created;
    sHandle = GetHandleString(created);
    acdbHandEnt(sHandle, entity);
    return status;
}

namespace {

// The block of the record with the row's corners as its property list holds them.
TableRowParam WithRowCorners(TableRowParam block, const CZRVDimEntity* row) {
    AcGePoint3d* corners[] = {&block.ptBase0, &block.ptBase1, &block.ptBase2, &block.ptBase3};
    const wchar_t* keys[] = {L"ptBase0", L"ptBase1", L"ptBase2", L"ptBase3"};
    for (int c = 0; c < 4; ++c) {
        PropertyValueRecord corner;
        if (row->FindProperty(keys[c], corner)) *corners[c] = corner.pointValue;
    }
    return block;
}

bool IsRowKind(const CZRVDimEntity* row) {
    PropertyValueRecord kind;
    return row->FindProperty(L"EntityName", kind) && kind.textValue.CompareNoCase(kRowKind) == 0;
}

}  // namespace

int CKVDoRevTableRow::UpdateEntity(const ads_name entity, bool copyToBalloons) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk || !CellsStorable()) return RTERROR;
    CZRVDimEntity* row = nullptr;
    // Read first: a row that holds the block already is not opened for write.
    if (acdbOpenObject(row, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    if (!IsRowKind(row)) {
        row->close();
        return RTERROR;
    }
    const TableRowParam made = MakeBlock();
    const AcDbObjectIdArray links = row->GetTableRowLinkIds();
    const bool holds = row->TableRowListWouldHold(WithRowCorners(made, row));
    row->close();
    if (!holds) {
        if (acdbOpenObject(row, id, AcDb::kForWrite) != Acad::eOk) return RTERROR;
        row->SetTableRowParam(WithRowCorners(made, row));
        row->close();
    }
    if (copyToBalloons) CopyToBalloons(id, links);
    return RTNORM;
}

bool CKVDoRevTableRow::RowWouldStay(AcDbObjectId id) {
    const bool storable = CellsStorable();  // else UpdateEntity writes nothing
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool stays = IsRowKind(row) && row->TableRowAlreadyHolds(row->TableRowBlock()) &&
                       (!storable || row->TableRowListWouldHold(WithRowCorners(MakeBlock(), row)));
    row->close();
    return stays;
}

namespace {

// CellsStorable of the cells a record cuts from the detail, read in the detail.
bool DetailCellsStorable(const CString& detail) {
    bool storable = true;
    ForEachBraceField(detail.GetString(), detail.GetLength(), [&](const wchar_t* text, int length, int) {
        const std::wstring_view cell(text, static_cast<size_t>(length));
        if (!storable || cell.find_first_of(L"{}") != std::wstring_view::npos) {
            storable = false;
            return;
        }
        const size_t bar = cell.find(L'|');
        if (bar == std::wstring_view::npos) return;
        const std::wstring_view key = cell.substr(0, bar), rest = cell.substr(bar + 1);
        const std::wstring_view value = rest.substr(0, rest.find(L'|'));
        storable = key.find(L'=') == std::wstring_view::npos && key.find(L"@@") == std::wstring_view::npos &&
                   value.find(L"@@") == std::wstring_view::npos;
    });
    return storable;
}

// Whether the detail is the record's cells put together again ("{" cell "}" each): then
// it is a run of such groups with no brace inside a cell. Also counts the cells.
bool DetailIsItsCells(const CString& detail, int& cells) {
    const wchar_t* text = detail.GetString();
    const int length = detail.GetLength();
    cells = 0;
    bool inside = false;
    for (int i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (c == L'{') {
            if (inside) return false;
            inside = true;
        } else if (c == L'}') {
            if (!inside) return false;
            inside = false;
            ++cells;
        } else if (!inside) {
            return false;
        }
    }
    return !inside;
}

// Whether the block MakeBlock gives of a record loaded from the row's block, with the
// row's corners as its property list holds them, has every listed field of the block,
// for a detail that is its cells put together: the record copies the block's fields but
// the cell count, the detail, the cross-line colour (0 taken as the text colour) and the
// corners. The corners need no look: a row whose list holds its block holds the block's
// corners in its point groups.
bool RecordBlockIsRowBlock(const TableRowParam& p) {
    int cells = 0;
    return DetailIsItsCells(p.sColumnDetail, cells) && cells == p.iColumns && !(p.iXLineColor == 0 && p.iTextColor != 0);
}

}  // namespace

bool CKVDoRevTableRow::LoadedRowWouldStay(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    // The block LoadFromId would copy, where it reads it without a write open.
    if (const TableRowParam* p = RowBlockReadInPlace(entity)) {
        const CZRVDimEntity* row = CZRVDimEntity::cast(entity);
        // TableRowAlreadyHolds of the row's own block: its list holds the block and a
        // refill keeps it (a block is the same as itself). Cells that cannot be stored are
        // not written (UpdateEntity writes nothing), so the record's block counts only for
        // cells that can. The block read in place is a row's (its "EntityName" names the
        // row kind).
        const bool inStep = row->TableRowListWouldHold(*p) && row->TableRowRefillKeepsBlock();
        if (inStep) NoteRowInStepWithItsBlock(id, row->hostStateStamp(), *p);
        const bool stays = inStep && (RecordBlockIsRowBlock(*p) || !DetailCellsStorable(p->sColumnDetail));
        entity->close();
        return stays;
    }
    entity->close();
    CKVDoRevTableRow record;
    return record.LoadFromId(id) == RTNORM && record.RowWouldStay(id);
}

// Writes the row's number, upper and lower texts and detail into the item of every
// balloon of the link list that links the row back.
void CKVDoRevTableRow::CopyToBalloons(AcDbObjectId rowId, const AcDbObjectIdArray& links) const {
    const RowItemTexts texts = CollectRowItemTexts(asCells);
    for (int l = 0; l < links.length(); ++l) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, links[l], AcDb::kForRead) != Acad::eOk) continue;
        int item = -1;
        PropertyValueRecord kind;
        if (balloon->FindProperty(L"EntityName", kind) && kind.textValue.CompareNoCase(kBalloonKind) == 0)
            item = balloon->GetDoRevLinkIds().find(rowId);
        balloon->close();
        if (item < 0) continue;
        CKVDoRev record;
        ads_name name;
        if (record.LoadFromId(links[l]) != RTNORM || item >= record.iItemCount ||
            acdbGetAdsName(name, links[l]) != Acad::eOk)
            continue;
        CString number, upper, lower, detail, extra;
        int flag = 0;
        record.GetItem(item, number, flag, upper, lower, detail, extra);
        record.sItemNumber = texts.number;
        record.iItemFlag = flag;
        record.sItemUpper = record.iDoRevStyle == 5 && texts.hasUpper ? texts.upper : upper;
        record.sItemLower = record.iDoRevStyle == 5 && texts.hasLower ? texts.lower : lower;
        record.sItemDetail = texts.detail;
        record.sItemExtra = extra;
        if (record.SetItem(item) == RTNORM) record.SaveToEntity(name, false);
    }
}
