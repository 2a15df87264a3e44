// Block-reference services: attributes for a fresh reference from its block's
// definitions, the key points of a block's geometry in world coordinates, and screen
// pixels as drawing units.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"

// Gives the reference an attribute for every non-constant attribute definition of its
// block (text: the definition's with keepDefaultText, else " "). 1, or 0 when the name is
// no block reference or its block cannot be read.
int AppendBlockAttributes(const ads_name reference, int keepDefaultText);
// Appends, mapped by the matrix: line ends, arc ends and middles, circle quadrant points,
// and those of nested blocks through their transforms.
void CollectBlockKeyPoints(AcDbObjectId blockId, AcGeMatrix3d matrix, AcGePoint3dArray& points);
// CollectBlockKeyPoints of the reference's block with its transform; 0 when the name is
// no block reference.
int GetBlockReferenceKeyPoints(const ads_name reference, AcGePoint3dArray& points);
// The drawing units that a number of pixels of the drawing view covers.
double PixelsToDrawingUnits(int pixels);
