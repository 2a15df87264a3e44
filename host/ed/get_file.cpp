// acedGetFileD from the input queue.
#include "ed/get_file.h"

#include <string>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "win/path_parts.h"

namespace {

// Answers a file dialog from the input queue and hands the caller its own copy of the path. The
// result is set to RTNONE first, then the front entry is checked, taken and turned into a path. An
// empty path means cancel; otherwise the default extension is added where it applies. Both
// outcomes are written to the transcript.
constexpr int kAnyExtension = 4;

// The extension a typed name without one gets, "" for none.
std::wstring defaultExtension(const ACHAR* ext, int flags) {
    if (!ext || (flags & kAnyExtension)) return L"";
    std::wstring e = ext;
    if (!e.empty() && e[0] == L'.') e.erase(0, 1);
    // With the leading dot dropped, ".dwg" gives "dwg", while "*" and "dwg;dxf" name no single
    // extension and give none.
    if (e.empty() || e.find_first_of(L"*?;, ") != std::wstring::npos) return L"";
    return e;
}

}  // namespace

int acedGetFileD(const ACHAR* title, const ACHAR* defaultName, const ACHAR* ext, int flags, resbuf* result) {
    if (!result) return RTERROR;
    result->restype = RTNONE;
    result->resval.rstring = nullptr;
    const std::wstring caption = title ? title : L"";
    InputQueue& queue = currentInputQueue();
    const bool offersName = defaultName && *defaultName;
    // A path typed as text, Enter on the name the dialog offers, or Escape, which closes
    // the dialog alone.
    const InputEntry* front = hostFrontAnswerOfKind(L"[" + caption + L"]", [&](const InputEntry& e) {
        return (e.kind == InputEntry::Kind::Text && !e.text.empty()) || isEscapeEntry(e) || (isEnterEntry(e) && offersName);
    });
    std::wstring chosen;
    if (front == nullptr) {
        hostReportInputFault(InputFault::Unanswered, L"[" + caption + L"]");
    } else {
        const InputEntry taken = queue.take();
        // Escape matches neither branch, so chosen stays empty and the call ends as a cancel.
        // Enter gets this far only with a non-empty defaultName, as the check above demands.
        if (taken.kind == InputEntry::Kind::Text) chosen = taken.text;
        else if (isEnterEntry(taken)) chosen = defaultName;
    }
    if (chosen.empty()) {
        currentTranscript().append(L"\n[" + caption + L"] -> cancel");
        return RTERROR;
    }
    chosen = winWithDefaultExtension(chosen, defaultExtension(ext, flags));
    result->restype = RTSTR;
    result->resval.rstring = acutNewString(chosen.c_str());
    currentTranscript().append(L"\n[" + caption + L"] " + chosen);
    return RTNORM;
}
