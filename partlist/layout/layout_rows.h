// The rows a layout moves: a parts-list row's measures, its direction character, and
// moving it to a lower-left corner.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// `sFlag` with its second character set to the direction ("1" downward, "0" upward):
// character 0 kept ("0" when empty), characters from 2 on kept.
CString WithDirectionCharacter(const CString& flag, bool downward);

// One row as the layout reads it.
struct LayoutRow {
    double width = 0.0;      // ptBase0 to ptBase1
    double height = 0.0;     // ptBase0 to ptBase3
    double rowHeight = 0.0;  // dRowHeight
    double scale = 1.0;      // dDrawingScale, 0 read as 1
    CString className;       // sClassName as stored
    CString flag;            // sFlag
};
// False when the id is not a parts-list row annotation.
bool ReadLayoutRow(AcDbObjectId id, LayoutRow& row);
// Writes the row's direction character (unless told not to) and moves its lower-left
// corner to the point; a row that stands so already is not written. False when the row
// does not open for write.
bool PlaceLayoutRow(AcDbObjectId id, const AcGePoint3d& lowerLeft, bool downward, bool writeDirection = true);
// Writes only the direction character; false when the row does not open for write.
bool SetRowDirection(AcDbObjectId id, bool downward);
// The class a list of rows is gathered by: empty and "NULL" stand for "<标准>".
CString GatheredClassName(const CString& className);
