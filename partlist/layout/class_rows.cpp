// Gathering a class's rows, sorted by display order (the number where it is 0).
#include "partlist/layout/class_rows.h"

#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/model/balloon_lookups.h"

namespace {

AcDbObjectIdArray ClassRows(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    AcDbObjectIdArray rows;
    CUIntArray numbers;
    AcGePoint3dArray positions;
    CollectRowsInBox(rows, numbers, positions, windowMin, windowMax, GatheredClassName(className));
    return rows;
}

}  // namespace

int LayoutClassRowsInFrame(const CString& className, AcDbObjectId frame, const AcGePoint3d& windowMin,
                           const AcGePoint3d& windowMax) {
    return LayoutRowsInFrame(ClassRows(className, windowMin, windowMax), frame, windowMin, windowMax);
}
