// Edits of two lines at a shared corner: filleting them with an arc, trimming or
// extending them to where they meet, and testing whether they are parallel.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// 1 and the centre of the arc of the radius tangent to the segments corner-far1 and
// corner-far2; 0 when the legs are too short to take it or are straight.
int FilletCentre(const AcGePoint3d& far1, const AcGePoint3d& corner, const AcGePoint3d& far2, double radius,
                 AcGePoint3d& centre);
// Two lines that share an end point are cut back to an arc of radius size/2 that joins
// them inside the corner; the arc takes the first line's properties. Nothing changes
// when they share no end, are not both lines with length, or the arc does not fit.
void FilletLines(const ads_name line1, const ads_name line2, double size);
// 1 when the two lines meet (extended as needed) and the nearer end of each moved to
// the meeting point; 0 otherwise.
int CornerLines(const ads_name line1, const ads_name line2);
// 1 when both are lines (exact class) of non-zero length whose directions agree, so that
// the first line's ends lie at the same distance from the second's line (collinear
// lines included); else 0.
int AreLinesParallel(AcDbObjectId id1, AcDbObjectId id2);
int AreLinesParallelByName(const ads_name line1, const ads_name line2);
