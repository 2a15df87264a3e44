// Fuzzing harness of the reader of the stand-in's own drawing file: the input is a drawing
// file opened as the drawing of the current document; a drawing it accepts is drawn,
// written and read back (fuzz::exerciseDrawing).
#include "db/db_database.h"
#include "db/files/drawing_file.h"
#include "ed/document.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    AcDbDatabase* db = fuzz::freshDocument()->database();
    if (hostReadDrawing(db, fuzz::bytesOf(data, size)) == Acad::eOk) fuzz::exerciseDrawing(db);
    return 0;
}
