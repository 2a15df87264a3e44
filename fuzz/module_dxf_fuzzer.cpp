// Fuzzing harness of the DXF reader with the suite's modules loaded: module entities
// (balloons, rows, symbols, the older classes) are read as themselves; a drawing the reader
// accepts is recorded, written in both formats and read back (fuzz::exerciseDrawing), the
// first time the process meets its DXF text.
//
// The file is read into a database of its own, as a drawing read beside the open one is: a
// new document per input would spend most of the time in the modules' document messages,
// which this harness does not test.
#include "db/db_database.h"
#include "db/files/dxf_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    fuzz::loadModules();
    AcDbDatabase db(false);
    const Acad::ErrorStatus es = hostReadDxfText(&db, fuzz::bytesOf(data, size));
    if (es == Acad::eOk || es == Acad::eDxfPartiallyRead) fuzz::exerciseDrawing(&db, fuzz::Drawn::RecordedOnly, fuzz::Repeats::SkippedSameText);
    return 0;
}
