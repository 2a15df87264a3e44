// The ellipse under a roughness symbol: the direction along an ellipse at a point of it,
// which the layout takes as the face direction, and the foot, direction and side of a
// symbol on an ellipse face for a grip or cursor point.
#pragma once

#include "ge/point3d.h"
#include "ge/vector3d.h"

// The unit tangent of the ellipse (centre, major-axis vector, minor-axis vector) at a point
// on it, in the sense that turned by -90° gives the outward normal on the half left of the
// major axis (taken with a non-negative x) and the inward normal on the other half. At the
// two ends of the major axis the sense is the one of the half the caller names.
AcGeVector3d GetEllipseNormal(const AcGePoint3d& point, const AcGePoint3d& centre, const AcGeVector3d& majorAxis,
                              const AcGeVector3d& minorAxis, bool leftOfAxis = true);

// Where a symbol on the ellipse goes for the point G: the tip where the ray from the centre
// towards G meets the ellipse, the direction there and the side (pointing outwards while G
// is on or outside the ellipse, inwards while it is inside). False when the axes make no
// ellipse or the ray finds fewer than two crossings.
bool EllipseFaceLayout(const AcGePoint3d& g, const AcGePoint3d& centre, const AcGeVector3d& majorAxis,
                       const AcGeVector3d& minorAxis, AcGePoint3d& tip, AcGeVector3d& direction, int& side);
