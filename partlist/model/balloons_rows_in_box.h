// The balloons and parts-list rows of model space that lie in a box, by their base point.
#pragma once

#include "db/db_arrays.h"
#include "ge/point3d.h"

// Empties both lists, then walks model space and adds each annotation of kind
// _ZRV_REG_DOREV to the balloons and each of kind _ZRV_REG_TABLEROW to the rows when its
// base point lies in the box (bounds included, z ignored). The larger of the two counts.
int CollectBalloonsAndRowsInBox(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, const AcGePoint3d& minimum,
                                const AcGePoint3d& maximum);
