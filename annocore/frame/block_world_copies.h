// A block reference flattened into plain geometry in world coordinates: new entities in
// no drawing, made from the definition's entities (nested references followed, 2D and
// lightweight polylines and multiline texts exploded) and placed by the reference's
// block transform.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/matrix3d.h"

// Appends the copies (the caller deletes every one) with the transform applied before
// the reference's own; 1 when done, 0 when the reference or its definition cannot be
// opened.
int ExplodeBlockToWorld(AcDbObjectId reference, AcGeMatrix3d transform, AcDbVoidPtrArray& copies);
// Deletes every entity of the array and empties it.
void DeleteWorldCopies(AcDbVoidPtrArray& copies);
