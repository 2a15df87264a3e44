// The rows of a frame's parts list that stand beyond the frame's edge. A list too long
// for its frame goes on outside it (further columns to the left, rows past the last
// segment's end), and those rows belong to the list as much as the rows inside: they are
// read back by their balloon links, so that the editor, generating again and an import
// by number find every row once, wherever it stands.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The drawing's frames (read once) as seen from the window of one of them: whether a point
// lies outside every frame, and whether it also lies nearer to this window than to any
// other frame (what stands outside all frames belongs to the nearest one).
class BeyondFrameScope {
public:
    BeyondFrameScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax);
    bool Outside(const AcGePoint3d& point) const;
    bool Belongs(const AcGePoint3d& point) const;

private:
    AcGePoint3d low_, high_;
    AcGePoint3dArray minimums_, maximums_;
};

// Appends to `rows` each parts-list row outside every frame that belongs to the window's
// list: linked both ways with a balloon inside the window or, linked both ways with no
// balloon, nearest to this window of all frames (BeyondFrameScope). Rows already in
// `rows` are not added again; equal corners (the whole drawing is the window) add
// nothing. The number appended.
int AddListRowsBeyondFrame(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, AcDbObjectIdArray& rows);
// The rows of the class (empty or "NULL" stored: "<标准>") of the window's list: those in
// the window and those beyond the frame (AddListRowsBeyondFrame), sorted by display order
// (the number where it is 0), as CollectRowsInBox sorts them; with each row's number,
// display order and position.
struct ClassListRows {
    AcDbObjectIdArray ids;
    CUIntArray numbers, orders;
    AcGePoint3dArray positions;
};
ClassListRows CollectClassList(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax);
// The ids of CollectClassList.
AcDbObjectIdArray CollectClassListRows(const CString& className, const AcGePoint3d& windowMin,
                                       const AcGePoint3d& windowMax);
// CollectTableRowsInWindow for the window's whole list: the rows of the class in the
// window and beyond the frame (CollectClassListRows), sorted by display order, and per
// table column its lowest lower-right and highest upper-right corner (GroupRowsIntoColumns),
// so that a column beyond the frame's edge is closed up with the others.
void CollectClassListColumns(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids);
