// Fuzzing harness of the LISP reader and evaluator: the input is LISP source evaluated in
// a new document (entmake and command reach the drawing), and the drawing it leaves is
// drawn, written and read back (fuzz::exerciseDrawing).
#include "ed/document.h"
#include "fuzz_support.h"
#include "lisp/lisp_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    AcApDocument* doc = fuzz::freshDocument();
    resbuf* last = nullptr;
    lispEvaluate(fuzz::textOf(data, size), &last);
    acutRelRb(last);
    AcApDocument* current = acDocManager->curDocument() ? acDocManager->curDocument() : doc;
    fuzz::exerciseDrawing(current->database());
    fuzz::closeDocuments();
    return 0;
}
