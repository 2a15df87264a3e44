// The tolerance values of both gears under GB/T 10095-1988, looked up in the text tables
// for the group grades in effect and the last computed pair, and the values derived from
// them. Values are micrometres; gear 1 at index 0, the mating gear at index 1.
#pragma once

#include "mfc/cstring.h"

// The gear table's members m_dFpt1 … m_dEwmi2 and m_dFa.
struct Tolerances1988 {
    double fpt[2] = {0, 0}, fp[2] = {0, 0}, fbeta[2] = {0, 0}, ff[2] = {0, 0}, fi2d[2] = {0, 0}, fi2[2] = {0, 0};
    double fr[2] = {0, 0}, fw[2] = {0, 0}, fpb[2] = {0, 0}, fa = 0;
    double ffbeta[2] = {0, 0}, fx[2] = {0, 0}, fy[2] = {0, 0};
    double ess[2] = {0, 0}, esi[2] = {0, 0}, ewms[2] = {0, 0}, ewmi[2] = {0, 0};
};
extern Tolerances1988 g_tolerances1988;
extern CString g_strJnmin1988;  // "%g", micrometres

// Sets g_dAlphaN, then looks every value up in the tables of the folder (each file for
// gear 1, then for the mating gear), derives ffβ, fx, fy and the four tooth-thickness and
// base-tangent deviations, and copies the eight deviations into g_dEss1 … g_dEwmi2.
void ReadTolerances1988(const CString& folder, double alphaN);
// ffβ, fx, fy and the four deviations of both gears from the looked-up values, copied into
// g_dEss1 … g_dEwmi2.
void DeriveTolerances1988(double alphaN);
