// Fuzzing harness of the drawing-file reader with the suite's modules loaded: module
// entities are read by their own classes (or stay proxies of what the file holds); a
// drawing the reader accepts is drawn, written in both formats and read back
// (fuzz::exerciseDrawing).
#include "db/db_database.h"
#include "db/files/drawing_file.h"
#include "ed/document.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    fuzz::loadModules();
    AcDbDatabase* db = fuzz::freshDocument()->database();
    if (hostReadDrawing(db, fuzz::bytesOf(data, size)) == Acad::eOk) fuzz::exerciseDrawing(db);
    return 0;
}
