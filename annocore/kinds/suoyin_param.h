// The index mark's parameter block (SuoYinParam): the working copy of the mark's values
// that its list writer turns into the property list and its reader rebuilds from it.
// Lengths are drawing units for the drawing scale dDrawingScale.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

struct SuoYinParam {
    CString sDim1;            // above the diameter
    CString sDim2;            // below the diameter
    CString sDim3;            // right of the circle
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;       // circle and diameter
    double dLength1 = 0.0;    // gap between the diameter (or the circle) and the texts
    double dLengthD = 0.0;    // circle diameter
    double dDrawingScale = 0.0;
    AcGePoint3d ptBase0;      // centre, the entity's position
    AcGePoint3d ptBase1;      // size handle: the right end of the diameter
};
