// Fuzzing harness of the drawing-file reader with the suite's modules loaded: module
// entities are read by their own classes (or stay proxies of what the file holds); a
// drawing the reader accepts is recorded, written in both formats and read back
// (fuzz::exerciseDrawing).
//
// The file is read into a database of its own, as a drawing read beside the open one is: a
// new document per input would spend most of the time in the modules' document messages,
// which this harness does not test.
#include "db/db_database.h"
#include "db/files/drawing_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    fuzz::loadModules();
    AcDbDatabase db(false);
    if (hostReadDrawing(&db, fuzz::bytesOf(data, size)) == Acad::eOk)
        fuzz::exerciseDrawing(&db, fuzz::Drawn::RecordedOnly);
    return 0;
}
