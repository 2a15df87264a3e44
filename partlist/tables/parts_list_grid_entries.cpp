// The grid written into what the drawing holds: parts-list rows take their line's cells,
// balloon items their number and contents (every balloon of a shared number too).
#include <algorithm>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

bool IsKey(const CString& key, const wchar_t* field) {
    return key.CompareNoCase(field) == 0 ||
           IsBracketedName(std::wstring_view(key.GetString(), static_cast<size_t>(key.GetLength())), field);
}

CString CellText(CGridCtrl* grid, int row, int column) {
    CString text = grid->GetItemText(row, column);
    text.Replace(L"|", L" ");
    return text;
}

}  // namespace

bool CDLGXHTableDetail::GridCellNumber(const CString& text, int& number) {
    double value = 0;
    if (text.IsEmpty() || !TextToDouble(text, value)) return false;
    number = static_cast<int>(value);
    return true;
}

int CDLGXHTableDetail::GridLineEntry(int line) const { return static_cast<int>(rowEntry[line - 1]); }

int CDLGXHTableDetail::EntryKind(int entry) const { return static_cast<int>(entryInfo[entry].y); }

void CDLGXHTableDetail::SetRowShowOrder(AcDbObjectId rowId, int order) {
    if (IsTableRowEntity(rowId) != RTNORM) return;
    SetTableRowNumberField(rowId, &TableRowParam::iShow, [order](const TableRowParam&) { return order; });
}

void CDLGXHTableDetail::FillBalloonItemFromGrid(CKVDoRev& record, int item, int row) {
    CString number, upper, lower, detail, extra;
    int flag = 0;
    if (record.GetItem(item, number, flag, upper, lower, detail, extra) != RTNORM) return;
    detail.Empty();
    for (int i = 0; i < columnFields.GetSize(); ++i) {
        const CString& key = columnFields[i];
        if (IsKey(key, L"序号")) {
            number = m_pGrid->GetItemText(row, 0);
            continue;
        }
        const CString value = i + 1 < m_pGrid->GetColumnCount() ? CellText(m_pGrid, row, i + 1) : CString();
        if (!value.IsEmpty()) {
            if (!detail.IsEmpty()) detail += L"@@";
            detail += key + L"=" + value;
        }
        if (record.iDoRevStyle == 5 && IsKey(key, L"上标")) upper = value;
        if (record.iDoRevStyle == 5 && IsKey(key, L"下标")) lower = value;
    }
    record.sItemNumber = number;
    record.iItemFlag = flag;
    record.sItemUpper = upper;
    record.sItemLower = lower;
    record.sItemDetail = detail;
    record.sItemExtra = extra;
    record.SetItem(item);
}

std::vector<int> CDLGXHTableDetail::LineCellColumns() const {
    std::vector<int> columns;
    columns.reserve(static_cast<size_t>(columnFields.GetSize()));
    for (int i = 0; i < columnFields.GetSize(); ++i) columns.push_back(IsKey(columnFields[i], L"序号") ? 0 : i + 1);
    return columns;
}

std::vector<CString> CDLGXHTableDetail::LineCells(int row) const { return LineCells(row, LineCellColumns()); }

std::vector<CString> CDLGXHTableDetail::LineCells(int row, const std::vector<int>& columns) const {
    std::vector<CString> cells;
    cells.reserve(columns.size());
    const int count = m_pGrid->GetColumnCount();
    for (const int column : columns) cells.push_back(column < count ? CellText(m_pGrid, row, column) : CString());
    return cells;
}

void CDLGXHTableDetail::FillRowCellsFromGrid(CKVDoRevTableRow& record, int row) {
    const std::vector<CString> cells = LineCells(row);
    for (int i = 0; i < columnFields.GetSize(); ++i) {
        const CString& key = columnFields[i];
        CString value = cells[static_cast<size_t>(i)];
        if (IsKey(key, L"序号")) {
            int number = 0;
            record.iDoRev = GridCellNumber(value, number) ? number : 0;
        }
        if (value.IsEmpty()) value = L"NULL";
        record.SetCellValue(key, value);
    }
}

