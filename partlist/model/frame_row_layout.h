// Laying rows out inside a drawing frame, after the frame's own table layout. Until the
// layout engine is built every frame answers -1, "no usable layout", a class's rows are
// left where they are, and the callers take their manual placement.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The rows in list order, the frame and the search window (the whole model space when
// its corners lie within 1e-6); -1 when the frame gives no layout, else 0 or more.
int LayoutRowsInFrame(AcDbObjectIdArray rows, AcDbObjectId frame, const AcGePoint3d& windowMin,
                      const AcGePoint3d& windowMax);
// Lays the shown rows of the class (empty or "NULL": "<标准>") in the window out in the
// frame, in number order.
void LayoutClassRowsInFrame(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                            const AcGePoint3d& windowMax);
// The segments of free room the default position of the frame would give the rows,
// from the two reference points; none until the layout engine is built.
void ComputeLayoutSegments(const AcDbObjectIdArray& rows, AcDbObjectId frame, AcDbObjectId firstHeader,
                           AcDbObjectId otherHeader, const AcGePoint3d& base, const AcGePoint3d& second,
                           AcGePoint3dArray& starts, AcGePoint3dArray& ends);
// The header inserts of the rows' list with the segments they head; none until built.
void FindRowHeaderInserts(const AcDbObjectIdArray& rows, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                          CUIntArray& counts, AcDbObjectIdArray& headers);
// Moves the rows into the segments under the header drawings; nothing until built.
void ApplyLayoutSegments(const AcDbObjectIdArray& rows, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends,
                         const CString& firstHeader, const CString& otherHeader, const CUIntArray& counts);
// Lays the rows out on pages outside the drawing and gives the page and header entities
// it inserted; nothing until built.
void LayoutRowsOnPagesInteractive(const CString& className, AcDbObjectIdArray rows, AcDbObjectIdArray& inserted);
