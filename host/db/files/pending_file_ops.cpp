// Placeholder definitions of the DXF file operations while they are being built.
#include "db/db_database.h"

Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR*, int, AcDb::AcDbDwgVersion, bool) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR*, const ACHAR*) { return Acad::eNotImplementedYet; }