// Whether the line shows its row as the grid last read it, unchanged since, so that
// written back it would leave the row as it stands: each cell's value (none empty), the
// number and the order as read, and the row holding the rest of the record (its balloons
// taken as in step with it, as the write that made them so left them).
bool CDLGXHTableDetail::LineShowsRowAsRead(int line, AcDbObjectId id, const std::vector<CString>& cells,
                                           const std::vector<int>& cellColumns, double& rowHeight) {
    const RowAsRead* row = readRows.Unchanged(id);
    if (!row || !row->cellsWriteBack || row->order != line || cells != row->values) return false;
    for (size_t i = 0; i < cellColumns.size(); ++i) {
        int number = 0;
        if (cellColumns[i] == 0 && (GridCellNumber(cells[i], number) ? number : 0) != row->number) return false;
    }
    if (!CKVDoRevTableRow::LoadedRowWouldStay(id)) return false;
    rowHeight = row->rowHeight;
    return true;
}

// Existing rows and balloon items take the grid's contents; a row gives its height, the
// first balloon of a shared number the point its number is looked up from.
bool CDLGXHTableDetail::WriteGridIntoEntries(int lines, std::vector<AcGePoint3d>& reference, double& rowHeight) {
    bool existed = false;
    const std::vector<int> cellColumns = LineCellColumns();
    writtenLines.UseFields(columnFields);
    linesLeftAsWritten.assign(static_cast<size_t>(std::max(lines, 0)) + 1, false);
    for (int g = 1; g <= lines; ++g) {
        const int e = GridLineEntry(g);
        if (e < 0 || e >= entryIds.length()) continue;
        const AcDbObjectId id = entryIds[e];
        if (EntryKind(e) == 0) {
            if (id.isNull()) continue;
            std::vector<CString> cells = LineCells(g, cellColumns);
            double keptHeight = 0.0;
            if (writtenLines.Unchanged(id, cells, g, keptHeight)) {
                existed = true;
                rowHeight = keptHeight;
                linesLeftAsWritten[static_cast<size_t>(g)] = true;
                continue;
            }
            if (LineShowsRowAsRead(g, id, cells, cellColumns, keptHeight)) {
                existed = true;
                rowHeight = keptHeight;
                writtenLines.Keep(id, std::move(cells), g);
                linesLeftAsWritten[static_cast<size_t>(g)] = true;
                continue;
            }
            CKVDoRevTableRow record;
            if (record.LoadFromId(id) != RTNORM) continue;
            existed = true;
            rowHeight = record.dRowHeight;
            ads_name name;
            bool written = false;
            if (acdbGetAdsName(name, id) == Acad::eOk) {
                FillRowCellsFromGrid(record, g);
                written = record.UpdateEntity(name, true) == RTNORM;
            }
            SetRowShowOrder(id, g);
            if (written) writtenLines.Keep(id, std::move(cells), g);
        } else if (EntryKind(e) == 1) {
            CKVDoRev balloon;
            if (balloon.LoadFromId(id) != RTNORM) continue;
            balloon.sTableName = sTableName;
            ads_name name;
            if (acdbGetAdsName(name, id) != Acad::eOk) continue;
            const int item = static_cast<int>(entryInfo[e].z);
            CString numberText;
            int number = 0;
            if (rowShared[g - 1] == 1 && balloon.GetItemText(item, numberText) == RTNORM && GridCellNumber(numberText, number)) {
                reference[static_cast<size_t>(g)] = balloon.ptBase0;
                AcDbObjectIdArray others;
                CUIntArray indices;
                FindDoRevByNumber(balloon.ptBase0, number, balloon.sClassName, others, indices);
                for (int k = 0; k < others.length(); ++k) {
                    if (others[k] == id) continue;
                    CKVDoRev other;
                    ads_name otherName;
                    if (other.LoadFromId(others[k]) != RTNORM || acdbGetAdsName(otherName, others[k]) != Acad::eOk)
                        continue;
                    other.sTableName = sTableName;
                    FillBalloonItemFromGrid(other, static_cast<int>(indices[k]), g);
                    other.SaveToEntity(otherName, false);
                }
            }
            FillBalloonItemFromGrid(balloon, item, g);
            balloon.SaveToEntity(name, false);
        }
    }
    return existed;
}
