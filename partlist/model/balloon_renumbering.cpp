// Renumbering balloons and rows, row order and rows rebuilt from a definition.
#include "partlist/model/balloon_renumbering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/frame/array_texts.h"
#include "draftlib/number_text.h"
#include "draftlib/sorting_between_barriers.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_segments.h"
#include "partlist/model/table_define.h"

namespace {

// Moves item numbers by a delta, puts rows back in number order and rebuilds a row's cells, within
// the frame window found for a point or in all of model space. RenumberBalloons works in two
// passes: balloons first, together with the rows linked to changed items, then the remaining rows
// of the class, with a list of rows already moved so that none moves twice. RenumberRowOrder sorts
// the rows, stores their new orders and hands the sequence to CloseTableRowGap.
// ApplyTableDefineToRow stands apart and matches old cell values to the columns of a definition.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// Without a window the corners are not looked at, so they may be left unset.
bool InFrame(const AcGePoint3d& position, bool windowed, const AcGePoint3d& minimum, const AcGePoint3d& maximum) {
    return !windowed || IsPointInWindow(position, minimum, maximum) == 1;
}

// Both bounds are exclusive and a negative bound is absent: 2 and 6 take 3, 4 and 5, while 6 and
// -1 take 7 and up. With an upper bound alone, 0 and negative numbers match too. With no bound
// nothing matches, so passing -1 twice changes no number.
bool InRange(int n, int lower, int upper) {
    const bool hasLower = lower >= 0, hasUpper = upper >= 0;
    if (hasLower && hasUpper) return lower < n && n < upper;
    if (hasLower) return n > lower;
    if (hasUpper) return n < upper;
    return false;
}

}  // namespace

void RenumberingWindowOfPoint(const AcGePoint3d& point, bool& windowed, AcGePoint3d& minimum, AcGePoint3d& maximum) {
    if (!FrameWindowOfPoint(point, windowed, minimum, maximum)) windowed = false;
}

int FindBalloonsCarrying(const AcGePoint3d& point, int number, const CString& className, AcDbObjectIdArray& ids,
                         CUIntArray& indices) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    RenumberingWindowOfPoint(point, windowed, minimum, maximum);
    return FindDoRevByNumberInWindow(windowed, minimum, maximum, number, className, ids, indices);
}

int CollectRowsOfClassInFrame(AcDbObjectIdArray& rows, const AcGePoint3d& point, const CString& className) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    RenumberingWindowOfPoint(point, windowed, minimum, maximum);
    // No flag is passed on to the collecting call, so an absent window is told by two equal
    // corners at the origin.
    if (!windowed) minimum = maximum = AcGePoint3d::kOrigin;
    rows = CollectFrameListRows(minimum, maximum, &className);
    return rows.length();
}

int GetRowNumberAndOrder(AcDbObjectId id, int& number, int& order) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, id, AcDb::kForRead) != Acad::eOk) return RTNONE;
    const bool isRow = IsAnnotationKind(row, kRowKind);
    if (isRow) {
        number = row->TableRowBlock().iDoRev;
        // A stored order of 0 means none was set: a row numbered 7 with order 0 answers 7.
        order = row->TableRowBlock().iShow != 0 ? row->TableRowBlock().iShow : number;
    }
    row->close();
    return isRow ? int{RTNORM} : int{RTNONE};
}

int SetRowOrder(AcDbObjectId id, int order) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, id, AcDb::kForWrite) != Acad::eOk) return RTNONE;
    const bool isRow = IsAnnotationKind(row, kRowKind);
    if (isRow) {
        TableRowParam p;
        // The setter takes the whole block, so the current one is read first; a fresh block would
        // wipe the row's other values.
        row->GetTableRowParam(p);
        p.iShow = order;
        row->SetTableRowParam(p);
    }
    row->close();
    return isRow ? int{RTNORM} : int{RTNONE};
}

