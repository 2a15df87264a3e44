// Looking up records of the working drawing's symbol tables by name (without regard to
// letter case, as the tables compare names). Each returns the status of opening the
// table or, when that succeeded, of the lookup; the id is written only when found.
#pragma once

#include "db/db_object_id.h"
#include "mfc/cstring.h"

int GetLinetypeId(CString name, AcDbObjectId& id);
int GetLayerId(CString name, AcDbObjectId& id);
int GetTextStyleId(CString name, AcDbObjectId& id);
int GetBlockId(CString name, AcDbObjectId& id);
