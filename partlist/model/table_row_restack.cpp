// Restacking one column of rows and the top-row border marks.
#include "partlist/model/table_row_restack.h"

#include <algorithm>
#include <cmath>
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
    // Exchange sort by y that restarts after each swap, so equal heights keep their order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < count; ++i) {
            if (points[i + 1].y < points[i].y) {
                std::swap(points[i], points[i + 1]);
                std::swap(ids[i], ids[i + 1]);
                swapped = true;
                break;
            }
        }
    }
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