void RenumberRowOrder(const AcGePoint3d& point, const CString& className) {
    AcDbObjectIdArray rows;
    if (CollectRowsOfClassInFrame(rows, point, className) < 2) return;
    AcGePoint3dArray starts, ends;
    // The segments are taken while the rows still stand in their old places, and CloseTableRowGap
    // gets them at the end with the new sequence.
    CollectRowSegmentPoints(rows, starts, ends);
    if (starts.isEmpty()) return;
    struct Row {
        AcDbObjectId id;
        int number;
        int order;
        bool read;
    };
    std::vector<Row> numbered, unnumbered;
    for (int i = 0; i < rows.length(); ++i) {
        Row r{rows[i], 0, 0, false};
        r.read = GetRowNumberAndOrder(rows[i], r.number, r.order) == RTNORM;
        (r.read && r.number <= 0 ? unnumbered : numbered).push_back(r);
    }
    // By number; a row whose number could not be read keeps its place.
    StableSortBetweenBarriers(
        numbered, [](const Row& r) { return !r.read; }, [](const Row& a, const Row& b) { return a.number < b.number; });
    // An unnumbered row goes back at its order; one whose order names no place goes last.
    for (const Row& r : unnumbered) {
        // With 1, 2, 3 sorted, an unnumbered row of order 2 gives 1, itself, 2, 3, and order 4
        // still names the place after the last. The list grows with each insertion, so of two rows
        // with the same order the later one ends up in front.
        const bool placed = r.order >= 1 && r.order <= static_cast<int>(numbered.size()) + 1;
        numbered.insert(placed ? numbered.begin() + (r.order - 1) : numbered.end(), r);
    }
    AcDbObjectIdArray ordered;
    for (size_t i = 0; i < numbered.size(); ++i) {
        SetRowOrder(numbered[i].id, static_cast<int>(i) + 1);
        ordered.append(numbered[i].id);
    }
    CloseTableRowGap(ordered, starts, ends);
}

void RenumberBalloons(const AcGePoint3d& point, const CString& className, int lower, int upper, int delta,
                      const AcDbObjectIdArray& excludedBalloons, const CUIntArray& excludedItems) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    RenumberingWindowOfPoint(point, windowed, minimum, maximum);
    const FrameListScope list(windowed ? minimum : AcGePoint3d::kOrigin, windowed ? maximum : AcGePoint3d::kOrigin);
    AcDbObjectIdArray renumbered;
    // The indexed facts pick the balloons that could change and spare the others an opening for
    // write. The callback tests class and window on the entity itself and decides item by item.
    const auto balloonMayChange = [&](const AnnotationFacts& f) {
        return f.balloon && f.paramClass.CompareNoCase(className) == 0 &&
               std::any_of(f.numbers.begin(), f.numbers.end(), [&](int n) { return InRange(n, lower, upper); });
    };
    WalkIndexedAnnotations(
        balloonMayChange,
        [&](CZRVDimEntity* e) {
            if (!IsAnnotationKind(e, kBalloonKind)) return;
            DoRevParam p;
            e->GetDoRevParam(p);
            if (p.sClassName.CompareNoCase(className) != 0 || !InFrame(e->GetPosition(), windowed, minimum, maximum))
                return;
            const AcDbObjectIdArray links = e->GetDoRevLinkIds();
            CStringArray groups;
            SplitBraceFields(p.sDoRevDetail, groups);
            const int excluded = excludedBalloons.find(e->objectId());
            bool changed = false;
            for (int g = 0; g < groups.GetSize(); ++g) {
                // A balloon listed without a matching index keeps all its items. With one, just
                // that item is spared: excluding index 1 of "{3|0}{4|0}" at delta 1 gives
                // "{4|0}{4|0}".
                if (excluded >= 0 && (excluded >= excludedItems.GetSize() || static_cast<int>(excludedItems[excluded]) == g))
                    continue;
                int n = 0;
                if (!ReadEntryNumber(groups[g], n) || !InRange(n, lower, upper)) continue;
                CString renamed;
                renamed.Format(L"%d", n + delta);
                // The rest of the group is kept from its first bar on, so "07|a" moved by 1
                // becomes "8|a". Groups without a bar were skipped above, because they give no
                // number.
                groups[g] = renamed + groups[g].Mid(groups[g].Find(L'|'));
                changed = true;
                if (g < links.length() && !links[g].isNull()) {
                    UpdateTableRowNumber(links[g], n + delta);
                    // Noted so that the second pass leaves the row alone; otherwise a linked row
                    // at 3 could go to 4 here and to 5 there. The row of an excluded item is not
                    // noted and moves like a loose one.
                    renumbered.append(links[g]);
                }
            }
            if (!changed) return;
            p.sDoRevDetail.Empty();
            for (int g = 0; g < groups.GetSize(); ++g) p.sDoRevDetail += L"{" + groups[g] + L"}";
            p.iDoRevNums = static_cast<int>(groups.GetSize());
            e->SetDoRevParam(p);
        },
        AcDb::kForWrite);
    AcDbObjectIdArray rows;
    // Number 0 marks an unnumbered row and is ruled out apart from the bounds, since an upper
    // bound alone would let it through.
    const auto rowMayChange = [&](const AnnotationFacts& f) {
        return !f.balloon && f.paramClass.CompareNoCase(className) == 0 && f.numbers.front() != 0 &&
               InRange(f.numbers.front(), lower, upper);
    };
    WalkIndexedAnnotations(rowMayChange, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kRowKind) || renumbered.find(e->objectId()) >= 0) return;
        const TableRowParam& p = e->TableRowBlock();
        if (p.sClassName.CompareNoCase(className) == 0 && list.HoldsRow(e) && p.iDoRev != 0 && InRange(p.iDoRev, lower, upper))
            rows.append(e->objectId());
    });
    // The rows are changed after the walk has ended, because each one is opened again by its id
    // for writing.
    for (int i = 0; i < rows.length(); ++i) {
        int number = 0, order = 0;
        if (GetRowNumberAndOrder(rows[i], number, order) == RTNORM) UpdateTableRowNumber(rows[i], number + delta);
    }
}

