// The balloons and parts-list rows of model space that lie in a box, by their base point.
#pragma once

#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// Empties both lists, then walks model space and adds each annotation of kind
// _ZRV_REG_DOREV to the balloons and each of kind _ZRV_REG_TABLEROW to the rows when its
// base point lies in the box (bounds included, z ignored). The larger of the two counts.
int CollectBalloonsAndRowsInBox(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, const AcGePoint3d& minimum,
                                const AcGePoint3d& maximum);
// Empties the list, then adds each balloon of model space of the class (as its block
// names it, letter case ignored) whose base point lies in the box, in model-space order;
// only the balloons the index gives that class are opened. The count.
int CollectClassBalloonsInBox(AcDbObjectIdArray& balloons, const CString& className, const AcGePoint3d& minimum,
                              const AcGePoint3d& maximum);
