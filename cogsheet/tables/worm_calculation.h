// The worm-gear table's calculation: the geometry of a cylindrical worm drive from its type,
// module, worm reference diameter, starts, teeth, wheel profile shift, addendum and clearance
// coefficients and wheel face width; the 35 rows of its result list and its report text.
#pragma once

#include <vector>

#include "cogsheet/involute/result_rows.h"
#include "mfc/cstring.h"

struct WormInputs {
    int driveType = 0;  // 0 ZA, 1 ZN, 2 ZI, 3 ZK
    CString m, d1;      // module and worm reference diameter as typed; their numeric values are used
    int z1 = 0, z2 = 0;
    double x2 = 0, haStar = 0, cStar = 0, b = 0;
    int decimals = 0;  // n: decimals of the shown results
};

// Lengths in millimetres; gamma and gammaPitch in radians; alpha and alphaN in degrees.
struct WormResults {
    double m = 0, d1 = 0;
    double q = 0, d2 = 0, i = 0, a = 0, gamma = 0, gammaPitch = 0, alpha = 0, alphaN = 0;
    double ha1 = 0, ha2 = 0, hf1 = 0, hf2 = 0, d1Pitch = 0, da1 = 0, d2Pitch = 0, da2 = 0;
    double sx = 0, df2 = 0, df1 = 0, px = 0, sn = 0, hn1 = 0, b1 = 0, da2max = 0, rg2 = 0, rf2 = 0, pz1 = 0;
    CString b1Formula, da2maxFormula;
};

// The drive-type name of a position of the drive-type list; empty for any other position.
CString GetWormTypeName(int position);
// Every result from the inputs. Inputs that make a formula meaningless (a module, start
// count or q + 2 x2 of zero) leave non-finite values, which the rows and the report show empty.
WormResults CalculateWorm(const WormInputs& inputs);
// A value written with n decimals (rounded half up, trailing zeros and point removed);
// empty when it is not finite.
CString WormNumber(double value, int decimals);
// The 35 rows of the result list (name, code, value with n decimals, unit), which the
// dialog's CDlgWorm::AddResultRow appends one by one.
std::vector<ResultRow> WormResultRows(const WormInputs& inputs, const WormResults& results);
// The 40 lines of the calculation report, each ending in "\r\n" (CDlgWorm::BuildReport).
CString BuildWormReport(const WormInputs& inputs, const WormResults& results);
