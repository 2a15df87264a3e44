// The coordinate label's parameter block (ZuoBiaoParam): the working copy of the label's
// values that its list writer turns into the property list and its reader rebuilds from
// it. Lengths are drawing units for the drawing scale dDrawingScale.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

struct ZuoBiaoParam {
    int iType = 0;            // 0: text above a shelf as long as the text; else a stub, then the text
    int iLinType = 0;         // leader: 1 plain, 2 filled arrow, 3 filled dot; else none
    AcGePoint3d ptDim;        // the marked point
    AcGePoint3d ptOrg;        // the origin the coordinates are measured from
    int iPrec = 0;            // decimals; below 0 counts as 0
    CString sCustomDim;       // shown instead of the coordinates when not empty
    AcGePoint3d ptDimType;    // axis switches: x, y, z on when their integer part is not 0
    int iAutoUpdate = 0;      // 0: the text is frozen into sCustomDim after placement
    double dTxtHeight = 0.0;  // also the stub length
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;       // leader, end mark and shelf
    double dLength1 = 0.0;    // margin between the shelf's ends (or the stub) and the text
    double dLength2 = 0.0;    // lift of the text above the shelf
    double dArrowSize = 0.0;
    AcGePoint3d ptBase0;      // leader start at the marked point, the entity's position
    AcGePoint3d ptBase1;      // leader end, shelf start
    AcGePoint3d ptBase2;      // the shelf runs from ptBase1 toward it
    AcGePoint3d ptBase3;      // leader bend
    double dDrawingScale = 0.0;
    int iFaceType = 0;        // face record, carried along only
    AcGePoint3d ptFaceStart;
    AcGePoint3d ptFaceEnd;
    AcGePoint3d ptFaceCenter;
};
