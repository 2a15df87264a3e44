// The geometry of a pair of external involute cylindrical gears, spur or helical, with
// or without profile shift: gear 1 the small gear, gear 2 its mate. Shift, addendum and
// tip clearance coefficients of helical gears are normal-section coefficients. Angles in
// radians, lengths in millimetres.
#pragma once

#include <functional>
#include <optional>

#include "mfc/cstring.h"

struct GearPairInputs {
    double mn = 0;      // normal module
    double alphaN = 0;  // normal pressure angle
    double beta = 0;    // helix angle
    int z1 = 0, z2 = 0;
    double x1 = 0;      // shift of gear 1
    double xSum = 0;    // total shift; x2 = xSum - x1
    double haCoef = 1;  // addendum coefficient ha'
    double cCoef = 0.25;  // tip clearance coefficient c'
    double b1 = 0, b2 = 0;  // face widths
};

struct GearPairGeometry {
    double alphaTw = 0;  // operating transverse pressure angle
    std::optional<double> yt;  // centre-distance modification coefficient, only with a total shift
    double a = 0;        // centre distance
    double u = 0;        // z2 / z1
    double d1 = 0, d2 = 0, ha1 = 0, ha2 = 0, hf1 = 0, hf2 = 0, h1 = 0, h2 = 0;
    double da1 = 0, da2 = 0, df1 = 0, df2 = 0;
    double alphaT = 0;   // transverse pressure angle
    double db1 = 0, db2 = 0;
    double alphaAt1 = 0, alphaAt2 = 0;  // transverse pressure angles at the tip circles
    double epsAlpha = 0, epsBeta = 0, epsGamma = 0;  // transverse, overlap and total contact ratios
    double zv1 = 0, zv2 = 0;  // virtual numbers of teeth
    double betaB = 0;    // base helix angle
};

// An angle from the texts of degree, minute and second boxes: (D + (S / 60 + M) / 60) in
// radians, each the leading number of its text.
double AngleFromDms(const CString& degrees, const CString& minutes, const CString& seconds);

// The pair's geometry. `inverseInvolute` gives the angle of an involute value (the table
// Inv.dat); it is asked only for a pair with a total shift. Undefined inputs (z1 = 0, a tip
// circle inside the base circle) give infinite or undefined values, which the readers show
// as empty cells.
GearPairGeometry ComputeGearPairGeometry(const GearPairInputs& in, const std::function<double(double)>& inverseInvolute);

// The module text with every parenthesis removed: "(6.5)" -> "6.5".
CString ModuleTextWithoutParentheses(const CString& text);
