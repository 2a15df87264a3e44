// The in-frame layout of rows: no frame layout is read yet, so none is usable.
#include "partlist/model/frame_row_layout.h"

int LayoutRowsInFrame(AcDbObjectIdArray, AcDbObjectId, const AcGePoint3d&, const AcGePoint3d&) { return -1; }
