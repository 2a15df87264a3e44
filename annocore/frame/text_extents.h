// Measuring texts in a text style: through the style's own extents, or through the
// geometric extents of a temporary single-line text that never enters a drawing.
#pragma once

#include "db/db_object_id.h"
#include "ge/point2d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

// Width (x) and height (y) of the whole text in the style at the height, from the
// style's extents; (0, 0) when the style record cannot be read.
AcGePoint2d GetTextExtentsAnno(CString text, AcDbObjectId styleId, double height);
AcGePoint2d GetTextExtentsW(const wchar_t* text, AcDbObjectId styleId, double height);
// Width and height of the geometric extents of a text left-justified at the origin, and
// as offset the vector from the extents' lower-left corner to the insertion point. An
// empty text, or one the host cannot measure, gives (0, 0) and a zero offset.
AcGePoint2d MeasureText(CString text, AcDbObjectId styleId, double height, AcGeVector3d& offset);
