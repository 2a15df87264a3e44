// The parts-list row's property list (27 groups), its reader and writer, the cells
// parsed from sColumnDetail ({content|value|width|alignment|show} per column), the
// corner points, and the setter and getter of its block and linked balloon ids.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/frame/array_texts.h"
#include "shared/draftlib/number_text.h"
#include "shared/draftlib/string_split.h"

namespace {

using R = TableRowParam;
// The row's groups after "EntityName", in the writer's order.
const ListField<R> kTableRowListFields[] = {
    TextField(L"sDesignName", &R::sDesignName), TextField(L"sClassName", &R::sClassName),
    TextField(L"sTableName", &R::sTableName), TextField(L"sTextStyle", &R::sTextStyle),
    TextField(L"sColumnDetail", &R::sColumnDetail), RealField(L"dDrawingScale", &R::dDrawingScale),
    RealField(L"dRowHeight", &R::dRowHeight), RealField(L"dTextHeight", &R::dTextHeight),
    RealField(L"dTextDist", &R::dTextDist), RealField(L"dTextOffset", &R::dTextOffset),
    IntField(L"iRowType", &R::iRowType), IntField(L"iShow", &R::iShow), IntField(L"iDoRev", &R::iDoRev),
    IntField(L"iColumns", &R::iColumns), IntField(L"iHLineColor", &R::iHLineColor),
    IntField(L"iVLineColor", &R::iVLineColor), IntField(L"iBorderColor", &R::iBorderColor),
    IntField(L"iTextColor", &R::iTextColor), PointField(L"ptBase0", &R::ptBase0), PointField(L"ptBase1", &R::ptBase1),
    PointField(L"ptBase2", &R::ptBase2), PointField(L"ptBase3", &R::ptBase3), IntField(L"iFlagPos", &R::iFlagPos),
    IntField(L"iFlagCell", &R::iFlagCell), IntField(L"iXLineColor", &R::iXLineColor), TextField(L"sFlag", &R::sFlag),
};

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

// A row's linked balloons and a balloon's linked rows are the one list of linked ids.
void CZRVDimEntity::SetTableRowLinkIds(AcDbObjectIdArray ids) { SetDoRevLinkIds(ids); }

AcDbObjectIdArray CZRVDimEntity::GetTableRowLinkIds() const { return GetDoRevLinkIds(); }

void CZRVDimEntity::WriteTableRowList() {
    const TableRowParam& p = m_tableRow;
    if (!OverwriteKindList(kTableRowKind, p.ptBase0, kTableRowListFields, p)) {
        BeginKindList(kTableRowKind, p.ptBase0);
        for (const ListField<TableRowParam>& field : kTableRowListFields) AppendProperty(field.RecordOf(p));
    }
}

void CZRVDimEntity::ReadTableRowList() {
    TableRowParam& p = m_tableRow;
    p.iFlagPos = 0;
    p.iFlagCell = 0;
    p.iXLineColor = 0;
    p.sFlag.Empty();
    if (!ReadListInto(kTableRowListFields, p, [] {})) return;
    if (p.iXLineColor == 0) p.iXLineColor = p.iTextColor;
    RebuildTableRowCells();
    m_refilledAtList = m_listChanges;  // a refill for drawing would give this block again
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
    ReplaceBasePointProperties(p);
}

bool CZRVDimEntity::TableRowPointsAlreadyAt(const AcGePoint3d& insertion) const {
    if (std::abs(dTotalWidth) < 1e-6) return false;  // the width would be measured again
    const TableRowParam& p = m_tableRow;
    const AcGePoint3d base1 = insertion + AcGeVector3d(dTotalWidth, 0, 0);
    const AcGePoint3d base2 = base1 + AcGeVector3d(0, p.dRowHeight, 0);
    const AcGePoint3d base3 = insertion + AcGeVector3d(0, p.dRowHeight, 0);
    auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    return same(ptPosition, insertion) && same(p.ptBase0, insertion) && same(p.ptBase1, base1) &&
           same(p.ptBase2, base2) && same(p.ptBase3, base3) && PointPropertyAlreadyHolds(L"ptBase0", insertion) &&
           PointPropertyAlreadyHolds(L"ptBase1", base1) && PointPropertyAlreadyHolds(L"ptBase2", base2) &&
           PointPropertyAlreadyHolds(L"ptBase3", base3);
}

void CZRVDimEntity::TableRowBasePoints(AcGePoint3dArray& points) const {
    AppendBasePoints(m_tableRow, points);
}
