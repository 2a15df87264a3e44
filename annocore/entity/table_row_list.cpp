// The parts-list row's property list (27 groups), its reader and writer, the cells
// parsed from sColumnDetail ({content|value|width|alignment|show} per column), the
// corner points, and the setter and getter of its block and linked balloon ids.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "shared/draftlib/number_text.h"
#include "shared/draftlib/string_split.h"

namespace {

struct ColumnCell {
    CString content;
    CString value;
    double width = 0.0;  // before scaling
    int align = 0;
    int show = 1;
};

// One brace group: fields split at "|" (a group without "|" is one field).
ColumnCell ParseCell(const CString& group) {
    CStringArray fields;
    SplitString(group, L'|', fields);
    if (fields.IsEmpty()) fields.Add(group);
    ColumnCell cell;
    double number = 0.0;
    if (fields.GetSize() > 0) cell.content = fields[0] == L"NULL" ? CString() : fields[0];
    if (fields.GetSize() > 1) cell.value = fields[1] == L"NULL" ? CString() : fields[1];
    if (fields.GetSize() > 2 && TextToDouble(fields[2], number)) cell.width = number;
    if (fields.GetSize() > 3 && TextToDouble(fields[3], number)) cell.align = static_cast<int>(number);
    if (fields.GetSize() > 4 && TextToDouble(fields[4], number)) cell.show = static_cast<int>(number);
    return cell;
}


}  // namespace

void CZRVDimEntity::SetTableRowParam(const TableRowParam& param) {
    assertWriteEnabled();
    const bool otherTable = param.sTableName != m_tableRow.sTableName;
    // sColumnDetail or the scale changing makes the cached width stale (corner points
    // must not be placed with the old width).
    if (param.sColumnDetail != m_tableRow.sColumnDetail || param.dDrawingScale != m_tableRow.dDrawingScale)
        dTotalWidth = 0.0;
    m_tableRow = param;
    WriteTableRowList();
    if (otherTable) ReadTableRowList();
}

void CZRVDimEntity::GetTableRowParam(TableRowParam& param) const {
    assertReadEnabled();
    param = m_tableRow;
}

void CZRVDimEntity::SetTableRowLinkIds(AcDbObjectIdArray ids) {
    assertWriteEnabled();
    idsLinked = ids;
}

AcDbObjectIdArray CZRVDimEntity::GetTableRowLinkIds() const {
    assertReadEnabled();
    return idsLinked;
}

void CZRVDimEntity::WriteTableRowList() {
    const TableRowParam& p = m_tableRow;
    ptPosition = p.ptBase0;
    sEntityName = kTableRowKind;
    sEntityHandle = L"0";
    ClearProperties();
    AppendProperty(PropertyValueRecord::Text(L"EntityName", kTableRowKind));
    AppendProperty(PropertyValueRecord::Text(L"sDesignName", p.sDesignName));
    AppendProperty(PropertyValueRecord::Text(L"sClassName", p.sClassName));
    AppendProperty(PropertyValueRecord::Text(L"sTableName", p.sTableName));
    AppendProperty(PropertyValueRecord::Text(L"sTextStyle", p.sTextStyle));
    AppendProperty(PropertyValueRecord::Text(L"sColumnDetail", p.sColumnDetail));
    AppendProperty(PropertyValueRecord::Real(L"dDrawingScale", p.dDrawingScale));
    AppendProperty(PropertyValueRecord::Real(L"dRowHeight", p.dRowHeight));
    AppendProperty(PropertyValueRecord::Real(L"dTextHeight", p.dTextHeight));
    AppendProperty(PropertyValueRecord::Real(L"dTextDist", p.dTextDist));
    AppendProperty(PropertyValueRecord::Real(L"dTextOffset", p.dTextOffset));
    AppendProperty(PropertyValueRecord::Short(L"iRowType", p.iRowType));
    AppendProperty(PropertyValueRecord::Short(L"iShow", p.iShow));
    AppendProperty(PropertyValueRecord::Short(L"iDoRev", p.iDoRev));
    AppendProperty(PropertyValueRecord::Short(L"iColumns", p.iColumns));
    AppendProperty(PropertyValueRecord::Short(L"iHLineColor", p.iHLineColor));
    AppendProperty(PropertyValueRecord::Short(L"iVLineColor", p.iVLineColor));
    AppendProperty(PropertyValueRecord::Short(L"iBorderColor", p.iBorderColor));
    AppendProperty(PropertyValueRecord::Short(L"iTextColor", p.iTextColor));
    AppendProperty(PropertyValueRecord::Point(L"ptBase0", p.ptBase0));
    AppendProperty(PropertyValueRecord::Point(L"ptBase1", p.ptBase1));
    AppendProperty(PropertyValueRecord::Point(L"ptBase2", p.ptBase2));
    AppendProperty(PropertyValueRecord::Point(L"ptBase3", p.ptBase3));
    AppendProperty(PropertyValueRecord::Short(L"iFlagPos", p.iFlagPos));
    AppendProperty(PropertyValueRecord::Short(L"iFlagCell", p.iFlagCell));
    AppendProperty(PropertyValueRecord::Short(L"iXLineColor", p.iXLineColor));
    AppendProperty(PropertyValueRecord::Text(L"sFlag", p.sFlag));
}

