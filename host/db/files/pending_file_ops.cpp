// Placeholder definitions of the file and clone operations while they are being built.
#include "db/db_database.h"

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR*, int, bool, const ACHAR*) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR*, bool, AcDb::AcDbDwgVersion, const void*) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::save() { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR*, int, AcDb::AcDbDwgVersion, bool) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR*, const ACHAR*) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray&, const AcDbObjectId&, AcDbIdMapping&, bool) {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray&, const AcDbObjectId&, AcDbIdMapping&,
                                                   AcDb::DuplicateRecordCloning, bool) {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*&, const AcDbObjectIdArray&, const AcGePoint3d&) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*&, AcDbObjectId) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*&) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId&, const ACHAR*, AcDbDatabase*, bool) { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d&, AcDbDatabase*, bool) { return Acad::eNotImplementedYet; }
