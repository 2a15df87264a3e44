// The parameter blocks of the five callout kinds: chamfer (DaoJiaoParam), thread and hole
// (LuoWenParam), taper and slope (ZhuiDuParam), enlarged-detail label (FangDaParam) and
// view-direction arrow (XiangShiTuParam). Each is the working copy of one callout's values;
// its property list is the stored form. Lengths are drawing lengths for dDrawingScale.
// Every creator fills the numbers; they start at zero here.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

struct DaoJiaoParam {
    int iTextType = 0;     // 1: "C" + length for 45° and 90°; else the long form
    int iShape = 0;        // 0 leader layout; else dimension layout
    int iAxis = 0;         // 0 horizontal line, label along +X; else vertical, along +Y
    CString sHead;         // in front of the label
    CString sAngle;
    CString sLength;
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLength1 = 0.0;  // margin at each end of the label along its line
    double dLength2 = 0.0;  // gap between the line and the label's bottom
    double dLength3 = 0.0;  // extension lines past the dimension line
    double dArrowSize = 0.0;
    double dDrawingScale = 0.0;
    AcGePoint3d ptBase0;    // anchor, the entity's position; grip 0
    AcGePoint3d ptBase1;    // the label's middle on its line; grip 1
    AcGePoint3d ptBase2;    // carried along
    int iFaceType = 0;
    AcGePoint3d ptFaceStart;  // the chamfer's face
    AcGePoint3d ptFaceEnd;
    AcGePoint3d ptFaceCenter;
};

struct LuoWenParam {
    int iType = 0;          // 0: leader style on a circle face; else always linear
    CString sDim;           // the callout text
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLength1 = 0.0;  // margin at each end of the text along its line
    double dLength2 = 0.0;  // gap between the line and the text
    double dLength3 = 0.0;  // extension lines past the dimension line
    double dArrowSize = 0.0;
    int iArrayType = 0;     // 1 horizontal, 2 vertical; negative while the cursor is inside
    double dLW_Size = 0.0;  // carried thread fields, not drawn
    CString sLW_Dist;
    CString sLW_Style;
    CString sLW_TolOutSideText;
    CString sLW_TolInSideText;
    CString sLW_Length;
    int iLW_ManualDim = 0;
    int iLW_TolOutSide = 0;
    int iLW_TolInSide = 0;
    int iLW_IsDist = 0;
    AcGePoint3d ptBase0;    // anchor: the circle's centre or the picks' midpoint
    AcGePoint3d ptBase1;    // leader style: where the shelf starts
    AcGePoint3d ptBase2;    // shelf direction, or the point the dimension line passes
    AcGePoint3d ptBase3;    // ends of the measured extent
    AcGePoint3d ptBase4;
    double dDrawingScale = 0.0;
    int iFaceType = 0;      // 1: a circle (centre ptFaceCenter through ptFaceStart)
    AcGePoint3d ptFaceStart;
    AcGePoint3d ptFaceEnd;
    AcGePoint3d ptFaceCenter;
};

struct ZhuiDuParam {
    int iType = 0;          // 0 taper, else slope
    int iSymType = 0;       // symbol variant 0-3
    CString sDim1;          // after the symbol
    CString sDim2;          // below the base line
    double dFaceAngle = 0.0;  // carried
    int iDimAngle = 0;      // 1: sDim2 drawn and measured
    int iDimLine = 0;       // 1: leader drawn
    int iDimLineArrow = 0;  // 1: arrowhead at ptBase0
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    int iSymColor = 0;
    double dLength1 = 0.0;  // gaps along the base line
    double dLength2 = 0.0;  // gaps off the base line
    double dArrowSize = 0.0;
    AcGePoint3d ptBase0;    // leader start, the arrow's tip
    AcGePoint3d ptBase1;    // knee
    AcGePoint3d ptBase2;    // base line direction point
    AcGePoint3d ptBase3;    // midpoint of the leader
    double dDrawingScale = 0.0;
    int iFaceType = -1;
    AcGePoint3d ptFaceStart;
    AcGePoint3d ptFaceEnd;
    AcGePoint3d ptFaceCenter;
};

struct FangDaParam {
    CString sText;          // above the rule
    CString sScale;         // below the rule
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLength1 = 0.0;  // overhang of the rule past the wider text
    double dLength2 = 0.0;  // rule to each text
    double dLineWidth = 0.0;  // 0 or less: a thin line
    AcGePoint3d ptBase0;    // centre of the rule, the entity's position
    AcGePoint3d ptBase1;    // direction point
    double dDrawingScale = 0.0;
};

struct XiangShiTuParam {
    CString sText;          // the letter
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLength1 = 0.0;    // shaft or tail to the letter
    double dLineLength = 0.0;  // tip to tail
    double dArrowSize = 0.0;
    double dDrawingScale = 0.0;
    AcGePoint3d ptBase0;    // the tip, the entity's position
    AcGePoint3d ptBase1;    // the tail
    AcGePoint3d ptBase2;    // the letter's centre
};
