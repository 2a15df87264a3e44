// Gathering a class's rows, sorted by display order (the number where it is 0).
#include "partlist/layout/class_rows.h"

#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/list_rows_beyond_frame.h"

int LayoutClassRowsInFrame(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                           const AcGePoint3d& windowMax) {
    return LayoutRowsInFrame(CollectClassListRows(GatheredClassName(className), windowMin, windowMax), frame,
                             windowMin, windowMax);
}

int LayoutClassRowsAppended(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                            const AcGePoint3d& windowMax, const AcDbObjectIdArray& added) {
    const AcDbObjectIdArray rows = CollectClassListRows(GatheredClassName(className), windowMin, windowMax);
    // Of 10 rows with 2 added, firstNew is 8, and rows 8 and 9 must both be among the added; one
    // sorted further up leaves an old row in the tail and fails the test. Below 1 there is no
    // earlier row to continue from.
    const int firstNew = rows.length() - added.length();
    bool atEnd = firstNew >= 1;
    for (int i = firstNew; atEnd && i < rows.length(); ++i) atEnd = added.contains(rows[i]);
    // Mode 0 is a success too, hence >= 0; -1 has moved nothing, so the full layout can still
    // follow.
    if (atEnd)
        if (const int mode = AppendRowsInFrame(rows, firstNew, frame); mode >= 0) return mode;
    return LayoutRowsInFrame(rows, frame, windowMin, windowMax);
}
