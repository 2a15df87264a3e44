// The parameter blocks of the balloon (DoRevParam), the parts-list row (TableRowParam)
// and the leader (YinXianParam): the working copies of an annotation's values that the
// kinds' list writers turn into the property list and their readers rebuild from it.
// Lengths are drawing units, already multiplied by dDrawingScale.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// Part-number balloon. Copying copies every stored field; the four derived arrays of
// the copy are left empty (they are rebuilt from sDoRevDetail by the list routines).
struct DoRevParam {
    CString sDesignName;
    CString sClassName;
    CString sTableName;
    int iDoRevNums = 0;
    double dDrawingScale = 0.0;
    int iDoRevStyle = 0;
    int iLine = 0;
    int iOrder = 0;
    int iArray = 0;
    int iArrow = 0;
    int iArrayDirection = 0;
    double dDistd = 0.0;
    double dValueD = 0.0;
    double dValueH = 0.0;
    double dValuem = 0.0;
    double dValuen = 0.0;
    double dValues = 0.0;
    int iTextColor = 0;
    int iLineColor = 0;
    int iLineHColor = 0;
    CString sTextStyle;
    double dTextHeight = 0.0;
    CString sDoRevDetail;
    CString sFlag;
    AcGePoint3d ptBase0;
    AcGePoint3d ptBase1;
    AcGePoint3d ptBase2;
    AcGePoint3d ptBase3;
    CStringArray saHeadText;   // derived: per item, the text its head shows
    CStringArray saItemFlag;   // derived: per item, its second field ("0" when absent)
    CStringArray saUpperText;  // derived: per item, its upper text
    CStringArray saLowerText;  // derived: per item, its lower text
    CString sDoRevFormat;

    DoRevParam() = default;
    DoRevParam(const DoRevParam& other) { CopyStoredFields(other); }
    DoRevParam& operator=(const DoRevParam& other);
    void CopyStoredFields(const DoRevParam& other);
    void ClearDerived();
};

// One parts-list row. Copying copies every field, the five cell arrays included.
struct TableRowParam {
    int iRowType = 0;
    int iShow = 0;
    CString sDesignName;
    CString sClassName;
    int iDoRev = 0;
    CString sTableName;
    int iColumns = 0;
    double dDrawingScale = 0.0;
    double dRowHeight = 0.0;
    double dTextHeight = 0.0;
    double dTextDist = 0.0;
    double dTextOffset = 0.0;
    int iHLineColor = 0;
    int iVLineColor = 0;
    int iBorderColor = 0;
    int iTextColor = 0;
    CString sTextStyle;
    CString sColumnDetail;
    AcGePoint3d ptBase0;
    AcGePoint3d ptBase1;
    AcGePoint3d ptBase2;
    AcGePoint3d ptBase3;
    int iFlagPos = 0;
    int iFlagCell = 0;
    int iXLineColor = 0;
    CString sFlag;
    CStringArray saCellContent;      // derived: per cell, its content field
    CStringArray saCellValue;        // derived: per cell, its value field
    CArray<double, double> adCellWidth;  // derived: scaled width, 0 for a hidden cell
    CUIntArray auCellAlign;          // derived: alignment code
    CUIntArray auCellShow;           // derived: shown flag

    void ClearCells();
};

// Leader. Copying copies every field, the vertex array included.
struct YinXianParam {
    int iType = 0;
    int iLinType = 0;
    CString sDim1;
    CString sDim2;
    double dTxtHeight = 0.0;
    CString sTextStyle;
    int iTxtColor = 0;
    int iLineColor = 0;
    double dLength1 = 0.0;
    double dLength2 = 0.0;
    double dArrowSize = 0.0;
    AcGePoint3d ptBase0;
    AcGePoint3d ptBase1;
    AcGePoint3d ptBase2;
    AcGePoint3d ptBase3;
    double dDrawingScale = 0.0;
    int iFaceType = 0;
    AcGePoint3d ptFaceStart;
    AcGePoint3d ptFaceEnd;
    AcGePoint3d ptFaceCenter;
    int iAddPoints = 0;
    AcGePoint3dArray ptAddPoints;
};
