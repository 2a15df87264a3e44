// Drawing databases by file name and back: the file name of a database, the database of
// a drawing file (an open document's own or one read from the file), and handle texts.
#pragma once

#include "db/db_object_id.h"
#include "mfc/cstring.h"

class AcDbDatabase;

// 0 and the database's file name, or that of the open document whose database it is;
// with no database 3 and ""; otherwise "" and the status of the failed file-name query.
int GetDatabaseFileName(AcDbDatabase* database, CString& fileName);
// The database of the open document whose file name equals the path (without regard to
// case), with isOpenDocument 1: the caller must not delete it. Otherwise a new database
// read from the file (drawing file or DXF) with isOpenDocument 0: the caller owns it. A
// file that cannot be read prints "读错误<status> <path>" and gives null.
AcDbDatabase* OpenDrawingDatabase(CString path, int& isOpenDocument);
// The object's handle as hexadecimal text, as the host writes handles ("1F").
CString GetHandleString(AcDbObjectId id);
