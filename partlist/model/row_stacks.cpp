// Restacking, swapping and marking rows of a stack.
#include "partlist/model/row_stacks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "draftlib/sorting_between_barriers.h"

namespace {

constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

struct StackRow {
    AcDbObjectId id;
    int number;
    AcGePoint3d base;
    double height;
};

bool ReadRow(AcDbObjectId id, TableRowParam& p) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool isRow = row->GetKindName().CompareNoCase(kRowKind) == 0;
    if (isRow) row->GetTableRowParam(p);
    row->close();
    return isRow;
}

AcDbObjectIdArray AllRows() {
    AcDbObjectIdArray ids;
    resbuf* filter = acutBuildList(1, kRowKind, 0);
    ads_name set;
    if (acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM) {
        AppendSelectionSetIds(set, ids);
        acedSSFree(set);
    }
    acutRelRb(filter);
    return ids;
}

// The rows of the row's list: on a drawing of frames, the rows of the frame's list it
// belongs to (a list of another frame standing at the same place of its sheet is not
// restacked with it), else every row.
AcDbObjectIdArray RowsOfItsList(AcDbObjectId rowId) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    if (FrameWindowOfPoint(ListPointOfRow(rowId), windowed, minimum, maximum) && windowed)
        return CollectFrameListRows(minimum, maximum);
    return AllRows();
}

// Moves the row to the point and sets its display order (when it keeps one).
void PlaceRow(AcDbObjectId id, const AcGePoint3d& base, const int* order) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, id, AcDb::kForWrite) != Acad::eOk) return;
    PropertyValueRecord show;
    if (order && row->FindProperty(L"iShow", show)) {
        TableRowParam p;
        row->GetTableRowParam(p);
        p.iShow = *order;
        row->SetTableRowParam(p);
    }
    row->SetTableRowPoints(base);
    row->close();
}

}  // namespace

void RestackTableColumn(AcDbObjectId rowId) {
    TableRowParam r;
    if (!ReadRow(rowId, r)) return;
    const AcGePoint3d B = r.ptBase0;
    const bool downward = r.sFlag.GetLength() >= 2 && r.sFlag[1] == L'1';
    AcGePoint3d S = B;
    int order = r.iShow;
    std::vector<StackRow> candidates;
    const AcDbObjectIdArray all = RowsOfItsList(rowId);
    for (int i = 0; i < all.length(); ++i) {
        TableRowParam p;
        if (all[i] == rowId || !ReadRow(all[i], p)) continue;
        if (p.sClassName.CompareNoCase(r.sClassName) != 0 || std::fabs(p.ptBase0.x - B.x) >= 1) continue;
        candidates.push_back({all[i], p.iDoRev, p.ptBase0, p.dRowHeight});
        if (downward ? p.ptBase0.y > S.y : p.ptBase0.y < S.y) {
            S = p.ptBase0;
            order = p.iShow;
        }
    }
    if (candidates.empty()) return;
    std::vector<StackRow> stack{{rowId, r.iDoRev, B, r.dRowHeight}};
    for (AcGePoint3d P = B + AcGeVector3d(0, r.dRowHeight, 0);;) {
        auto next = candidates.begin();
        while (next != candidates.end() && next->base.distanceTo(P) >= 1) ++next;
        if (next == candidates.end()) break;
        stack.push_back(*next);
        P = next->base + AcGeVector3d(0, next->height, 0);
        candidates.erase(next);
    }
    for (AcGePoint3d P = B;;) {
        auto next = candidates.begin();
        while (next != candidates.end() && (next->base + AcGeVector3d(0, next->height, 0)).distanceTo(P) >= 1) ++next;
        if (next == candidates.end()) break;
        stack.insert(stack.begin(), *next);
        P = next->base;
        candidates.erase(next);
    }
    // Neighbours swap only when both are numbered and the second is smaller (unsigned).
    StableSortBetweenBarriers(
        stack, [](const StackRow& r) { return r.number == 0; },
        [](const StackRow& a, const StackRow& b) {
            return static_cast<unsigned>(a.number) < static_cast<unsigned>(b.number);
        });
    for (const StackRow& row : stack) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, row.id, AcDb::kForRead) != Acad::eOk) continue;
        entity->close();
        PlaceRow(row.id, S, &order);
        S += AcGeVector3d(0, downward ? -row.height : row.height, 0);
        ++order;
    }
}

void SwapTableRowPositions(AcDbObjectId first, AcDbObjectId second) {
    if (first.isNull() || second.isNull()) return;
    int shows[2] = {0, 0};
    AcGePoint3d positions[2];
    const AcDbObjectId ids[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        shows[i] = row->TableRowBlock().iShow;
        positions[i] = row->GetPosition();
        row->close();
    }
    for (int i = 0; i < 2; ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        TableRowParam p;
        row->GetTableRowParam(p);
        p.iShow = shows[1 - i];
        row->SetTableRowParam(p);
        row->SetTableRowPoints(positions[1 - i]);
        row->close();
    }
}

int MarkRowStackEnds(const AcDbObjectIdArray& rows) {
    std::vector<AcGePoint3d> tops(rows.length()), bottoms(rows.length());
    std::vector<bool> present(rows.length(), false);
    for (int i = 0; i < rows.length(); ++i) {
        TableRowParam p;
        if (!ReadRow(rows[i], p)) continue;
        tops[i] = p.ptBase3;
        bottoms[i] = p.ptBase0;
        present[i] = true;
    }
    for (int i = 0; i < rows.length(); ++i) {
        int mark = 1;
        for (int j = 0; j < rows.length(); ++j)
            if (j != i && present[j] && bottoms[j].distanceTo(tops[i]) < 1e-6) mark = 2;
        if (mark == 2)
            for (int j = 0; j < rows.length(); ++j)
                if (j != i && present[j] && tops[j].distanceTo(bottoms[i]) < 1e-6) mark = 0;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForWrite) != Acad::eOk) continue;
        TableRowParam p;
        row->GetTableRowParam(p);
        p.iFlagPos = mark;
        row->SetTableRowParam(p);
        row->close();
    }
    return RTNORM;
}
