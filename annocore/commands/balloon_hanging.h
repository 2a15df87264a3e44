// Hanging balloons of standard and bought parts on another annotation: the segment of an
// annotation nearest a point (or a picked one), the end of it a leader starts at, and
// zrv_CloseDoRev_RB, which re-hangs such a balloon on a main balloon.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "draftlib/fixed_line.h"

// The line, arc or circle of the annotation's drawing nearest the point (first of equals);
// RTNORM, RTNONE when the entity is not an annotation. The id is the annotation's (null
// when it is not one). Without lines, arcs and circles the segment stays as given.
int FindNearestEntitySegment(const ads_name entity, AcGeFixedLine& segment, const AcGePoint3d& point,
                             AcDbObjectId& id);

// Asks the user to pick an annotation and finds its segment nearest the pick point: the
// pick's status (RTNORM, or the prompt's cancel or error), or that of the search.
int PickBalloonSegment(AcGeFixedLine& segment, AcGePoint3d& point, AcDbObjectId& id);

// Where a leader hung on the segment starts: the nearer of its ends, or for an arc or
// circle of the points left and right of its centre (the first when equally near).
AcGePoint3d NearestSegmentEnd(const AcGeFixedLine& segment, const AcGePoint3d& point);

// (zrv_CloseDoRev_RB annotation point balloon): 5100 when the arguments were complete,
// whether or not a balloon changed; 5000 otherwise.
int zrv_CloseDoRev_RB();
