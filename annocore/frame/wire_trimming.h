// Wires cut back at a symbol's outline: a straight wire or an arc running through a
// symbol is shortened, or split in two when the symbol sits in its middle, and with
// extend set a wire stopping short of the symbol is lengthened to touch it; a circle
// through a symbol becomes the arc outside it. Ellipses and polylines of more than two
// vertices are never changed.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"

void BreakCurveAtBlock(AcDbObjectId reference, AcDbObjectId wire, int extend);
// BreakCurveAtBlock with extend set for every member of the set; the number of members.
int BreakSelectionAtBlock(AcDbObjectId reference, const ads_name selection);
