// Entities added to and read from the working drawing by the module's editor utilities:
// appending to model space, a line, the class test of an entity and the extents of the
// closed boundary around a point.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbEntity;

// Appends the entity (not yet in a database) to the working drawing's "*Model_Space"
// and returns its id; it stays open for the caller to close. The null id when the block
// table or the space cannot be opened (the entity is then still the caller's).
AcDbObjectId AddToModelSpace(AcDbEntity* entity);
// A LINE from start to end in model space, closed; its id (null when it was not added).
AcDbObjectId AddLine(const AcGePoint3d& start, const AcGePoint3d& end);
// 1 when the entity's run-time class name equals the name without regard to case; 0
// otherwise and when it cannot be opened.
int IsEntityOfClass(AcDbObjectId id, const CString& className);
// Runs the host's boundary command at the point (x and y, z 0) to make a polyline
// around it and gives the polyline's upper-left and lower-right corners, then erases it.
// 1 with the corners; 0 when no boundary was made ("没有找到封闭的边界。" alerted) or
// what was made is no polyline.
int GetBoundaryExtentsAtPoint(const AcGePoint3d& point, AcGePoint3d& upperLeft, AcGePoint3d& lowerRight);
