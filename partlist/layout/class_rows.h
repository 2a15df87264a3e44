// The rows of one balloon class gathered in list order (those of a frame's list, inside its
// window or beyond its edge, or in all of model space when its corners coincide) and laid
// out in the frame.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The result of LayoutRowsInFrame for the class's rows (empty or "NULL": "<标准>"); -1
// when there are none.
int LayoutClassRowsInFrame(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                           const AcGePoint3d& windowMax);
// The same after rows were added at the end of the class's list (`added`): when they are
// its last rows in order they take the next slots of the frame's layout, the rows above
// left in place (AppendRowsInFrame); otherwise the whole list is laid out.
int LayoutClassRowsAppended(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                            const AcGePoint3d& windowMax, const AcDbObjectIdArray& added);
