// Tooth-thickness measuring parameters of the involute gear table: span teeth K and the
// span measurement Wk over them, the dimension M over two pins or balls of diameter dp,
// chordal and constant-chord tooth thickness and height, each with the formula text the
// report prints; and the choice of K and dp that the measuring dialog makes. Index 0 is
// gear 1 (the small gear), index 1 its mate.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include "mfc/cstring.h"

// The measuring choice, kept in the gear table's settings (keys kcs1/2, zj_num1/2, Zj1/2,
// Dp1/2): span teeth taken, index of the pin-diameter factor in the factor list (-1 when
// typed), the factor text, and the pin diameter in mm.
extern CString g_strKcs[2];
extern int g_nZjNum[2];
extern CString g_strZj[2];
extern CString g_strDp[2];
// The same values by gear: gear 1 (the small gear) and the mating gear.
inline CString& g_strKcs1 = g_strKcs[0];
inline CString& g_strKcs2 = g_strKcs[1];
inline int& g_nZjNum1 = g_nZjNum[0];
inline int& g_nZjNum2 = g_nZjNum[1];
inline CString& g_strZj1 = g_strZj[0];
inline CString& g_strZj2 = g_strZj[1];
inline CString& g_strDp1 = g_strDp[0];
inline CString& g_strDp2 = g_strDp[1];

struct MeasuringInputs {
    int teeth[2] = {0, 0};
    double normalModule = 0;
    double transverseModule = 0;
    double alphaN = 0;
    double beta = 0;
    double shift[2] = {0, 0};   // x1, x2 = xΣ - x1
    double zPrime[2] = {0, 0};  // ZPrime1, ZPrime2: z · inv(αt) / inv(α)
};
extern MeasuringInputs g_measuringInputs;

// The results by gear, each pair under its names; a name without its gear number (KValue,
// DpFormula, MeasDp, Wk, InvAlphaM, AlphaM, ChordS, ChordH, ConstChordS, ConstChordH) is
// the field of the gear a step works on, [g].
struct MeasuringResults {
    CString kValue[2];              // KValue1, KValue2
    CString kFormula[2];            // KFormula1, KFormula2
    CString dpFormula[2];           // DpFormula1, DpFormula2
    CString measDp[2];              // MeasDp1, MeasDp2: the pin diameters as calculated
    CString wk[2];                  // Wk1, Wk2
    CString wkFormula[2];           // WkFormula1, WkFormula2
    CString invAlphaM[2];           // InvAlphaM1, InvAlphaM2
    CString invAlphaMFormula[2];    // InvAlphaMFormula1, InvAlphaMFormula2
    double alphaM[2] = {0, 0};      // AlphaM1, AlphaM2, radians
    CString m[2];                   // M1, M2
    CString mFormula[2];            // MFormula1, MFormula2
    CString chordS[2];              // ChordS1, ChordS2
    CString chordSFormula[2];       // ChordSFormula1, ChordSFormula2
    CString chordH[2];              // ChordH1, ChordH2
    CString chordHFormula[2];       // ChordHFormula1, ChordHFormula2
    CString constChordS[2];         // ConstChordS1, ConstChordS2
    CString constChordSFormula[2];  // ConstChordSFormula1, ConstChordSFormula2
    CString constChordH[2];         // ConstChordH1, ConstChordH2
    CString constChordHFormula[2];  // ConstChordHFormula1, ConstChordHFormula2
};
extern MeasuringResults g_measuringResults;

// The pin-diameter factors of the factor list.
inline constexpr double kPinFactors[4] = {1.68, 1.728, 1.732, 1.92};

// What the span-teeth step reads of the main dialog; module and helix angle come from the
// calculation state (g_dMn, g_dBeta), which it also gives the pressure angle (g_dAlphaN).
struct SpanTeethInputs {
    int z1 = 0, z2 = 0;
    double x1 = 0, xSum = 0;
    double alphaN = 0;  // from the pressure-angle boxes
    int decimals = 4;   // the main dialog's count of decimals
};
// Fills g_measuringInputs and the K values, K formula texts and (for factor indexes 0 to
// 3) the pin-diameter formula texts (CalcToothThickness).
void CalcSpanTeeth(const SpanTeethInputs& dialog);
// Computes every other measuring result from g_measuringInputs, the measuring choice, the
// addenda and virtual numbers of teeth of the calculation state and Inv.dat. A gear
// without a pin diameter chosen (none above 0) has no values over pins or balls: its
// pin diameter, invαM, M and their formulas stay empty and αM is NaN (CalcPinMeasurement).
void CalcMeasurements();

// The measuring dialog's rules, shared by its window and its hidden run.
// Opening: K rewritten with two decimals; the span teeth proposed as that value rounded.
void ProposeSpanTeeth();
// A factor typed: the product text ("%g" of factor × module); the pin-diameter formula
// and the factor text follow, the pin diameter does not.
CString FactorTyped(int gear, const CString& factor, double module);
// A factor chosen from the list: the index, the factor text, the pin diameter "%.4f" and
// its formula; gives the factor text.
CString FactorChosen(int gear, int index, double module);
// OK: the span teeth and factor indexes taken; factor texts stored as "%.1f" of their
// numbers when either is exactly "1".
void AcceptMeasuringChoice(const CString kcs[2], const int zjNum[2], const CString zj[2]);
// The index of the list factor the text selects (the first whose text begins with it), or
// -1 (also for an empty text).
int FactorIndexOfText(const CString& factor);
// The measuring dialog opened and closed with OK without a window: K proposed afresh from
// the current geometry, the pin diameters keep their texts.
void RunHiddenMeasuringChoice(double module);
