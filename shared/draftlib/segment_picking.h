// The straight or circular segment of a line, arc, circle or lightweight polyline that
// lies under a point or that the user picks, also inside block references: its end
// points and centre in world coordinates. Kinds: 0 straight, 1 arc, -1 none. Results:
// RTNORM found, RTERROR not found or not a supported entity, or the selection's status.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"

// No user interaction: the point is snapped to the nearest curve point and the entity
// there is taken. `point` comes back as the snapped point (z 0).
int GetSegmentAtPoint(AcGePoint3d& point, int& kind, AcGePoint3d& start, AcGePoint3d& end, AcGePoint3d& centre);
// The user picks with the prompt; the picked point is snapped to the curve.
int PickLineSegment(const ACHAR* prompt, AcGePoint3d& point, AcGePoint3d& start, AcGePoint3d& end);
int PickArcSegment(const ACHAR* prompt, AcGePoint3d& point, AcGePoint3d& centre, AcGePoint3d& start,
                   AcGePoint3d& end);
int PickSegment(const ACHAR* prompt, AcGePoint3d& point, int& kind, AcGePoint3d& start, AcGePoint3d& end,
                AcGePoint3d& centre);
