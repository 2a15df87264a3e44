// Fuzzing harness of the DXF reader with the suite's modules loaded: module entities
// (balloons, rows, symbols, the older classes) are read as themselves; a drawing the reader
// accepts is drawn, written in both formats and read back (fuzz::exerciseDrawing).
#include "db/db_database.h"
#include "db/files/dxf_file.h"
#include "ed/document.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    fuzz::loadModules();
    AcDbDatabase* db = fuzz::freshDocument()->database();
    const Acad::ErrorStatus es = hostReadDxfText(db, fuzz::bytesOf(data, size));
    if (es == Acad::eOk || es == Acad::eDxfPartiallyRead) fuzz::exerciseDrawing(db);
    return 0;
}
