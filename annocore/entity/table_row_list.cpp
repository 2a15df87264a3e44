// The parts-list row's property list (27 groups), its reader and writer, the cells
// parsed from sColumnDetail ({content|value|width|alignment|show} per column), the
// corner points, and the setter and getter of its block and linked balloon ids.
#include "annocore/entity/dim_entity.h"

#include <cmath>
#include <cstring>
#include <cwchar>

#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/kind_list_io.h"
#include "shared/draftlib/number_text.h"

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

// One brace group of sColumnDetail: its fields split at "|" (a group without "|" is one
// field), the texts as spans of the detail ("NULL" read as empty).
struct ColumnCell {
    const wchar_t* content = L"";
    int contentLength = 0;
    const wchar_t* value = L"";
    int valueLength = 0;
    double width = 0.0;  // before scaling
    int align = 0;
    int show = 1;
};

// A whole-number field of a cell; a number beyond an int's range reads as no number, so
// that the field keeps its default.
bool TextToCellInt(const wchar_t* text, int length, int& value) {
    double number = 0.0;
    if (!TextToDouble(text, length, number) || !(std::fabs(number) < 2147483648.0)) return false;
    value = static_cast<int>(number);
    return true;
}

ColumnCell ParseCell(const wchar_t* group, int length) {
    ColumnCell cell;
    int field = 0;
    int from = 0;
    for (int i = 0; i <= length && field < 5; ++i) {
        if (i < length && group[i] != L'|') continue;
        const wchar_t* piece = group + from;
        const int size = i - from;
        const bool null = size == 4 && std::wmemcmp(piece, L"NULL", 4) == 0;
        double number = 0.0;
        switch (field) {
        case 0:
            cell.content = null ? L"" : piece;
            cell.contentLength = null ? 0 : size;
            break;
        case 1:
            cell.value = null ? L"" : piece;
            cell.valueLength = null ? 0 : size;
            break;
        case 2:
            if (TextToDouble(piece, size, number)) cell.width = number;
            break;
        case 3:
            TextToCellInt(piece, size, cell.align);
            break;
        default:
            TextToCellInt(piece, size, cell.show);
            break;
        }
        ++field;
        from = i + 1;
    }
    return cell;
}

// Each cell of the detail, its brace groups found as SplitBraceFields finds them (a "}"
// closes what follows the last "{", or the first character).
template <class Visit>
void ForEachColumnCell(const CString& detail, Visit visit) {
    const wchar_t* text = detail;
    const int length = detail.GetLength();
    int start = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == L'{') start = i;
        else if (text[i] == L'}' && i > start) visit(ParseCell(text + start + 1, i - start - 1));
    }
}

// Equal coordinates (no tolerance).
bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }


}  // namespace

void CZRVDimEntity::SetTableRowParam(const TableRowParam& param) {
    assertWriteEnabled();
    const bool otherTable = param.sTableName != KindBlock<TableRowParam>().sTableName;
    // sColumnDetail or the scale changing makes the cached width stale (corner points
    // must not be placed with the old width).
    if (param.sColumnDetail != KindBlock<TableRowParam>().sColumnDetail || param.dDrawingScale != KindBlock<TableRowParam>().dDrawingScale)
        dTotalWidth = 0.0;
    KindBlock<TableRowParam>() = param;
    WriteTableRowList();
    if (otherTable) ReadTableRowList();
}

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const AcGePoint3d& p, const AcGePoint3d& q) {
    return SameBits(p.x, q.x) && SameBits(p.y, q.y) && SameBits(p.z, q.z);
}

// Every field of the two blocks equal (reals and points bit for bit), the derived cells too.
bool SameTableRowBlock(const TableRowParam& a, const TableRowParam& b) {
    if (!SameListedFields(kTableRowListFields, a, b)) return false;
    if (a.adCellWidth.GetSize() != b.adCellWidth.GetSize()) return false;
    for (INT_PTR i = 0; i < a.adCellWidth.GetSize(); ++i)
        if (!SameBits(a.adCellWidth[i], b.adCellWidth[i])) return false;
    return SameElements(a.saCellContent, b.saCellContent) && SameElements(a.saCellValue, b.saCellValue) &&
           SameElements(a.auCellAlign, b.auCellAlign) && SameElements(a.auCellShow, b.auCellShow);
}

}  // namespace

// The block must also be what a refill from that list gives: opening the row for write
// may draw it, and a refill that changed the block would change what the write puts back.
// The row's own block (TableRowBlock) is the same as itself, field by field, without
// comparing them.
bool CZRVDimEntity::TableRowAlreadyHolds(const TableRowParam& param) const {
    const TableRowParam& p = KindBlock<TableRowParam>();
    return (&param == &p || SameTableRowBlock(param, p)) &&
           KindListAlreadyHolds(kTableRowKind, p.ptBase0, kTableRowListFields, p) && TableRowRefillKeepsBlock();
}

