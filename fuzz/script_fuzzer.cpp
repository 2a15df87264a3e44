// Fuzzing harness of cadhost's script reader and runner: the input is a script file run
// in a new document (commands, LISP expressions, queued answers and dialog actions), and
// the drawing it leaves is recorded and, the first time the process meets it, written and
// read back (fuzz::exerciseDrawing).
#include "app/script_runner.h"
#include "ed/document.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    AcApDocument* doc = fuzz::freshDocument();
    runScript(fuzz::textOf(data, size), nullptr, ScriptFailureAction::KeepGoing);
    AcApDocument* current = acDocManager->curDocument() ? acDocManager->curDocument() : doc;
    fuzz::exerciseDrawing(current->database(), fuzz::Drawn::RecordedOnly, fuzz::Repeats::Skipped);
    fuzz::closeDocuments();
    return 0;
}
