// Replacing a line, circle or arc by its wide lightweight polyline, and a lightweight
// polyline by the line between its ends. The replacement takes the old entity's layer
// and colour; the old entity is erased once its replacement is in the drawing.
#pragma once

#include "db/db_object_id.h"

// Each replaces the entity of the id (when it opens for write and is of the kind) and
// sets the id to the replacement's; nothing happens otherwise.
void CircleToWidePolyline(AcDbObjectId& id, double width);
void LineToWidePolyline(AcDbObjectId& id, double width);
// The arc through its start, a middle point and its end. The middle point lies 0.1
// radian past the start, or at half the sweep for arcs of 0.1 radian or less.
void ArcToWidePolyline(AcDbObjectId& id, double width);
// 1 when the entity is a lightweight polyline (or derived): a line from its start to
// its end point with its properties goes into the current space and the polyline is
// erased; 0 otherwise.
int PolylineToLine(AcDbObjectId id);
