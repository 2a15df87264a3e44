// The DXF filer's writers that other writers serve.
#include "db/filers/dxf_filer.h"

#include "db/resident_records.h"

// Looks the name up on every call; the status returned is that of writeString.
Acad::ErrorStatus AcDbDxfFiler::hostWriteRecordName(AcDb::DxfCode code, const AcDbObjectId& record,
                                                    const ACHAR* fallback) {
    return writeString(code, hostRecordName(record, fallback));
}

// Keeps nothing between calls, so each one searches the table again.
AcDbObjectId AcDbDxfFiler::hostFindRecord(const AcDbObjectId& tableId, const ACHAR* name) {
    return hostFindRecordId(tableId, name);
}
