// Fuzzing harness of the DXF reader: the input is a DXF file opened as the drawing of the
// current document; a drawing it accepts (whole or in part) is drawn, written and read
// back (fuzz::exerciseDrawing).
#include "db/db_database.h"
#include "db/files/dxf_file.h"
#include "ed/document.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    AcDbDatabase* db = fuzz::freshDocument()->database();
    const Acad::ErrorStatus es = hostReadDxfText(db, fuzz::bytesOf(data, size));
    if (es == Acad::eOk || es == Acad::eDxfPartiallyRead) fuzz::exerciseDrawing(db);
    return 0;
}
