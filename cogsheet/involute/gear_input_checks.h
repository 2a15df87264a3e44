// The check of the involute gear table's basic data before anything is computed from
// them: input that gives no real geometry of the pair (a module that is no positive
// number, a gear without teeth, a coefficient so large that the diameters overflow or a
// tip circle falls inside its base circle) is refused with a message that names the field,
// so that no report or table ever shows "inf" or "nan".
#pragma once

#include <functional>
#include <optional>

#include "cogsheet/involute/gear_geometry.h"
#include "mfc/cstring.h"

// Whether every value of the pair's geometry is a finite number, with positive diameters
// and each tip circle outside its base circle.
bool IsRealGeometry(const GearPairGeometry& geometry);

// The message refusing the inputs, naming the first field at fault; none when the pair
// has a real geometry. A field is at fault when it is no valid number for its kind, or
// when putting its usual value in its place gives the pair a real geometry.
std::optional<CString> GearInputRefusal(const GearPairInputs& in, const std::function<double(double)>& inverseInvolute);
