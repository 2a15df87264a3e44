// The straight piece or arc of a LINE, ARC, CIRCLE or LWPOLYLINE that a point lies on,
// with the direction there (kinds: -1 none, 0 straight, 1 arc), and the same for the
// first such entity in a small crossing window around a point. Tolerances are strict
// (a distance must be smaller). Results: RTNORM found, RTNONE not found or another type,
// or the failing reader's or selection's status.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// Straight: first = start, second = end. Arc: first = centre and the radius. The point's
// z is set to 0; on a polyline the point is snapped to it.
int GetEntitySegmentAtPoint(const ads_name entity, AcGePoint3d& point, double tolerance, AcGeVector3d& direction,
                            int& kind, AcGePoint3d& first, AcGePoint3d& second, double& radius);
int GetEntityDirAtPoint(const ads_name entity, AcGePoint3d& point, double tolerance, AcGeVector3d& direction);
int PickSegmentNearPoint(const AcGePoint3d& point, double tolerance, AcGeVector3d& direction, int& kind,
                         AcGePoint3d& first, AcGePoint3d& second, double& radius);
