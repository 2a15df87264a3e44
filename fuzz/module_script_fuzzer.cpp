// Fuzzing harness of the script queue's contract: the input's bytes change a script of the
// reference's examples (fuzz/script_queue_cases.h), which runs against the modules' real
// dialogs and prompts; a step that refused, left or lacked an answer without failing the
// script, or a run over 10 s, ends the process with the script.
#include "script_queue_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::runScriptQueueCase(data, size);
    return 0;
}
