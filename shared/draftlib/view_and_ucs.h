// The current view's corners and the UCS matrices, from system variables, and the world
// point under a screen pixel.
#pragma once

#include "ads/resbuf.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/win_geometry.h"

// The view is VIEWSIZE high and VIEWSIZE x screen width / screen height wide, centred
// on VIEWCTR.
void GetViewCornersLib(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
// From UCS coordinates to world coordinates: the world frame aligned onto the frame of
// UCSORG, UCSXDIR, UCSYDIR and their cross product.
void GetUcsMatrix(AcGeMatrix3d& matrix);
// From world coordinates to UCS coordinates.
void GetUcsInverseMatrix(AcGeMatrix3d& matrix);
// Writes x and y of the world point under a screen pixel (taken relative to the drawing
// view window's top-left corner) into the point; its z is left as it was.
void ScreenToWorldPoint(const POINT& screen, ads_point point);
void ScreenToWorldPoint(const POINT& screen, AcGePoint3d& point);
