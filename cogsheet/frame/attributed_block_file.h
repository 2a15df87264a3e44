// Inserting a drawing file as an attributed block whose attribute values come from a
// section of a settings file (key = the attribute's tag).
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// Defines the drawing file as a block named by the file's title (name without folder and
// last extension), makes a reference of it at the point with the scale in X, Y and Z,
// gives it an attribute for every non-constant attribute definition (text: the settings
// value of the tag, empty when none) and appends it to the current space. A missing file
// prints "\n无法找到文件...\n<path>"; any failure gives a null id (InsertBlockFromProfile).
AcDbObjectId InsertAttributedBlockFromFile(const CString& settingsFile, const CString& section,
                                           const CString& drawingFile, const AcGePoint3d& at, double scale);
// The same with the values of a tag list (tags without regard to case, the first matching
// position wins; a tag missing from the list gives an empty attribute): InsertBlockWithValues.
AcDbObjectId InsertBlockWithAttributes(const CString& drawingFile, const CStringArray& tags,
                                       const CStringArray& values, const AcGePoint3d& at, double scale);