bool CZRVDimEntity::TableRowListWouldHold(const TableRowParam& param) const {
    const TableRowParam& p = KindBlock<TableRowParam>();
    return (&param == &p || SameListedFields(kTableRowListFields, param, p)) &&
           KindListAlreadyHolds(kTableRowKind, p.ptBase0, kTableRowListFields, p);
}

// What ReadTableRowList does to a block read back from the list the writer made of it:
// it mends the cross-line colour and the scale, and rebuilds the cells and the width.
bool CZRVDimEntity::TableRowRefillKeepsBlock() const {
    if (m_refilledAtList == m_listChanges) return true;  // the block is the last refill's
    const TableRowParam& p = KindBlock<TableRowParam>();
    if ((p.iXLineColor == 0 && p.iTextColor != 0) || !(p.dDrawingScale > 0.0)) return false;
    INT_PTR count = 0;
    double total = 0.0;
    bool same = true;
    auto sameText = [](const CString& held, const wchar_t* text, int length) {
        return held.GetLength() == length && std::wmemcmp(held.GetString(), text, static_cast<size_t>(length)) == 0;
    };
    ForEachColumnCell(p.sColumnDetail, [&](const ColumnCell& cell) {
        const double width = cell.width * p.dDrawingScale;
        same = same && count < p.auCellAlign.GetSize() && count < p.saCellContent.GetSize() &&
               count < p.saCellValue.GetSize() && count < p.auCellShow.GetSize() && count < p.adCellWidth.GetSize() &&
               p.auCellAlign[count] == static_cast<UINT>(cell.align) &&
               sameText(p.saCellContent[count], cell.content, cell.contentLength) &&
               sameText(p.saCellValue[count], cell.value, cell.valueLength) &&
               p.auCellShow[count] == static_cast<UINT>(cell.show) &&
               SameBits(p.adCellWidth[count], cell.show != 0 ? width : 0.0);
        if (cell.show != 0) total += width;
        ++count;
    });
    return same && p.auCellAlign.GetSize() == count && p.saCellContent.GetSize() == count &&
           p.saCellValue.GetSize() == count && p.auCellShow.GetSize() == count && p.adCellWidth.GetSize() == count &&
           SameBits(dTotalWidth, total);
}

// The positions of iDoRev and sColumnDetail, of ptBase0..ptBase3, and of the fields the
// reader mends (dDrawingScale, the corners ptBase1..ptBase3, iXLineColor) in the field table.
constexpr std::size_t kTableRowNumberFields[] = {12, 4};
constexpr std::size_t kTableRowPointFields[] = {18, 19, 20, 21};
constexpr std::size_t kTableRowMendedFields[] = {5, 19, 20, 21, 24};
// Both together, and the mended fields that are not points.
constexpr std::size_t kTableRowNumberAndPointFields[] = {18, 19, 20, 21, 12, 4};
constexpr std::size_t kTableRowMendedBesidesPoints[] = {5, 24};

void CZRVDimEntity::SetTableRowNumber(int number, const CString* detail) {
    assertWriteEnabled();
    const bool listOfBlock = ListIsOfBlockButMended();
    const bool mended = !ListIsOfBlock();
    TableRowParam& block = KindBlock<TableRowParam>();
    if (detail && *detail != block.sColumnDetail) {
        dTotalWidth = 0.0;  // as SetTableRowParam: a changed detail is measured again
        block.sColumnDetail = *detail;
    }
    block.iDoRev = number;
    if (!listOfBlock || !PatchKindList(kTableRowKind, block.ptBase0, kTableRowListFields, block, kTableRowNumberFields,
                                       mended ? std::span<const std::size_t>(kTableRowMendedFields)
                                              : std::span<const std::size_t>()))
        return WriteTableRowList();
    NoteListIsOfBlock();
}

const PropertyNode* CZRVDimEntity::FindTableRowClass() const {
    constexpr std::size_t kClassField = 1;
    if (!ListKnownInWriterShape() || m_properties.size() != KindListSize(std::size(kTableRowListFields)))
        return FindValueByWalk(L"sClassName");
    return &m_properties[KindListValueNode(kClassField)];
}

