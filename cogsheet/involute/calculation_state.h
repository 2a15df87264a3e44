// The involute table's calculation state: the last computed pair, as module-level values
// that the result rows, tolerance look-ups, measuring parameters, table drawing and
// reports read. Lives as long as the module; every calculation overwrites it.
#pragma once

#include "cogsheet/involute/gear_geometry.h"
#include "mfc/cstring.h"

extern double g_dMn, g_dAlphaN, g_dBeta, g_dAlphaTw, g_dYt, g_dA, g_dU;
extern double g_dD1, g_dD2, g_dHa1, g_dHa2, g_dHf1, g_dHf2, g_dH1, g_dH2;
extern double g_dDa1, g_dDa2, g_dDf1, g_dDf2, g_dAlphaT, g_dDb1, g_dDb2, g_dAlphaAt1, g_dAlphaAt2;
extern double g_dEpsAlpha, g_dEpsBeta, g_dEpsGamma, g_dZv1, g_dZv2, g_dBetaB;
// The path of Inv.dat, set when the gear table dialog opens.
extern CString g_strInvPath;

// The angle of an involute value from the table at g_strInvPath. A table that cannot be
// read gives 0 and is reported once per run of the gear table dialog (a run begins with
// BeginInvoluteTableRun), not at every calculation.
void BeginInvoluteTableRun();
double InverseInvoluteOfRun(double x);

// Writes the pair into the state; g_dYt only for a pair with a total shift (it keeps the
// last shifted pair's value otherwise).
void StoreCalculationState(const GearPairInputs& inputs, const GearPairGeometry& geometry);
