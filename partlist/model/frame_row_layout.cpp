// The in-frame layout of rows: no frame layout is laid out yet, so none is usable.
#include "partlist/model/frame_row_layout.h"

// The answer is -1 whatever the rows, frame or window, which sends callers to their manual
// placement. The functions below either do nothing or empty their output arrays.
int LayoutRowsInFrame(AcDbObjectIdArray, AcDbObjectId, const AcGePoint3d&, const AcGePoint3d&) { return -1; }

void LayoutClassRowsInFrame(const CString&, AcDbObjectId, const AcGePoint3d&, const AcGePoint3d&) {}

// Emptying both arrays keeps a caller that reuses them from taking earlier segments for new ones.
void ComputeLayoutSegments(const AcDbObjectIdArray&, AcDbObjectId, AcDbObjectId, AcDbObjectId, const AcGePoint3d&,
                           const AcGePoint3d&, AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
}

// All four outputs are emptied together, so their lengths agree at zero.
void FindRowHeaderInserts(const AcDbObjectIdArray&, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                          CUIntArray& counts, AcDbObjectIdArray& headers) {
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
    counts.RemoveAll();
    headers.setLogicalLength(0);
}

void ApplyLayoutSegments(const AcDbObjectIdArray&, const AcGePoint3dArray&, const AcGePoint3dArray&, const CString&,
                         const CString&, const CUIntArray&) {}

// The rows are left untouched, and inserted comes back empty even if the caller passed it filled.
void LayoutRowsOnPagesInteractive(const CString&, AcDbObjectIdArray, AcDbObjectIdArray& inserted) {
    inserted.setLogicalLength(0);
}
