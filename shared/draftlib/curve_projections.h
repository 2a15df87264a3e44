// Projections of a point onto lines and arcs, and the polyline segment that holds a
// point (with its direction, kind, centre and radius).
#pragma once

#include "ads/resbuf.h"
#include "mfc/cstring.h"

// The distance to the infinite line ab; 0 when a and b coincide or no foot is found.
double DistanceToLine(const ads_point point, const ads_point a, const ads_point b);
// The foot on the infinite line ab (a itself when a and b coincide, result 1); 1 when it
// lies on the segment, 0 when beyond it or when no foot is found (foot not written then).
int FootOfPerpendicular(const ads_point a, const ads_point b, const ads_point point, ads_point foot);
// The point's projection onto the counter-clockwise arc from start to end about the
// centre; 0 when its direction lies outside the arc (out not written).
int ProjectOntoArc(const ads_point start, const ads_point end, const ads_point centre, const ads_point point,
                   ads_point out);
// Finds the segment of a POLYLINE or LWPOLYLINE that holds the point, the point being
// given in the coordinates of `frame` (rotation and translation; the lightweight
// polyline's vertices are taken into it). A straight segment gives kind "line" and its
// direction; an arc segment, half circles included, kind "ARC", its centre and radius,
// and the tangent direction at the point. 1 when a segment holds the point.
int FindPolylineSegmentAt(const ads_name entity, const ads_point point, double& angle, CString& kind,
                          ads_point centre, double& radius, const double frame[3][4]);
