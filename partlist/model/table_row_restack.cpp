// Restacking one column of rows and the top-row border marks.
#include "partlist/model/table_row_restack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/db.h"
#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/model/row_entities.h"

namespace {

double ScaledHeight(double unit, double scale) { return unit * (scale > 0 ? scale : 1.0); }

// Whether a point of `points` (sorted by x, all of finite x) lies within 1e-6 of `point`.
// Only those of nearly the same x are measured; the window is wider than 1e-6 so that no
// rounding of the x difference leaves out a point the distance would take.
bool AnyPointNear(const std::vector<AcGePoint3d>& points, const AcGePoint3d& point) {
    if (!std::isfinite(point.x)) return false;  // no distance from it is below 1e-6
    const double margin = 1e-5 + std::abs(point.x) * 1e-12;
    auto it = std::lower_bound(points.begin(), points.end(), point.x - margin,
                               [](const AcGePoint3d& p, double x) { return p.x < x; });
    for (; it != points.end() && it->x <= point.x + margin; ++it)
        if (it->distanceTo(point) < 1e-6) return true;
    return false;
}

}  // namespace

void RestackTableRows(AcDbObjectIdArray ids, AcGePoint3dArray points, double unitRowHeight) {
    const int count = static_cast<int>(std::min(ids.length(), points.length()));
    if (count < 2) return;
    // Ordered by y; rows of equal y keep their order.
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&points](int a, int b) { return points[b].y > points[a].y; });
    AcDbObjectIdArray sortedIds;
    AcGePoint3dArray sortedPoints;
    for (int i : order) {
        sortedIds.append(ids[i]);
        sortedPoints.append(points[i]);
    }
    ids = sortedIds;
    points = sortedPoints;
    AcGePoint3d base = points[0];
    double previousX = points[0].x;
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, ids[0], AcDb::kForWrite) == Acad::eOk) {
        TableRowParam block;
        row->GetTableRowParam(block);
        block.dRowHeight = ScaledHeight(unitRowHeight, block.dDrawingScale);
        row->SetTableRowParam(block);
        row->close();
    }
    for (int i = 1; i < count; ++i) {
        const AcGePoint3d q = points[i];
        if (acdbOpenObject(row, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        TableRowParam block;
        row->GetTableRowParam(block);
        const double h = ScaledHeight(unitRowHeight, block.dDrawingScale);
        block.dRowHeight = h;
        const AcGePoint3d position =
            std::abs(q.x - previousX) >= 1.0 ? q : AcGePoint3d(base.x, base.y + h, base.z);
        previousX = q.x;
        row->SetTableRowParam(block);
        row->SetTableRowPoints(position);
        row->close();
        base = position;
    }
}

void RestackTableRowsByStack(const AcDbObjectIdArray& ids, const AcGePoint3dArray& points, double unitRowHeight) {
    // Each stack is known by the x of its first row; a row joins the earliest stack whose
    // x is within 1e-6 of its own, so that the stacks are found in one pass.
    std::map<double, size_t> stackAt;
    std::vector<std::pair<AcDbObjectIdArray, AcGePoint3dArray>> stacks;
    const int count = static_cast<int>(std::min(ids.length(), points.length()));
    for (int i = 0; i < count; ++i) {
        const double x = points[i].x;
        size_t stack = stacks.size();
        for (auto it = stackAt.lower_bound(x - 1e-6); it != stackAt.end() && it->first < x + 1e-6; ++it)
            if (std::abs(it->first - x) < 1e-6 && it->second < stack) stack = it->second;
        if (stack == stacks.size()) {
            stackAt.emplace(x, stack);
            stacks.emplace_back();
        }
        stacks[stack].first.append(ids[i]);
        stacks[stack].second.append(points[i]);
    }
    for (const auto& [stackIds, stackPoints] : stacks) RestackTableRows(stackIds, stackPoints, unitRowHeight);
}

namespace {

// What the border restyle last found of a row it left holding its mark (the mark it
// holds, its list in step with its block), with the row's stamp then: a row whose stamp
// is still that holds the same corners and the same mark.
struct MarkedRow {
    uint64_t stamp = 0;
    AcGePoint3d base0, base3;
    int mark = 0;
};

std::unordered_map<AcDbObjectId, MarkedRow>& MarkedRows() {
    static std::unordered_map<AcDbObjectId, MarkedRow> rows;
    return rows;
}

}  // namespace

void ApplyTableRowBorderStyle() {
    int style = 0;
    if (ReadProfileInt(GetUserDataFolderPart() + L"\\ZRVKavel.ini", L"DoRevTableSet", L"BorderStyle", style) != 0)
        style = 0;
    const AcDbObjectIdArray rows = CollectTableRowIdsAnyOrder();
    std::unordered_map<AcDbObjectId, MarkedRow>& marked = MarkedRows();
    // Per row: what it was left holding when it has not changed since.
    std::vector<MarkedRow> unchanged(static_cast<size_t>(rows.length()));
    std::vector<bool> isUnchanged(static_cast<size_t>(rows.length()), false);
    std::vector<AcGePoint3d> bases;
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint3d base;
        const auto found = marked.find(rows[i]);
        if (found != marked.end() && found->second.stamp == row->hostStateStamp()) {
            unchanged[static_cast<size_t>(i)] = found->second;
            isUnchanged[static_cast<size_t>(i)] = true;
            base = found->second.base0;
        } else if (style != 0) {
            base = row->TableRowBlock().ptBase0;  // read in place
        }
        row->close();
        if (style != 0 && std::isfinite(base.x)) bases.push_back(base);
    }
    if (style != 0)
        std::sort(bases.begin(), bases.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x < b.x; });
    auto markOf = [&](const TableRowParam& block) { return style != 0 && !AnyPointNear(bases, block.ptBase3) ? 1 : 0; };
    // Most rows hold their mark already: a row is opened for write only when the write
    // would change it; a row unchanged since it was left holding the mark it is to hold
    // is not read again.
    for (int i = 0; i < rows.length(); ++i) {
        const MarkedRow& kept = unchanged[static_cast<size_t>(i)];
        if (isUnchanged[static_cast<size_t>(i)] && kept.mark == (style != 0 && !AnyPointNear(bases, kept.base3) ? 1 : 0))
            continue;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        const TableRowParam& held = row->TableRowBlock();
        const int mark = markOf(held);
        const bool holds = held.iFlagPos == mark && row->TableRowAlreadyHolds(held);
        if (holds) marked[rows[i]] = {row->hostStateStamp(), held.ptBase0, held.ptBase3, mark};
        row->close();
        if (holds) continue;
        marked.erase(rows[i]);  // taken as it stands at the next restyle
        ChangeTableRow(rows[i], [&](TableRowParam& block) { block.iFlagPos = markOf(block); });
    }
    // Rows gone are forgotten once they are many.
    if (marked.size() > 2 * static_cast<size_t>(rows.length()) + 1024) {
        std::unordered_map<AcDbObjectId, MarkedRow> standing;
        for (int i = 0; i < rows.length(); ++i) {
            const auto found = marked.find(rows[i]);
            if (found != marked.end()) standing.insert(*found);
        }
        marked.swap(standing);
    }
}

void NoteRowInStepWithItsBlock(AcDbObjectId row, uint64_t stamp, const TableRowParam& block) {
    MarkedRows()[row] = {stamp, block.ptBase0, block.ptBase3, block.iFlagPos};
}

uint64_t TableRowChangeMark() {
    const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return db ? db->hostChangeLogEnd() : 0;
}

void ApplyTableRowBorderStyleSince(uint64_t mark) {
    const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    std::vector<AcDbObjectId> changed;
    if (!db || !db->hostChangesSince(mark, changed)) return ApplyTableRowBorderStyle();
    for (const AcDbObjectId& id : changed) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return ApplyTableRowBorderStyle();
        const CZRVDimEntity* annotation = CZRVDimEntity::cast(object);
        const bool row = annotation && annotation->IsKindNamed(kTableRowKind);
        object->close();
        if (row) return ApplyTableRowBorderStyle();
    }
}
