// The standard transmission parts whose calculation, dialogs and drawing live in the
// outside module family: each command writes the library's settings, runs its dialog with
// the part's code, loads the drawing plug-in when needed and calls the part's drawing
// function.
#pragma once

#include <cstddef>

#include "ads/resbuf.h"
#include "mfc/cstring.h"

// The part's code and drawing function, in the order of the module's LISP table (the row
// of c:ZrvDCLL1 runs c:ZrvDCLL's command: both rows share one handler).
struct OutsidePart {
    const wchar_t* command;
    int code;
    const wchar_t* drawingFunction;
};
extern const OutsidePart kOutsideParts[32];

// The mode text handed to the library with the code: "0", "1" or "2".
const char* OutsidePartMode(int code);
void StartOutsidePart(int code, const wchar_t* drawingFunction);
// RTNORM when the plug-in is loaded afterwards (also when it was already), RTERROR when its
// file is missing, else the host's load result.
int LoadArxIfNeeded(const wchar_t* name, const CString& folder);

// The LISP command of part I of the table.
template <size_t I>
int OutsidePartCommand() {
    StartOutsidePart(kOutsideParts[I].code, kOutsideParts[I].drawingFunction);
    return RTNORM;
}
