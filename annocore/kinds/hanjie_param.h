// The parameter block of the weld symbol (kind _ZRV_REG_HANJIE): an arrow on the welded
// part, a leader with its bends, a reference line carrying the basic weld symbols, texts
// and supplementary marks of its two sides (side 0 above the line, side 1 below it), an
// optional dashed identification line, a tail text, and the field-weld flag and
// all-around circle at the junction. The field names are the keys of the kind's property
// list; a trailing digit 0 or 1 names the side.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

inline constexpr const wchar_t* kHanJieKind = L"_ZRV_REG_HANJIE";

// Copying copies every field; texts and the bends are independent copies.
struct HanJieParam {
    int iClass = 0;
    int iShape0 = 0, iShape1 = 0;  // basic weld symbol of each side: 1-24, 0 none
    int iMiddle = 0;               // 1: the side-0 symbol centred across the line, alone
    int iHidenLine = 0;            // dashed line: 0 none, 1 above, -1 below
    int iMarkA = 0;                // 1: field-weld flag at the junction
    int iMarkB = 0;                // 1: all-around circle at the junction
    int iMarkC0 = 0, iMarkC1 = 0;  // 1: bracket mark at the start of the row
    CString sMarkD0, sMarkD1;      // texts before the basic symbol
    int iMarkE0 = 0, iMarkE1 = 0;  // surface mark: 0 none, 2 and 3 arcs, else a line
    CString sMarkG0, sMarkG1;      // texts after the basic symbol
    CString sMarkH0, sMarkH1;      // texts behind the Z mark
    CString sMarkI;                // tail text; empty: no tail
    CString sMarkJ0, sMarkJ1;      // texts at the top of the stack on the basic symbol
    double dHeight = 0.0;          // height of the basic symbols
    int iColor = 0;                // marks, flag and circle
    double dDiameter = 0.0;        // all-around circle
    double dTxtHeight = 0.0;
    int iTxtColor = 0;
    double dTextX = 0.0;   // gap between the columns along the line
    double dTextY = 0.0;   // distance of the texts and of the dashed line from the line
    double dTextX1 = 0.0;  // extra room at the start of the row when the flag is drawn
    double dDistJ = 0.0;   // gap between a basic symbol and its surface mark
    double dDistHz = 0.0;  // half-height of the Z mark
    double dDistHw = 0.0;  // width of the Z mark
    int iColorC = 0;       // leader, arrowhead, reference line, tail
    int iColorH = 0;       // dashed line
    int iArrow = 0;        // 0 filled triangle, else two strokes
    double dArrowSize = 0.0;
    // 0 arrow tip and position, 1 junction of leader and reference line, 2 direction of the
    // reference line from 1, 3 the first bend as placed (seeds the bends).
    AcGePoint3d ptBase0, ptBase1, ptBase2, ptBase3;
    double dDrawingScale = 0.0;
    CString sTextStyle;
    int iFaceType = 0;  // -1 none, 0 straight, 1 arc
    AcGePoint3d ptFaceStart, ptFaceEnd, ptFaceCenter;
    CString sMarkA0, sMarkA1;  // texts just beyond the basic symbol
    CString sMarkR0, sMarkR1;  // texts on the basic symbol
    CString sMarkIM;           // tail suffix: "#1#", "#2#", "#3#"
    int iMarkD0 = 0, iMarkD1 = 0;  // 1: the D text circled
    int iMarkG0 = 0, iMarkG1 = 0;
    int iMarkH0 = 0, iMarkH1 = 0;
    int iMarkJ0 = 0, iMarkJ1 = 0;
    CString sMarkAdd10, sMarkAdd11, sMarkAdd20, sMarkAdd21, sMarkAdd30, sMarkAdd31;
    int iAddPoints = 0;  // bends as last stored; 0: not seeded yet
    AcGePoint3dArray ptAddPoints;  // leader bends from the arrow towards the junction
};

// The Z mark's size made usable: a width or half-height within 1e-6 of zero or above ten
// symbol heights becomes the text height (width) or the text height plus half the text
// gap (half-height).
void RepairHanJieZMark(HanJieParam& p);
