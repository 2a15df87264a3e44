// The tolerance values of both gears under GB/T 10095-1988, looked up in the text tables
// for the group grades in effect and the last computed pair, and the values derived from
// them. Values are micrometres; gear 1 at index 0, the mating gear at index 1.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include "mfc/cstring.h"

// The gear table's members, by gear.
struct Tolerances1988 {
    double fpt[2] = {0, 0};     // m_dFpt1, m_dFpt2
    double fp[2] = {0, 0};      // m_dFp1, m_dFp2
    double fbeta[2] = {0, 0};   // m_dFbeta1, m_dFbeta2
    double ff[2] = {0, 0};      // m_dFf1, m_dFf2
    double fi2d[2] = {0, 0};    // m_dFi2d1, m_dFi2d2
    double fi2[2] = {0, 0};     // m_dFi21, m_dFi22
    double fr[2] = {0, 0};      // m_dFr1, m_dFr2
    double fw[2] = {0, 0};      // m_dFw1, m_dFw2
    double fpb[2] = {0, 0};     // m_dFpb1, m_dFpb2
    double fa = 0;              // m_dFa
    double ffbeta[2] = {0, 0};  // m_dFfbeta1, m_dFfbeta2
    double fx[2] = {0, 0};      // m_dFx1, m_dFx2
    double fy[2] = {0, 0};      // m_dFy1, m_dFy2
    double ess[2] = {0, 0};     // m_dEss1, m_dEss2
    double esi[2] = {0, 0};     // m_dEsi1, m_dEsi2
    double ewms[2] = {0, 0};    // m_dEwms1, m_dEwms2
    double ewmi[2] = {0, 0};    // m_dEwmi1, m_dEwmi2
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
