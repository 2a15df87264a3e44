// Segment filling: the cursor is the lower-right corner of the next row's room; a segment
// ends once the cursor has passed its end point.
#include "partlist/layout/segment_filling.h"

#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"

void DropEmptySegments(AcGePoint3dArray& starts, AcGePoint3dArray& ends, CUIntArray& headerFlags) {
    if (starts.length() != ends.length()) return;
    for (int i = starts.length() - 1; i >= 0; --i) {
        if (!starts[i].isEqualTo(ends[i])) continue;
        starts.removeAt(i);
        ends.removeAt(i);
        if (i < headerFlags.GetSize()) headerFlags.RemoveAt(i);
    }
}

void LayoutRowsInSegments(const AcDbObjectIdArray& rows, AcGePoint3dArray starts, AcGePoint3dArray ends,
                          AcDbObjectId firstHeader, AcDbObjectId laterHeader, const CUIntArray& flags,
                          int direction) {
    CUIntArray headerFlags;
    headerFlags.Copy(flags);
    DropEmptySegments(starts, ends, headerFlags);
    if (rows.isEmpty() || starts.isEmpty() || starts.length() != ends.length()) return;
    const HeaderMeasure first = MeasureHeader(firstHeader), later = MeasureHeader(laterHeader);
    LayoutRow firstRow;
    if (!ReadLayoutRow(rows[0], firstRow) || firstRow.height < 1e-6) return;
    const bool downward = direction == 1;
    auto flagOf = [&](int s) { return s < headerFlags.GetSize() ? headerFlags[s] : 0u; };

    int s = 0;
    AcGePoint3d cursor = starts[0], end = ends[0];
    unsigned flag = flagOf(0);
    bool pending = true, firstPlaced = false, laterPlaced = false;
    for (int j = 0; j < rows.length(); ++j) {
        LayoutRow row;
        if (!ReadLayoutRow(rows[j], row)) continue;
        const double h = row.height;
        if (downward ? end.y > cursor.y : cursor.y > end.y) {
            ++s;
            if (s < starts.length()) {
                cursor = starts[s];
                end = ends[s];
                flag = flagOf(s);
                pending = true;
            }
        }
        if (pending) {
            pending = false;
            double headerHeight = 0.0;
            bool placed = false;
            if (s == 0 || s == 1) {
                const AcDbObjectId header = s == 0 ? firstHeader : laterHeader;
                if (flag == 1 && PlaceHeaderAt(header, cursor, downward)) {
                    placed = true;
                    headerHeight = s == 0 ? first.height : later.height;
                    (s == 0 ? firstPlaced : laterPlaced) = true;
                } else if (flag != 1) {
                    EraseEntity(header);
                }
            } else if (flag == 1 && later.present()) {
                placed = !CopyHeaderAt(later, firstRow.className, cursor, downward).isNull();
                if (placed) {
                    headerHeight = later.height;
                    laterPlaced = true;
                }
            }
            if (placed) cursor += AcGeVector3d(0, downward ? -headerHeight : headerHeight, 0);
            if (downward) cursor -= AcGeVector3d(0, h, 0);
        }
        PlaceLayoutRow(rows[j], cursor - AcGeVector3d(firstRow.width, 0, 0), downward);
        cursor += AcGeVector3d(0, downward ? -h : h, 0);
    }
    if (!laterPlaced) EraseEntity(laterHeader);
    if (!firstPlaced) EraseEntity(firstHeader);
}
