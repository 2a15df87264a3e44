// A plain drag of a selection set with a live preview (no keyboard options, no base-point
// change, no rotation), and two angle conversions that turn line directions into
// rotation angles. Angles in degrees.
#pragma once

#include "ads/resbuf.h"

namespace curtainwall {

// angle - 180 for 180 < angle <= 360; otherwise the angle unchanged.
double FoldAngleBelow180(double angle);
double AngleMinus90(double angle);

// Sets the matrix's upper-left 3x3 block to the identity; the rest stays.
void SetIdentityRotation(ads_matrix matrix);
// The point from the current UCS to the world, in place.
void UcsPointToWcs(ads_point point);
// Undraws (mode 2) / draws (mode 1) every entity of the set.
void HideSelSet(const ads_name set);
void ShowSelSet(const ads_name set);
// The drag's sampler: the set drawn moved to the cursor point (taken to the world).
int DragSelSetPreview(ads_point cursor, ads_matrix matrix);

// Drags the set (made with its base point at the world origin) and moves it by the
// picked point less the base point; the base point is taken to the world in place. 5100
// when placed; -5001 for any other end of the drag (the set not moved and left undrawn
// until the next regeneration).
int DragSelSet(const ads_name set, ads_point base, const ACHAR* prompt, int cursor, ads_point result);

}  // namespace curtainwall