void CZRVDimEntity::FindTableRowClassDetail(const PropertyNode* (&values)[3]) const {
    constexpr std::size_t kClassField = 1, kDetailField = 4;
    if (!ListKnownInWriterShape() || m_properties.size() != KindListSize(std::size(kTableRowListFields))) {
        FindValuesByWalk({L"sClassName", L"sColumnDetail", L"sColumnDetail"}, values);
        values[2] = nullptr;
        return;
    }
    values[0] = &m_properties[KindListValueNode(kClassField)];
    values[1] = &m_properties[KindListValueNode(kDetailField)];
    values[2] = nullptr;
}

void CZRVDimEntity::GetTableRowParam(TableRowParam& param) const { GetKindBlock(param); }

// A row's linked balloons and a balloon's linked rows are the one list of linked ids.
void CZRVDimEntity::SetTableRowLinkIds(AcDbObjectIdArray ids) { SetDoRevLinkIds(ids); }

AcDbObjectIdArray CZRVDimEntity::GetTableRowLinkIds() const { return GetDoRevLinkIds(); }

void CZRVDimEntity::WriteTableRowList() {
    const TableRowParam& p = KindBlock<TableRowParam>();
    if (!OverwriteKindList(kTableRowKind, p.ptBase0, kTableRowListFields, p)) {
        BeginKindList(kTableRowKind, p.ptBase0);
        for (const ListField<TableRowParam>& field : kTableRowListFields) AppendProperty(field.RecordOf(p));
    }
    NoteListIsOfBlock();
}

void CZRVDimEntity::ReadTableRowList() {
    const bool writerShape = ListKnownInWriterShape() || ListHasWriterShape(kTableRowListFields);
    TableRowParam& p = KindBlock<TableRowParam>();
    p.iFlagPos = 0;
    p.iFlagCell = 0;
    p.iXLineColor = 0;
    p.sFlag.Empty();
    if (!ReadListInto(kTableRowListFields, p, [] {})) return;
    // Each listed field now holds its group's value; what the mending below changes of
    // them differs from the list.
    const int lineColor = p.iXLineColor;
    const double scale = p.dDrawingScale;
    const AcGePoint3d corners[3] = {p.ptBase1, p.ptBase2, p.ptBase3};
    if (p.iXLineColor == 0) p.iXLineColor = p.iTextColor;
    RebuildTableRowCells();
    m_refilledAtList = m_listChanges;  // a refill for drawing would give this block again
    if (writerShape)
        NoteListIsOfBlock(p.iXLineColor != lineColor || !SameBits(p.dDrawingScale, scale) ||
                          !SameBits(p.ptBase1, corners[0]) || !SameBits(p.ptBase2, corners[1]) ||
                          !SameBits(p.ptBase3, corners[2]));
}

void CZRVDimEntity::RebuildTableRowCells() {
    TableRowParam& p = KindBlock<TableRowParam>();
    if (p.dDrawingScale <= 0.0) p.dDrawingScale = 1.0;
    dTotalWidth = 0.0;
    // The derived arrays are written over from the first element on (texts keep their
    // room) and cut to the count of cells at the end.
    INT_PTR count = 0;
    auto put = [&count](auto& array, auto value) {
        if (count < array.GetSize()) array[count] = value;
        else array.Add(value);
    };
    auto putText = [&count](CStringArray& array, const wchar_t* text, int length) {
        if (count < array.GetSize()) array[count].SetString(text, length);
        else array.Add(CString(text, length));
    };
    ForEachColumnCell(p.sColumnDetail, [&](const ColumnCell& cell) {
        const double width = cell.width * p.dDrawingScale;
        put(p.auCellAlign, static_cast<UINT>(cell.align));
        putText(p.saCellContent, cell.content, cell.contentLength);
        putText(p.saCellValue, cell.value, cell.valueLength);
        put(p.auCellShow, static_cast<UINT>(cell.show));
        put(p.adCellWidth, cell.show != 0 ? width : 0.0);
        if (cell.show != 0) dTotalWidth += width;
        ++count;
    });
    p.auCellAlign.SetSize(count);
    p.saCellContent.SetSize(count);
    p.saCellValue.SetSize(count);
    p.auCellShow.SetSize(count);
    p.adCellWidth.SetSize(count);
    p.ptBase1 = p.ptBase0 + AcGeVector3d(dTotalWidth, 0, 0);
    p.ptBase2 = p.ptBase1 + AcGeVector3d(0, p.dRowHeight, 0);
    p.ptBase3 = p.ptBase0 + AcGeVector3d(0, p.dRowHeight, 0);
}

