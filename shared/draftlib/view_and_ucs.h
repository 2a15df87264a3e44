// The current view's corners and the UCS matrices, from system variables.
#pragma once

#include "ge/matrix3d.h"
#include "ge/point3d.h"

// The view is VIEWSIZE high and VIEWSIZE x screen width / screen height wide, centred
// on VIEWCTR.
void GetViewCornersLib(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
// From UCS coordinates to world coordinates: the world frame aligned onto the frame of
// UCSORG, UCSXDIR, UCSYDIR and their cross product.
void GetUcsMatrix(AcGeMatrix3d& matrix);
// From world coordinates to UCS coordinates.
void GetUcsInverseMatrix(AcGeMatrix3d& matrix);
