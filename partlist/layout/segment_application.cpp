// Moving placed rows into segments.
#include "partlist/layout/segment_application.h"

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "lispkit/ucs_scale_kit.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/segment_filling.h"
#include "partlist/model/row_segments.h"

// Moves rows that are already in the drawing into segments, and finds the headers and segments a
// list has now. FindRowHeaderInserts measures the segments from the rows and matches them with
// tagged header inserts. ApplyLayoutSegments walks one cursor through given segments, placing rows
// and headers as it goes, while ApplySegmentsToRows restacks rows alone. In both walks the cursor
// stands on the rows' right edge, so a row's lower-left corner lies the first row's width to its
// left.
void FindRowHeaderInserts(const AcDbObjectIdArray& rows, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                          CUIntArray& hasHeader, AcDbObjectIdArray& headers) {
    hasHeader.RemoveAll();
    if (rows.isEmpty()) return;
    CollectRowSegmentPoints(rows, starts, ends);
    if (starts.isEmpty()) return;
    LayoutRow first;
    if (!ReadLayoutRow(rows[0], first) || first.className.IsEmpty()) return;
    // One flag per segment, all 0 until a header is matched below.
    for (int i = 0; i < starts.length(); ++i) hasHeader.Add(0);

    AcDbObjectIdArray tagged;
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 1001, kHeaderTagApp, 0);
    SelectIds(L"X", filter, tagged);
    acutRelRb(filter);
    for (int i = 0; i < tagged.length(); ++i) {
        CString className;
        int later = 0;
        // Headers of other classes share the tag, so the class is compared as well, ignoring case.
        if (!ReadHeaderTag(tagged[i], className, later) || className.CompareNoCase(first.className) != 0) continue;
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, tagged[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents extents;
        reference->getGeomExtents(extents);
        reference->close();
        // Every header of the class is reported, even one that heads none of the segments.
        headers.append(tagged[i]);
        for (int k = 0; k < starts.length(); ++k) {
            // A segment measured from the rows alone starts at the header's upper-right corner
            // when a header heads it. The start then drops to the header's lower edge: with a
            // header from y 188 to 200, a start at 200 becomes 188.
            if (starts[k].distanceTo(extents.maxPoint()) < 1.0) {
                starts[k] = AcGePoint3d(extents.maxPoint().x, extents.minPoint().y, 0);
                hasHeader[k] = 1;
                break;
            }
        }
    }
}