void ApplyTableDefineToRow(AcDbObjectId rowId, CKVDoRevTableDefine& define, const CString& className) {
    CStringArray names, values;
    GetTableRowCells(rowId, names, values);
    CString cells;
    for (int i = 0; i < define.iColumnNums; ++i) {
        // GetColumn makes column i the current one of the definition, and the sCol and iCol
        // members below are read from it, which is why the definition is not const.
        if (define.GetColumn(i) != RTNORM) continue;
        CString value;
        for (int c = 0; c < names.GetSize(); ++c) {
            const CString& name = names[c];
            // Old cells may be named by field or by title, with or without brackets, so [数量] finds
            // the column with field 数量. The first match wins, and a cell that fits no column is
            // dropped.
            if (name.CompareNoCase(define.sColField) == 0 || name.CompareNoCase(define.sColTitle) == 0 ||
                name.CompareNoCase(L"[" + define.sColField + L"]") == 0 ||
                (L"[" + name + L"]").CompareNoCase(define.sColField) == 0) {
                value = values[c];
                break;
            }
        }
        // A column without a field is known by its bare title. With the field 数量, value 2 and
        // width 10 the cell reads "{[数量]|2|10.0000|1|1}" when alignment and show are both 1.
        const CString content = define.sColField.IsEmpty() ? define.sColTitle : L"[" + define.sColField + L"]";
        CString cell;
        cell.Format(L"{%s|%s|%.4f|%d|%d}", content.GetString(), value.IsEmpty() ? L"NULL" : value.GetString(),
                    define.dColWidth, define.iColAlign, define.iColShow);
        cells += cell;
    }
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return;
    if (IsAnnotationKind(row, kRowKind)) {
        TableRowParam p;
        row->GetTableRowParam(p);
        p.sTableName = define.sTableName;
        p.sColumnDetail = cells;
        if (!className.IsEmpty()) p.sClassName = className;
        row->SetTableRowParam(p);
    }
    row->close();
}