void CZRVDimEntity::ReadTableRowList() {
    TableRowParam& p = m_tableRow;
    p.iFlagPos = 0;
    p.iFlagCell = 0;
    p.iXLineColor = 0;
    p.sFlag.Empty();
    PropertyValueRecord record;
    if (!GetFirstProperty(record)) return;
    while (GetNextProperty(record)) {
        const CString& k = record.key;
        auto is = [&k](const wchar_t* key) { return k.CompareNoCase(key) == 0; };
        if (is(L"sDesignName")) p.sDesignName = record.textValue;
        else if (is(L"sClassName")) p.sClassName = record.textValue;
        else if (is(L"sTableName")) p.sTableName = record.textValue;
        else if (is(L"sTextStyle")) p.sTextStyle = record.textValue;
        else if (is(L"sColumnDetail")) p.sColumnDetail = record.textValue;
        else if (is(L"dDrawingScale")) p.dDrawingScale = record.realValue;
        else if (is(L"dRowHeight")) p.dRowHeight = record.realValue;
        else if (is(L"dTextHeight")) p.dTextHeight = record.realValue;
        else if (is(L"dTextDist")) p.dTextDist = record.realValue;
        else if (is(L"dTextOffset")) p.dTextOffset = record.realValue;
        else if (is(L"iRowType")) p.iRowType = record.shortValue;
        else if (is(L"iShow")) p.iShow = record.shortValue;
        else if (is(L"iDoRev")) p.iDoRev = record.shortValue;
        else if (is(L"iColumns")) p.iColumns = record.shortValue;
        else if (is(L"iHLineColor")) p.iHLineColor = record.shortValue;
        else if (is(L"iVLineColor")) p.iVLineColor = record.shortValue;
        else if (is(L"iBorderColor")) p.iBorderColor = record.shortValue;
        else if (is(L"iTextColor")) p.iTextColor = record.shortValue;
        else if (is(L"ptBase0")) p.ptBase0 = record.pointValue;
        else if (is(L"ptBase1")) p.ptBase1 = record.pointValue;
        else if (is(L"ptBase2")) p.ptBase2 = record.pointValue;
        else if (is(L"ptBase3")) p.ptBase3 = record.pointValue;
        else if (is(L"iFlagPos")) p.iFlagPos = record.shortValue;
        else if (is(L"iFlagCell")) p.iFlagCell = record.shortValue;
        else if (is(L"iXLineColor")) p.iXLineColor = record.shortValue;
        else if (is(L"sFlag")) p.sFlag = record.textValue;
    }
    if (p.iXLineColor == 0) p.iXLineColor = p.iTextColor;
    RebuildTableRowCells();
}

void CZRVDimEntity::RebuildTableRowCells() {
    TableRowParam& p = m_tableRow;
    p.ClearCells();
    if (p.dDrawingScale <= 0.0) p.dDrawingScale = 1.0;
    dTotalWidth = 0.0;
    CStringArray groups;
    SplitBraceFields(p.sColumnDetail, groups);
    for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
        const ColumnCell cell = ParseCell(groups[i]);
        const double width = cell.width * p.dDrawingScale;
        p.auCellAlign.Add(static_cast<UINT>(cell.align));
        p.saCellContent.Add(cell.content);
        p.saCellValue.Add(cell.value);
        p.auCellShow.Add(static_cast<UINT>(cell.show));
        p.adCellWidth.Add(cell.show != 0 ? width : 0.0);
        if (cell.show != 0) dTotalWidth += width;
    }
    p.ptBase1 = p.ptBase0 + AcGeVector3d(dTotalWidth, 0, 0);
    p.ptBase2 = p.ptBase1 + AcGeVector3d(0, p.dRowHeight, 0);
    p.ptBase3 = p.ptBase0 + AcGeVector3d(0, p.dRowHeight, 0);
}

void CZRVDimEntity::SetTableRowPoints(const AcGePoint3d& insertion) {
    assertWriteEnabled();
    TableRowParam& p = m_tableRow;
    if (std::abs(dTotalWidth) < 1e-6) {
        dTotalWidth = 0.0;
        CStringArray groups;
        SplitBraceFields(p.sColumnDetail, groups);
        for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
            const ColumnCell cell = ParseCell(groups[i]);
            if (cell.show == 1) dTotalWidth += cell.width * p.dDrawingScale;
        }
    }
    ptPosition = insertion;
    p.ptBase0 = insertion;
    p.ptBase1 = insertion + AcGeVector3d(dTotalWidth, 0, 0);
    p.ptBase2 = p.ptBase1 + AcGeVector3d(0, p.dRowHeight, 0);
    p.ptBase3 = insertion + AcGeVector3d(0, p.dRowHeight, 0);
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
    ReplacePointProperty(L"ptBase2", p.ptBase2);
    ReplacePointProperty(L"ptBase3", p.ptBase3);
}

void CZRVDimEntity::TableRowBasePoints(AcGePoint3dArray& points) const {
    points.append(m_tableRow.ptBase0);
    points.append(m_tableRow.ptBase1);
    points.append(m_tableRow.ptBase2);
    points.append(m_tableRow.ptBase3);
}
