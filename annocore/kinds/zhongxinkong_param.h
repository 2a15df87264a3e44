// The centre-hole symbol's parameter block (ZhongXinKongParam): the working copy of the
// symbol's values that its list writer turns into the property list and its reader
// rebuilds from it. Lengths are drawing units for the drawing scale dDrawingScale.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

struct ZhongXinKongParam {
    int iType = 0;            // 0 V at ptBase0, 1 tick and V, 2 leader with a shelf; else as 0
    int iArrayType = 0;       // 0 two lines; else one line sDim2-sDim1
    CString sDim1;
    CString sDim2;
    int iShowDim2 = 0;        // sDim2 shown (measured only when 1)
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLength1 = 0.0;    // shelf margin, or the gap after the V
    double dLength2 = 0.0;    // text lift off the shelf, or the V's widening and the line gap
    double dLengthD = 0.0;    // form 1: from ptBase0 to the tick
    double dArrowSize = 0.0;
    AcGePoint3d ptBase0;      // picked point, the entity's position
    AcGePoint3d ptBase1;      // leader end and shelf start, or the axis point 2 h away
    AcGePoint3d ptBase2;      // leader form: the shelf runs toward it
    AcGePoint3d ptBase3;      // leader form: the bend
    double dDrawingScale = 0.0;
    int iFaceType = 0;        // face record, carried along only
    AcGePoint3d ptFaceStart;
    AcGePoint3d ptFaceEnd;
    AcGePoint3d ptFaceCenter;
};
