// The segment filling taken up after the last row of a list: the segment each row stands
// in is followed from the list's first row, the cursor after a row being its lower-left
// corner moved by the table's width and, up or down, by its height.
#include "partlist/layout/segment_append.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/db.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/segment_filling.h"

namespace {

// What the filling reads of a row: its lower-left corner and its height (ptBase0 to ptBase3).
bool ReadRowCorner(AcDbObjectId id, AcGePoint3d& corner, double& height) {
    CZRVDimEntity* row = nullptr;
    if (id.isNull() || acdbOpenObject(row, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool isRow = row->GetKindName().CompareNoCase(kTableRowKind) == 0;
    if (isRow) {
        const TableRowParam& p = row->TableRowBlock();  // read in place
        corner = p.ptBase0;
        height = p.ptBase0.distanceTo(p.ptBase3);
    }
    row->close();
    return isRow;
}

}  // namespace

bool AppendRowsInSegments(const AcDbObjectIdArray& rows, int firstNew, AcGePoint3dArray starts,
                          AcGePoint3dArray ends, const CUIntArray& flags, int direction) {
    CUIntArray headerFlags;
    headerFlags.Copy(flags);
    DropEmptySegments(starts, ends, headerFlags);
    if (firstNew < 1 || firstNew >= rows.length() || starts.isEmpty() || starts.length() != ends.length()) return false;
    LayoutRow firstRow;
    if (!ReadLayoutRow(rows[0], firstRow) || firstRow.height < 1e-6) return false;
    const bool downward = direction == 1;
    const double w = firstRow.width;
    // The filling moves on to the next segment before a row once the cursor has passed the
    // segment's end; beyond the last segment the rows go on in it.
    auto passed = [&](int s, double y) { return downward ? ends[s].y > y : y > ends[s].y; };
    const int last = starts.length() - 1;

    // The segment of each row of the list before the new ones, and the cursor after the last.
    int s = 0;
    bool placedOne = false;
    double cursorY = 0.0;
    for (int j = 0; j < firstNew; ++j) {
        AcGePoint3d corner;
        double h = 0.0;
        if (!ReadRowCorner(rows[j], corner, h)) continue;  // the filling passes it over
        if (placedOne && passed(std::min(s, last), cursorY)) ++s;
        placedOne = true;
        cursorY = corner.y + (downward ? -h : h);
    }
    if (!placedOne) return false;
    std::vector<std::pair<AcDbObjectId, AcGePoint3d>> places;
    for (int j = firstNew; j < rows.length(); ++j) {
        AcGePoint3d corner;
        double h = 0.0;
        if (!ReadRowCorner(rows[j], corner, h)) return false;
        if (passed(std::min(s, last), cursorY) && ++s <= last) return false;  // a new segment begins
        const double x = starts[std::min(s, last)].x;
        places.emplace_back(rows[j], AcGePoint3d(x - w, cursorY, starts[std::min(s, last)].z));
        cursorY += downward ? -h : h;
    }
    for (const auto& [id, place] : places) PlaceLayoutRow(id, place, downward);
    return true;
}