void CZRVDimEntity::PlaceTableRowPoints(const AcGePoint3d& insertion) {
    TableRowParam& p = KindBlock<TableRowParam>();
    if (std::abs(dTotalWidth) < 1e-6) {
        dTotalWidth = 0.0;
        ForEachColumnCell(p.sColumnDetail, [&](const ColumnCell& cell) {
            if (cell.show == 1) dTotalWidth += cell.width * p.dDrawingScale;
        });
    }
    ptPosition = insertion;
    p.ptBase0 = insertion;
    p.ptBase1 = insertion + AcGeVector3d(dTotalWidth, 0, 0);
    p.ptBase2 = p.ptBase1 + AcGeVector3d(0, p.dRowHeight, 0);
    p.ptBase3 = insertion + AcGeVector3d(0, p.dRowHeight, 0);
}

void CZRVDimEntity::SetTableRowPoints(const AcGePoint3d& insertion) {
    assertWriteEnabled();
    const bool listOfBlock = ListIsOfBlockButMended();
    const bool mended = !ListIsOfBlock();
    TableRowParam& p = KindBlock<TableRowParam>();
    PlaceTableRowPoints(insertion);
    // The four point groups are replaced, as ReplaceBasePointProperties does; the other
    // mended fields stay as the list holds them.
    if (listOfBlock && PatchKindListValues(kTableRowListFields, p, kTableRowPointFields)) return NoteListIsOfBlock(mended);
    ReplaceBasePointProperties(p);
}

void CZRVDimEntity::SetTableRowNumberAt(int number, const CString* detail, const AcGePoint3d& insertion) {
    assertWriteEnabled();
    if (!ListIsOfBlockButMended() || m_properties.size() != KindListSize(std::size(kTableRowListFields))) {
        SetTableRowPoints(insertion);
        return SetTableRowNumber(number, detail);
    }
    const bool mended = !ListIsOfBlock();
    TableRowParam& p = KindBlock<TableRowParam>();
    // The points as SetTableRowPoints sets them, measured by the detail before the number.
    PlaceTableRowPoints(insertion);
    // Then the number and the detail as SetTableRowNumber sets them.
    if (detail && *detail != p.sColumnDetail) {
        dTotalWidth = 0.0;
        p.sColumnDetail = *detail;
    }
    p.iDoRev = number;
    PatchKindList(kTableRowKind, p.ptBase0, kTableRowListFields, p, kTableRowNumberAndPointFields,
                  mended ? std::span<const std::size_t>(kTableRowMendedBesidesPoints) : std::span<const std::size_t>());
    NoteListIsOfBlock();
}

bool CZRVDimEntity::TableRowBlockAlreadyAt(const AcGePoint3d& insertion) const {
    if (std::abs(dTotalWidth) < 1e-6) return false;  // the width would be measured again
    const TableRowParam& p = KindBlock<TableRowParam>();
    const AcGePoint3d base1 = insertion + AcGeVector3d(dTotalWidth, 0, 0);
    return SamePoint(ptPosition, insertion) && SamePoint(p.ptBase0, insertion) && SamePoint(p.ptBase1, base1) &&
           SamePoint(p.ptBase2, base1 + AcGeVector3d(0, p.dRowHeight, 0)) &&
           SamePoint(p.ptBase3, insertion + AcGeVector3d(0, p.dRowHeight, 0));
}

bool CZRVDimEntity::TableRowPointsAlreadyAt(const AcGePoint3d& insertion) const {
    if (!TableRowBlockAlreadyAt(insertion)) return false;
    const TableRowParam& p = KindBlock<TableRowParam>();
    const AcGePoint3d base1 = insertion + AcGeVector3d(dTotalWidth, 0, 0);
    const AcGePoint3d base2 = base1 + AcGeVector3d(0, p.dRowHeight, 0);
    const AcGePoint3d base3 = insertion + AcGeVector3d(0, p.dRowHeight, 0);
    // A list of the block holds the block's points; one of the writer's shape holds the
    // point groups at their places.
    if (ListIsOfBlock()) return true;
    if (ListIsOfBlockButMended()) {
        const AcGePoint3d wanted[4] = {insertion, base1, base2, base3};
        for (std::size_t k = 0; k < 4; ++k) {
            const double* c = m_properties[KindListValueNode(kTableRowPointFields[k])].coordinates();
            if (!(c[0] == wanted[k].x && c[1] == wanted[k].y && c[2] == wanted[k].z)) return false;
        }
        return true;
    }
    return PointPropertyAlreadyHolds(L"ptBase0", insertion) && PointPropertyAlreadyHolds(L"ptBase1", base1) &&
           PointPropertyAlreadyHolds(L"ptBase2", base2) && PointPropertyAlreadyHolds(L"ptBase3", base3);
}

void CZRVDimEntity::TableRowBasePoints(AcGePoint3dArray& points) const {
    AppendBasePoints(KindBlock<TableRowParam>(), points);
}
