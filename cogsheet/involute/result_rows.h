// The rows of the involute gear table's result list: the geometry of the pair, the
// tolerance values and the measuring parameters of both gears, each row with its name, symbol, value as shown,
// unit and remark ("小齿轮", "大齿轮" or empty). The annotation-parameter table finds rows
// again by these texts, so they are exact. Values that are not finite show as empty cells.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include <vector>

#include "mfc/cstring.h"

struct ResultRow {
    CString name, symbol, value, unit, remark;
};

// A number rounded half up to the count of decimals, trailing zeros removed; an angle
// (radians) the same in degrees followed by "°".
CString ResultNumber(double value, int decimals);
CString ResultAngle(double radians, int decimals);

// What the geometry rows read of the dialog besides the calculation state.
struct GeometryRowInputs {
    int z1 = 0, z2 = 0;
    double x1 = 0, xSum = 0, haCoef = 0, cCoef = 0;
    double alphaN = 0;                       // from the pressure-angle boxes
    CString helixDegrees, helixMinutes, helixSeconds;  // the helix-angle boxes' texts
    int decimals = 4;
};
// The spur or helical table of geometry rows, then "配偶图号". Sets g_dAlphaN from the
// pressure-angle boxes (ListGeometryResults).
std::vector<ResultRow> FillGeometryRows(const GeometryRowInputs& dialog);
// The GB/T 10095.1(2)-2008 tolerance rows of gear 1, then of gear 2, then the minimum
// backlash, from the last 2008 look-up (values in mm) (ListToleranceResults2008).
std::vector<ResultRow> FillTolerance2008Rows(int decimals);
// The GB/T 10095-1988 tolerance rows of gear 1, then of gear 2, from the grades in effect
// and the last 1988 look-up; the contact pattern by the helix angle of the helix-angle
// boxes (radians) and the overlap ratio of the calculation state (ListToleranceResults1988).
std::vector<ResultRow> FillTolerance1988Rows(int decimals, double helixAngle);
// The measuring rows of gear 1, then of gear 2 (ListMeasurementResults).
std::vector<ResultRow> FillMeasuringRows(int decimals);
