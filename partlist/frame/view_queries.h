// The current view of the working drawing as the module's table recognition reads it:
// the corners of the view (upper-left, lower-right, each with z 0).
#pragma once

#include "ge/point3d.h"

// The view's corners from SCREENSIZE (pixels), VIEWSIZE (the view's height in drawing
// units) and VIEWCTR (its centre).
void GetViewCornersPart(AcGePoint3d& upperLeft, AcGePoint3d& lowerRight);
// The same from given values: half width VIEWSIZE x (pixel width / pixel height) / 2,
// half height VIEWSIZE / 2 around the centre.
void ViewCornersOf(double pixelWidth, double pixelHeight, double viewSize, const AcGePoint3d& centre,
                   AcGePoint3d& upperLeft, AcGePoint3d& lowerRight);
// The view's height is GetViewSize (VIEWSIZE) of the annotation module's plane helpers,
// compiled into this module.
