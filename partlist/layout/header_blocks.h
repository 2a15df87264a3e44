// Turning a header drawing into a header insert: a drawing file read in as a block, the
// block's hidden entities stripped, and a reference given the attributes its definitions
// call for (moving a reference carries its attributes along).
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbBlockReference;

// Reads the file into a side database and inserts its model space as a block of the name
// ("*U": a new anonymous block each time); the host's status, the block's id on success.
int InsertDrawingAsBlock(const CString& path, const CString& blockName, AcDbObjectId& blockId);
// Erases the block's invisible entities and those on layers that are off or frozen.
void EraseHiddenBlockEntities(AcDbObjectId blockId);
// One attribute per attribute definition of the referenced block that is not constant.
void AppendAttributesFromDefinitions(AcDbBlockReference* reference);
// A reference of the block at the scale, placed at the point (placement flag not 0) or
// with its extents' lower-left corner on it (flag 0), appended to the current space; its
// extents' width and height go out. 1 appended, 0 not.
int InsertScaledBlockReference(int placement, const AcGePoint3d& point, double scale, AcDbObjectId blockId,
                               double size[2]);
