// Points related to the curves of a drawing: a polyline record split into fixed
// segments, how far along a line, arc or polyline a point lies, and points ordered
// along an entity. "On the segment" is decided at 1e-6.
#pragma once

#include "ads/resbuf.h"
#include "base/ac_array.h"
#include "draftlib/fixed_line.h"
#include "draftlib/geo_entity_data.h"

using AcGeFixedLineArray = AcArray<AcGeFixedLine>;

// Empties the array and fills it with the record's segments (arcs counter-clockwise
// from the first to the second end point), the closing one last for a closed
// polyline; returns their number.
int GetPolylineSegments(CGeoEntity_DataPolyline record, AcGeFixedLineArray& segments);
// 1 when the point lies on a segment, with the length along the polyline from its first
// vertex to the point and the segment's index; 0 otherwise (index 0, length untouched).
int DistanceAlongPolyline(const AcGePoint3d& point, CGeoEntity_DataPolyline record, double& length, int& index);
// The same for a LINE, ARC or LWPOLYLINE entity.
int DistanceAlongEntity(const AcGePoint3d& point, const ads_name entity, double& length, int& index);
// Orders the points along the entity (counter-clockwise about a circle's centre);
// points that do not lie on a line, arc or polyline are dropped.
void SortPointsAlongEntity(AcGePoint3dArray& points, const ads_name entity);
// 1 and the distance from the record's start when the point lies on the line or arc;
// the flag is always set to 0.
int LocatePointOnLineRecord(const AcGePoint3d& point, CGeoEntity_DataLine record, double& distance, int& flag);
int LocatePointOnArcRecord(const AcGePoint3d& point, CGeoEntity_DataArc record, double& distance, int& flag);
