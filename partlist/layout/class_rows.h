// The rows of one balloon class gathered in list order (those of a frame's list, inside its
// window or beyond its edge, or in all of model space when its corners coincide) and laid
// out in the frame.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The result of LayoutRowsInFrame for the class's rows (empty or "NULL": "<标准>"); -1
// when there are none.
int LayoutClassRowsInFrame(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                           const AcGePoint3d& windowMax);
