// Vertices of lightweight polylines ("AcDbPolyline") and 2D polylines ("AcDb2dPolyline")
// by object id. The kinds are matched by exact class name, so derived classes and other
// polylines are left alone.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"

// 1 when the entity opens for read and its class name equals the name (without regard
// to case); else 0.
int IsEntityOfClassAnno(AcDbObjectId id, const wchar_t* className);
// The number of vertices (erased vertices of a 2D polyline skipped); 0 for anything else.
int CountPolylineVertices(AcDbObjectId id);
// Adds a vertex after the last one: bulge 0, default widths. Nothing for other kinds.
void AppendPolylineVertex(AcDbObjectId id, const AcGePoint3d& point);
// Moves vertex i to the point (x and y for a lightweight polyline). Nothing when there
// is no such vertex or for other kinds.
void SetPolylineVertex(AcDbObjectId id, int i, const AcGePoint3d& point);
// 1 and the position of vertex i; 0 when there is none or for other kinds.
int GetPolylineVertex(AcDbObjectId id, int i, AcGePoint3d& point);
