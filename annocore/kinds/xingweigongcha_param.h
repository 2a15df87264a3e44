// The parameter block of the geometric tolerance frame (kind _ZRV_REG_XINGWEIGONGCHA): up
// to four rows, each a characteristic symbol, a tolerance value with its prefix and
// modifier and up to three datum references, texts above and below the frame, and the
// leader to the annotated face. The field names are the keys of the kind's property list;
// rows are numbered 0 to 3 and datum cells 0 to 2 ("sBase12": row 1, cell 2).
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

inline constexpr const wchar_t* kXingWeiGongChaKind = L"_ZRV_REG_XINGWEIGONGCHA";

// Copying copies every field; texts are independent copies.
struct XingWeiGongChaParam {
    static constexpr int kRows = 4;
    static constexpr int kDatumCells = 3;

    int iCad_D = 0;  // 0: diameter signs as control codes, else the literal sign
    int iRow = 0;
    int iXingWei0 = 0, iXingWei1 = 0, iXingWei2 = 0, iXingWei3 = 0;  // characteristic codes 1-14
    int iValueC0 = 0, iValueC1 = 0, iValueC2 = 0, iValueC3 = 0;      // value prefixes
    int iValueF0 = 0, iValueF1 = 0, iValueF2 = 0, iValueF3 = 0;      // value modifiers
    CString sValue0, sValue1, sValue2, sValue3;
    CString sBase00, sBase01, sBase02, sBase10, sBase11, sBase12;
    CString sBase20, sBase21, sBase22, sBase30, sBase31, sBase32;
    int iBaseFH00 = 0, iBaseFH01 = 0, iBaseFH02 = 0, iBaseFH10 = 0, iBaseFH11 = 0, iBaseFH12 = 0;
    int iBaseFH20 = 0, iBaseFH21 = 0, iBaseFH22 = 0, iBaseFH30 = 0, iBaseFH31 = 0, iBaseFH32 = 0;
    int iMark = 0;  // 1: the all-around circle at the leader's bend
    double dHeight = 0.0;
    double dTxtHeight = 0.0;
    int iArrow = 0;  // 0 filled, else open
    int iColor = 0;
    int iBorColor = 0;
    int iYinXianColor = 0;
    int iTxtColor = 0;
    double dArrowSize = 0.0;
    // 0 leader start and position, 1 leader bend, 2 frame reference, 3 midpoint of 0 and 1.
    AcGePoint3d ptBase0, ptBase1, ptBase2, ptBase3;
    double dDrawingScale = 0.0;
    CString sTextStyle;
    int iFaceType = 0;  // 0 straight face, 1 arc face
    AcGePoint3d ptFaceStart, ptFaceEnd, ptFaceCenter;
    CString sTextTop;
    CString sTextDown;
    double dMarkDia = 0.0;
    int iYinXian = 0;  // 1: joined to the face by a leader
    int iTextTopAlign = 0;   // 1 left, 2 right, else centred
    int iTextDownAlign = 0;

    // The per-row and per-cell fields as arrays of members, in index order.
    using IntCell = int XingWeiGongChaParam::*;
    using TextCell = CString XingWeiGongChaParam::*;
    static const IntCell kXingWei[kRows];
    static const IntCell kValueC[kRows];
    static const IntCell kValueF[kRows];
    static const TextCell kValue[kRows];
    static const TextCell kBase[kRows][kDatumCells];
    static const IntCell kBaseFH[kRows][kDatumCells];
};

// Presets the fields that older lists and records may lack: no texts above and below the
// frame, both centred, the leader on.
void PresetOptionalToleranceFields(XingWeiGongChaParam& p);
