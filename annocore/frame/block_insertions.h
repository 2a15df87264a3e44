// Block definitions and new block references in the current space: testing a name,
// inserting a reference to a block or to a drawing file read as a block, and turning
// entities into a block with a reference at their base point.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// 1 when the working drawing's block table has the name.
int HasBlockDefinition(CString blockName);
// A reference to the existing block at the point, scaled uniformly, rotated (radians),
// coloured with SetBlockColorDeep; the null id when the block is missing or the
// reference cannot be added.
AcDbObjectId InsertBlockReference(CString blockName, const AcGePoint3d& point, double scale, int colour,
                                  double rotation);
// Reads the drawing file (a name ending in ".dwg", found on the host's support path)
// into a block definition of the name and inserts a reference as above. A name with
// another extension alerts "非法的文件名(<name>)", a file not found "找不到文件(<name>)";
// any failure gives the null id.
AcDbObjectId InsertDwgAsBlock(CString fileName, CString blockName, const AcGePoint3d& point, double scale,
                              int colour, double rotation);
// A block definition of the entities with the base point, and a reference to it at the
// base point (scale 1, no rotation) coloured with SetBlockColorDeep; the entities are
// erased when eraseEntities is non-zero. The reference's id, or the null id.
AcDbObjectId BlockFromEntities(CString blockName, AcDbObjectIdArray ids, const AcGePoint3d& basePoint, int colour,
                               int eraseEntities);
