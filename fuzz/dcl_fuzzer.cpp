// Fuzzing harness of the DCL parser and the dialog builder: the input is a DCL file; every
// definition it makes is resolved through its prototypes, and each dialog among them is
// built as new_dialog builds it and shown in its text rendering.
#include <vector>

#include "dcl/dcl_dialog.h"
#include "dcl/dcl_dump.h"
#include "dcl/dcl_library.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    std::vector<DclError> errors;
    auto library = DclLibrary::fromText(fuzz::textOf(data, size), L"fuzz.dcl", errors);
    if (!library || !errors.empty()) return 0;
    for (const std::wstring& name : library->definitionNames()) {
        const std::optional<DclTemplate> tpl = library->resolve(name);
        if (!tpl || tpl->kind != L"dialog") continue;
        DclDialog dialog(name, *tpl, nullptr);
        dclRenderDialog(dialog);
    }
    return 0;
}
