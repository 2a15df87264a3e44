// The colour dialog, string-list sort and help request of the host's LISP functions.
#include "ed/host_lisp_functions.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ads/resbuf.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "mfc/win_messages.h"

namespace {

// Implements three LISP functions that take their arguments as a resbuf chain and give their value
// through result. Each one sets result to null first, which stands for nil, and returns RTERROR
// only for arguments it cannot accept. The colour dialog takes its answer from the input queue,
// the sort works on its arguments alone, and the help function adds to the list held here, which
// the functions at the end expose. That list is a local static, so it exists from its first use,
// whatever the order of static initialisation.
std::vector<HelpRequest>& helpRequests() {
    static std::vector<HelpRequest> requests;
    return requests;
}

// Looks at the first node only. When the answer is false, out keeps its value.
bool integerValue(const resbuf* rb, long& out) {
    if (!rb) return false;
    if (rb->restype == RTSHORT) out = rb->resval.rint;
    else if (rb->restype == RTLONG) out = rb->resval.rlong;
    else return false;
    return true;
}

// The cast loses nothing for 0 to 256, the widest range that pickableColour lets through.
resbuf* shortValue(long value) {
    resbuf* rb = acutNewRb(RTSHORT);
    rb->resval.rint = static_cast<short>(value);
    return rb;
}

// Takes a double because a queued number may have a fraction: 2.5 differs from its floor, 2, and
// is refused. 256 passes only with logicalColours.
bool pickableColour(double index, bool logicalColours) {
    if (index != std::floor(index)) return false;
    if (index >= 1 && index <= 255) return true;
    return logicalColours && (index == 0 || index == 256);
}

int colourDialog(const resbuf* args, resbuf** result) {
    *result = nullptr;
    long preset = 0;
    if (!integerValue(args, preset)) return RTERROR;
    const resbuf* flag = args->rbnext;
    // Only an explicit nil turns the logical colours off; a missing flag or another value leaves
    // them on.
    const bool logicalColours = !flag || flag->restype != RTNIL;
    InputQueue& queue = currentInputQueue();
    for (;;) {
        // A colour number, Enter (the colour it opened with) or Escape, which closes it.
        const InputEntry* e = hostFrontAnswerOfKind(L"[acad_colordlg]", [](const InputEntry& entry) {
            return entry.kind == InputEntry::Kind::Number || isEnterEntry(entry) || isEscapeEntry(entry);
        });
        if (e == nullptr || isEscapeEntry(*e)) {
            // A cancel is a normal return with nil; only a missing answer is reported as a fault.
            if (e) queue.take();
            else hostReportInputFault(InputFault::Unanswered, L"[acad_colordlg]");
            currentTranscript().append(L"\n[acad_colordlg] -> cancel");
            return RTNORM;
        }
        // Taken before the check, so a refused entry is gone and the loop moves on to the next.
        // The preset is not checked until Enter picks it.
        const InputEntry taken = queue.take();
        const double picked = taken.kind == InputEntry::Kind::Number ? taken.number : static_cast<double>(preset);
        if (!pickableColour(picked, logicalColours)) {
            currentTranscript().append(L"\n[acad_colordlg] " + std::to_wstring(picked) + L" (refused)");
            hostReportInputFault(InputFault::BadAnswer, L"[acad_colordlg] " + taken.typedText() + L": no colour number " +
                                 (logicalColours ? L"(0 to 256)" : L"(1 to 255)"), taken.line);
            continue;
        }
        const long index = static_cast<long>(picked);
        currentTranscript().append(L"\n[acad_colordlg] " + std::to_wstring(index));
        *result = shortValue(index);
        return RTNORM;
    }
}

// Compares in upper case, then by length, then by code, so only identical strings count as equal.
// "center" and "Center" tie on the first two, and 'C' (67) before 'c' (99) puts "Center" first.
bool lessWithoutCase(const std::wstring& a, const std::wstring& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const wchar_t ca = static_cast<wchar_t>(std::towupper(a[i]));
        const wchar_t cb = static_cast<wchar_t>(std::towupper(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

int sortStrings(const resbuf* args, resbuf** result) {
    *result = nullptr;
    if (!args) return RTERROR;
    if (args->restype != RTLB) return RTNORM;
    std::vector<std::wstring> names;
    const resbuf* p = args->rbnext;
    for (; p && p->restype != RTLE; p = p->rbnext) {
        // An inner list begins with RTLB, so it is refused here as well.
        if (p->restype != RTSTR) return RTNORM;
        names.emplace_back(p->resval.rstring ? p->resval.rstring : L"");
    }
    // p is null when the chain ends without an RTLE.
    if (!p || names.empty()) return RTNORM;
    std::stable_sort(names.begin(), names.end(), lessWithoutCase);
    resbuf* head = acutNewRb(RTLB);
    resbuf* tail = head;
    // tail stays on the last node, so each string is appended in order. The strings are copies,
    // and the result shares no memory with args.
    for (const auto& name : names) {
        tail->rbnext = acutNewRb(RTSTR);
        tail = tail->rbnext;
        tail->resval.rstring = acutNewString(name.c_str());
    }
    tail->rbnext = acutNewRb(RTLE);
    *result = head;
    return RTNORM;
}

int helpDialog(const resbuf* args, resbuf** result) {
    *result = nullptr;
    if (!args || args->restype != RTSTR) return RTERROR;
    HelpRequest request;
    request.file = args->resval.rstring ? args->resval.rstring : L"";
    const resbuf* topic = args->rbnext;
    // A topic of another type is treated as missing, not as an error.
    if (topic && topic->restype == RTSTR && topic->resval.rstring) request.topic = topic->resval.rstring;
    helpRequests().push_back(request);
    *result = acutNewRb(RTT);
    return RTNORM;
}

}  // namespace

void hostRegisterHostLispFunctions() {
    lispRegisterFunction(L"acad_colordlg", colourDialog);
    lispRegisterFunction(L"acad_strlsort", sortStrings);
    lispRegisterFunction(L"acad_helpdlg", helpDialog);
}

namespace {
// The comma expression runs the registration during static initialisation; true only gives the
// constant a value.
const bool hostLispFunctionsRegistered = (hostRegisterHostLispFunctions(), true);
}  // namespace

// The reference is to the live list, so later requests and hostClearHelpRequests show through it.
const std::vector<HelpRequest>& hostHelpRequests() { return helpRequests(); }

void hostClearHelpRequests() { helpRequests().clear(); }
