// The parameter block of the datum feature symbol (kind _ZRV_REG_JIZHUN): a letter in a
// frame joined by a leader of one or two legs to a mark on the datum feature. The field
// names are the keys of the kind's property list.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

inline constexpr const wchar_t* kJiZhunKind = L"_ZRV_REG_JIZHUN";

// Copying copies every field; texts are independent copies.
struct JiZhunParam {
    int iShape = 0;  // the mark on the feature and the frame around the letter, 0-5
    CString sText;     // the letter (the lower half of shape 4)
    CString sSubText;  // the upper half of shape 4
    double dHeight = 0.0;
    double dDiameter = 0.0;
    int iColor = 0;
    double dTxtHeight = 0.0;
    int iTxtColor = 0;
    int iArrow = 0;  // 0 filled, else outlined
    double dArrowSize = 0.0;
    AcGePoint3d ptBase0;  // foot on the feature, and the position
    AcGePoint3d ptBase1;  // leader end, where the frame sits
    AcGePoint3d ptBase2;  // bend
    double dDrawScale = 0.0;
    CString sTextStyle;
    int iFaceType = 0;  // 0 line, 1 arc, other none
    AcGePoint3d ptFaceStart, ptFaceEnd, ptFaceCenter;
    double dLinWidth = 0.0;
    double dLinThick = 0.0;   // thickness of the bar of shape 1 along the leader
    double dLinOffset = 0.0;  // from the foot to the bar's near edge
};
