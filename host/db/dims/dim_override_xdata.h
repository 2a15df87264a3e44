// A dimension's own values of dimension variables as the platform keeps them: extended
// data of the application "ACAD" holding
//     (1000 . "DSTYLE") (1002 . "{") (1070 . group) (value) ... (1002 . "}")
// with reals as 1040, integers as 1070, DIMPOST and DIMAPOST as 1000, the arrow blocks by
// name as 1000 under their old groups 5, 6, 7 (DIMBLK, DIMBLK1, DIMBLK2) and the text
// style as its handle (1005 under 340). So the values travel with the entity through
// entity lists, copies, undo and DXF files, and other readers see them.
#pragma once

#include "ads/resbuf.h"
#include "db/dims/dim_variables.h"

class AcDbDatabase;

// The "ACAD" list of the values (1001 "ACAD" alone when there are none, which removes
// the application's data). Free with acutRelRb.
HOST_API resbuf* dstyleXData(const DimVars& overrides, AcDbDatabase* db);
// The values in the "ACAD" data of an entity (any list; other items are passed over).
HOST_API DimVars dstyleFromXData(const resbuf* xdata, AcDbDatabase* db);
