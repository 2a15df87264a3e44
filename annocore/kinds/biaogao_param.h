// The elevation mark's parameter block (BiaoGaoParam): the working copy of the mark's
// values that its list writer turns into the property list and its reader rebuilds from
// it. Lengths are drawing units for the drawing scale dDrawingScale.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

struct BiaoGaoParam {
    CString sDim;             // the elevation text
    int iType = 0;            // drawing variant 0..6; other values draw as 0
    int iShowLine = 0;        // 1: the face line ptBase2 - ptBase3 is drawn too (not by 5 and 6)
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLengthA = 0.0;    // width of the triangle's base line
    double dLengthB = 0.0;    // nominal face line length (stored and rescaled only)
    double dLengthC = 0.0;    // height of the triangle
    double dLengthD = 0.0;    // gap between the base line or shelf and the text
    double dDrawingScale = 0.0;
    AcGePoint3d ptBase0;      // apex: the marked point, the entity's position
    AcGePoint3d ptBase1;      // shelf handle: side, direction and level of the shelf
    AcGePoint3d ptBase2;      // face line start
    AcGePoint3d ptBase3;      // face line end
};
