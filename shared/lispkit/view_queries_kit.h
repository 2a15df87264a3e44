// The current view's corners, zooming out until a point shows, and three small queries.
#pragma once

#include "ads/resbuf.h"

// (lower-left upper-right) of the current view as 2D points, from VIEWCTR, VIEWSIZE and
// the virtual screen's aspect; also handed to LISP. The caller releases the chain.
resbuf* GetViewCorners();
// Zooms out by 0.6x until the point of the 2D-point item is inside the view (a point on
// the border counts as inside), then hands (lower-left upper-right point) to LISP. Stops
// without a result for another item, when the corners cannot be read, or when a zoom
// does not change the view.
void ZoomOutToPoint(const resbuf* pointItem);
// The real formatted with that many decimal places and read back.
double RoundToPlaces(double value, int places);
// 13 when ACADVER is a text whose value is above 12, else 12.
int GetHostGeneration();
// 1 when the LISP symbol "chkdrawing" holds the short 1.
int IsDrawingCheckOn();
