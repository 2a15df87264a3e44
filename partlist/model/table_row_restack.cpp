// Restacking one column of rows and the top-row border marks.
#include "partlist/model/table_row_restack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_folders.h"

namespace {

double ScaledHeight(double unit, double scale) { return unit * (scale > 0 ? scale : 1.0); }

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

void ApplyTableRowBorderStyle() {
    int style = 0;
    if (ReadProfileInt(GetUserDataFolderPart() + L"\\ZRVKavel.ini", L"DoRevTableSet", L"BorderStyle", style) != 0)
        style = 0;
    const AcDbObjectIdArray rows = CollectTableRowIds();
    std::vector<AcGePoint3d> bases;
    if (style != 0) {
        for (int i = 0; i < rows.length(); ++i) {
            TableRowParam block;
            AcDbObjectIdArray links;
            if (ReadTableRowOf(rows[i], block, links)) bases.push_back(block.ptBase0);
        }
    }
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForWrite) != Acad::eOk) continue;
        TableRowParam block;
        row->GetTableRowParam(block);
        int flag = 0;
        if (style != 0) {
            flag = 1;
            for (const AcGePoint3d& base : bases)
                if (base.distanceTo(block.ptBase3) < 1e-6) flag = 0;
        }
        block.iFlagPos = flag;
        row->SetTableRowParam(block);
        row->close();
    }
}
