// Deleting part numbers: whole balloons or one number of a merged balloon chosen in the
// delete-options dialog, or one number per pick on a balloon's number text or on the
// number's parts-list row. The balloon upkeep is switched off around each removal, which
// takes its rows and closes the numbers up itself.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// C:ZrvVHSCXH: RTNORM after a deletion, RTNONE with no balloon or a cancelled dialog,
// else the selection's status.
int ZrvVHSCXH();
// C:ZrvVHSCXH1: the status that ended its pick loop.
int ZrvVHSCXH1();
// The string of the text of the block reference's block nearest the point (text box
// midpoints carried by the block transform; ties keep the first). RTNORM when the block
// holds a text, else RTNONE.
int FindNearestTextInBlock(AcDbObjectId reference, const AcGePoint3d& point, CString& text);
