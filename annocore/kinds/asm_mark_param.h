// The assembly mark's parameter block (AsmMarkParam): the working copy of the mark's
// values that its list writer turns into the property list and its reader rebuilds from
// it. Lengths are drawing units for the drawing scale dDrawingScale. Copying copies every
// field, the leader's vertex list element by element.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

struct AsmMarkParam {
    CString sClassName;
    int iDoRevNums = 0;      // the mark's number
    double dDrawingScale = 0.0;
    int iDoRevStyle = 0;
    int iLine = 0;           // 1: leader and arrowhead drawn
    int iOrder = 0;
    int iArray = 0;
    int iArrow = 0;          // 1 dot, 2 open arrowhead, 3 filled arrowhead, else none
    double dDistd = 0.0;     // gap between a text and its line
    double dValueD = 0.0;    // circle diameter
    double dValueH = 0.0;
    double dValuem = 0.0;
    double dValuen = 0.0;
    double dValues = 0.0;    // arrowhead size
    int iTextColor = 0;
    int iLineColor = 0;
    int iLineHColor = 0;     // row table lines
    CString sTextStyle;
    double dTextHeight = 0.0;
    CString sDoRevDetail;    // texts separated by "|": upper, lower, then the row texts
    CString sFlag;
    AcGePoint3d ptBase0;     // leader start, the entity's position
    AcGePoint3d ptBase1;     // leader end
    AcGePoint3d ptBase2;     // circle centre
    AcGePoint3d ptBase3;     // leader midpoint as last placed
    CString sDoRevFormat;
    CString sHead;
    CString sLast;
    CString sNodes;
    int iClassColor = 0;     // circle and diameter
    int iNodesColor = 0;
    int iAddPoints = 0;      // number of leader vertices; 0 before the list is seeded
    AcGePoint3dArray ptAddPoints;  // leader vertices from ptBase0 toward ptBase1
};
