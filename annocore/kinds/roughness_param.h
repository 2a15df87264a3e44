// The parameter blocks of the surface roughness symbol, first layout (CuCaoDuParam) and
// second layout (CuCaoDuV2Param): the working copies of a roughness annotation's values.
// Both layouts have the same fields in the same order; the field order is also the order
// of the groups in the kind's property list.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

struct CuCaoDuParam {
    int iShape = 0;        // 1 bar closes the V, 2 circle inside the V, else open V
    CString sValue;        // the value over the V
    CString sValueA1;      // upper of two value lines
    CString sValueA2;      // lower of two value lines
    CString sWork;         // beside the short leg
    CString sContent;      // above the top line
    CString sPara1;        // first text below the top line
    CString sPara2;        // second text below the top line
    int iCornerCircle = 0;  // 1: all-round circle at the long leg's top
    int iWen = 0;           // lay mark
    int iColor = 0;
    int iTxtColor = 0;
    double dHeight1 = 0.0;  // short leg height
    double dHeight2 = 0.0;  // long leg height
    double dTxtHeight1 = 0.0;
    double dTxtHeight2 = 0.0;
    double dTxtHeight3 = 1.0;  // gap between a text and its line
    double dTxtHeight4 = 0.0;  // extra offset of sWork
    AcGePoint3d ptBase0;    // tip on the surface
    AcGePoint3d ptBase1;    // top of the short leg
    AcGePoint3d ptBase2;    // long leg at the short leg's height
    AcGePoint3d ptBase3;    // top of the long leg
    double dDrawingScale = 1.0;
    CString sTextStyle;
    int iPageIndex = 0;
    int iFaceType = -1;     // -1 none, 0 straight, 1 arc or circle, 2 ellipse
    AcGePoint3d ptFaceStart;   // ellipse: the major-axis vector
    AcGePoint3d ptFaceEnd;     // ellipse: the minor-axis vector
    AcGePoint3d ptFaceCenter;
};

// The second layout: the same fields; its own type keeps the two blocks apart.
struct CuCaoDuV2Param : CuCaoDuParam {};