void ApplyLayoutSegments(const AcDbObjectIdArray& rows, AcGePoint3dArray starts, AcGePoint3dArray ends,
                         const CString& firstHeaderFile, const CString& laterHeaderFile, const CUIntArray& flags) {
    // A copy, because dropping empty segments must drop their flags too, and the caller's array is
    // to stay as it was.
    CUIntArray hasHeader;
    hasHeader.Copy(flags);
    DropEmptySegments(starts, ends, hasHeader);
    if (starts.isEmpty() || starts.length() != ends.length()) return;
    const bool downward = starts[0].y > ends[0].y;
    LayoutRow first;
    bool haveFirst = false;
    for (int j = 0; j < rows.length(); ++j) {
        if (!SetRowDirection(rows[j], downward)) continue;
        // If the first row can't be given its direction or read, haveFirst stays false and the
        // function returns before any header is inserted.
        if (j == 0) haveFirst = ReadLayoutRow(rows[0], first);
    }
    if (!haveFirst || std::abs(first.width) < 1e-6) return;
    const double scale = GetDrawingScaleAsk();
    const AcDbObjectId firstHeader = InsertHeaderDrawing(firstHeaderFile, first.className, 0, scale, true);
    const AcDbObjectId laterHeader = InsertHeaderDrawing(laterHeaderFile, first.className, 1, scale, true);
    const HeaderMeasure firstMeasure = MeasureHeader(firstHeader), laterMeasure = MeasureHeader(laterHeader);
    // A flag array shorter than the segments is allowed; the segments it doesn't reach have no
    // header.
    auto flagOf = [&](int k) { return k < hasHeader.GetSize() ? hasHeader[k] : 0u; };
    const AcGeVector3d up(0, 1, 0);

    AcGePoint3d cursor = starts[0], corner = starts[0];
    int k = 0;
    unsigned flag = flagOf(0);
    bool firstUsed = false, laterUsed = false, firstRowDone = false;
    // Places a header at the corner and moves the cursor past it.
    auto placeHeader = [&](AcDbObjectId header, double height) {
        PlaceHeaderAt(header, corner, downward);
        cursor = corner + up * (downward ? -height : height);
    };
    if (flag == 1 && !firstHeader.isNull()) {
        placeHeader(firstHeader, firstMeasure.height);
        firstUsed = true;
    }
    // The flag is cleared for each row and set again only when that row closes a segment and the
    // next one wants a header.
    for (int j = 0; j < rows.length(); ++j) {
        flag = 0;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[j], AcDb::kForWrite) != Acad::eOk) continue;
        row->setVisibility(AcDb::kVisible);
        TableRowParam p;
        row->GetTableRowParam(p);
        const double h = p.ptBase0.distanceTo(p.ptBase3);
        AcGePoint3d place;
        // The place is always the lower-left corner. With the cursor at y 100 and h 7, a downward
        // row is placed at 93 and the cursor moves to 93; an upward row is placed at 100 and the
        // cursor moves to 107.
        if (downward) {
            place = cursor - AcGeVector3d(first.width, h, 0);
            cursor -= up * h;
        } else {
            place = cursor - AcGeVector3d(first.width, 0, 0);
            cursor += up * h;
        }
        // The place is already fixed, so the row that reaches the end still stands in the old
        // segment and only the following rows go to the new one. Going down from 100 to an end at
        // 79 with rows of 7, the third row brings the cursor to 79 and the fourth starts the next
        // segment.
        if (k < starts.length() && (downward ? cursor.y <= ends[k].y : cursor.y >= ends[k].y)) {
            ++k;
            if (k < starts.length()) {
                cursor = starts[k];
                flag = flagOf(k);
                if (flag == 1) corner = cursor;
            } else {
                // After the last segment k stays on it and the cursor isn't reset, so further rows
                // run on past its end.
                k = starts.length() - 1;
            }
        }
        row->SetTableRowPoints(place);
        row->close();
        // The inserted later header itself is used only if the second segment begins right after
        // the first row. Otherwise it is erased here, and later segments get copies made from
        // laterMeasure, which was therefore taken before the loop.
        if (!firstRowDone) {
            firstRowDone = true;
            if (flag == 1 && !laterHeader.isNull()) {
                placeHeader(laterHeader, laterMeasure.height);
                laterUsed = true;
            } else {
                EraseEntity(laterHeader);
            }
        } else if (flag == 1 && laterMeasure.present()) {
            if (!CopyHeaderAt(laterMeasure, first.className, corner, downward).isNull()) {
                // The cursor passes the header only when the copy was made; otherwise the rows
                // start at the segment's own start.
                cursor = corner + up * (downward ? -laterMeasure.height : laterMeasure.height);
                laterUsed = true;
            }
        }
    }
    if (!firstUsed) EraseEntity(firstHeader);
    if (!laterUsed) EraseEntity(laterHeader);
}

// Here starts are the lower and ends the upper ends of the columns in both directions, so a
// downward list begins at ends and is closed by starts. The direction comes from the second
// character of the first row's flag: anything but '0' means downward.
void ApplySegmentsToRows(const AcDbObjectIdArray& rows, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends) {
    if (rows.isEmpty() || starts.isEmpty() || starts.length() != ends.length()) return;
    LayoutRow first;
    if (!ReadLayoutRow(rows[0], first) || first.width < 1e-6) return;
    const bool downward = first.flag.GetLength() > 1 && first.flag[1] != L'0';
    int k = 0;
    AcGePoint3d cursor = downward ? ends[0] : starts[0];
    for (int j = 0; j < rows.length(); ++j) {
        LayoutRow row;
        if (!ReadLayoutRow(rows[j], row)) continue;
        const double h = row.height;
        PlaceLayoutRow(rows[j], cursor - AcGeVector3d(first.width, downward ? h : 0, 0), downward, false);
        // The cursor moves by each row's own height, while the width is the first row's for all of
        // them.
        cursor += AcGeVector3d(0, downward ? -h : h, 0);
        // A row whose edge reaches the column's limit closes the column.
        const bool full = downward ? cursor.y <= starts[k].y + 1e-9 : cursor.y >= ends[k].y - 1e-9;
        // The last column is never closed, so surplus rows go on beyond its limit. With a column
        // from 0 to 21 and upward rows of 7, the third row fills it and the fourth opens the next
        // column, if there is one.
        if (full && k + 1 < starts.length()) {
            ++k;
            cursor = downward ? ends[k] : starts[k];
        }
    }
}
