// The rows of one class of a frame's parts list, wherever they stand. A list too long for
// its frame goes on beyond the frame's edge (further columns to the left, rows past the
// last segment's end), and those rows belong to the list as much as the rows inside: the
// list is read by the frame-list rule (annocore/entity/frame_list_rule.h), so that the
// editor, generating again, an import by number and a layout find every row once,
// wherever it stands, and no row of another frame's list.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The rows of the class (empty or "NULL" stored: "<标准>") of the window's list (both
// corners at one point: the whole drawing), sorted by display order (the number where it
// is 0), rows of equal order in stored order; with each row's number, display order and
// position.
struct ClassListRows {
    AcDbObjectIdArray ids;
    CUIntArray numbers, orders;
    AcGePoint3dArray positions;
};
ClassListRows CollectClassList(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax);
// The ids of CollectClassList.
AcDbObjectIdArray CollectClassListRows(const CString& className, const AcGePoint3d& windowMin,
                                       const AcGePoint3d& windowMax);
// CollectTableRowsInWindow for the window's whole list: the rows of the class's list
// (CollectClassList), and per table column its lowest lower-right and highest upper-right
// corner (GroupRowsIntoColumns), so that a column beyond the frame's edge is closed up
// with the others.
void CollectClassListColumns(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids);
