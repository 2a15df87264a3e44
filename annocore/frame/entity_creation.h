// New plain entities in the current space: lines, lightweight polylines of a constant
// width, circles and wide circles, arcs through three points and their wide polyline
// form. A width of 0 or less makes the plain entity instead of a polyline. A null layer
// leaves the layer the host gives a new entity. Each returns the new entity's id (the
// entity is closed), or the null id when nothing was added.
#pragma once

#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"

class AcDbEntity;

// Appends to the current space and closes; an entity that cannot be appended is deleted
// and the null id returned.
AcDbObjectId AddEntityAndClose(AcDbEntity* entity);
// Sets the layer (when named, sub-entities included, hidden layers refused) and the
// colour index (sub-entities included).
void SetLayerAndColour(AcDbEntity* entity, int colour, const wchar_t* layer);

AcDbObjectId AddLineEx(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width,
                       const wchar_t* layer);
// Vertex i at (x, y) of point i, bulge 0, start and end width = width; closed when asked
// and there are more than two points.
AcDbObjectId AddPolylineFromPoints(AcGePoint3dArray points, int colour, double width, int closed,
                                   const wchar_t* layer);
AcDbObjectId AddCircleEx(const AcGePoint3d& centre, double radius, int colour, double width, const wchar_t* layer);
// A closed polyline of two half circles of the width.
AcDbObjectId AddWideCircle(const AcGePoint3d& centre, double radius, int colour, double width,
                           const wchar_t* layer);
// The arc through a, m and b (ArcFrom3Points); the null id when the points give none.
AcDbObjectId AddArcThrough3Points(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b, int colour,
                                  double width, const wchar_t* layer);
// The same arc as a two-vertex polyline of the width from a to b.
AcDbObjectId AddWideArcThrough3Points(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b,
                                      int colour, double width, const wchar_t* layer);
