// Adders for the entity arrays that subExplode fills: each makes a new entity outside
// any database, sets its properties and appends the pointer (ownership goes with it).
// Lines, circles and arcs get the colour and the linetype "continuous"; texts the colour.
#pragma once

#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// count - 1 lines through consecutive points.
void AddLineEntities(int count, const AcGePoint3d* points, Adesk::UInt16 colour, AcDbVoidPtrArray& entities);
void AddCircleEntity(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal, Adesk::UInt16 colour,
                     AcDbVoidPtrArray& entities);
// The arc in the XY plane through three points, counter-clockwise through the middle one.
void AddArcEntity3P(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                    Adesk::UInt16 colour, AcDbVoidPtrArray& entities);
void AddTextEntity(const ACHAR* text, const AcGePoint3d& position, double height, double rotation,
                   Adesk::UInt16 colour, AcDbVoidPtrArray& entities);
