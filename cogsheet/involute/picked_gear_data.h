// The basic data a gear drawn earlier carries as extended data of "ZRV_GEAR_DATA": the
// string items after the application name, in the order module, z1, z2, shift x1, shift
// sum, pressure angle, helix angle (radians), addendum and clearance coefficients. A record
// may end early; the fields of missing items keep their values.
#pragma once

#include <optional>
#include <vector>

#include "mfc/cstring.h"

struct PickedGearData {
    std::optional<CString> module;  // as written
    std::optional<int> z1, z2;
    std::optional<double> x1, xSum, pressureAngle, helixAngle, haCoef, cCoef;
};
PickedGearData GearDataFromItems(const std::vector<CString>& items);

// The positions to select in the degree (0 to 50), minute and second (0 to 59) lists for
// an angle in radians: its text "%.0f°%.0f′%.0f″" split into parts, each part selecting
// the item of equal text (position 0 when there is none); a minutes part "60" moves the
// degrees one down, a seconds part "60" the minutes (carrying into the degrees at 59).
struct AngleListPositions {
    int degrees = 0, minutes = 0, seconds = 0;
};
AngleListPositions AngleListPositionsOf(double radians);
