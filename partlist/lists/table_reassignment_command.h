// C:ZrvVhZDBJG: gives the parts list of one balloon class in the frame another table
// definition. The class's rows are rebuilt after the new columns (cells of matching
// columns keep their values), the class's balloons record the new table, and the
// standard class's rows are laid out again in the frame.
#pragma once

#include "db/db_arrays.h"
#include "mfc/cstring.h"

class CKVDoRevTableDefine;

// RTNORM after an update; RTNONE when the dialog is cancelled, the table is the same or
// the new definition does not load (nothing changed); else the frame choice's status.
int ZrvVhZDBJG();

// The rows of the class (an empty or "NULL" class read as "<标准>") among `rows` rebuilt
// from the definition, and the balloons linked to them and those of the class among
// `balloons` given its name, with the host's progress meter. Returns the rows rebuilt.
int ReassignClassTable(const CString& className, CKVDoRevTableDefine& define, AcDbObjectIdArray balloons,
                       const AcDbObjectIdArray& rows);
