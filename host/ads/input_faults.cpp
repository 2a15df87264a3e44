// The watcher of unanswered questions and answers that named nothing.
#include "ads/input_faults.h"

#include <utility>

namespace {

InputFaultWatcher& watcher() {
    // Never destroyed: dialogs may close from an exit handler.
    static auto* w = new InputFaultWatcher;
    return *w;
}

}  // namespace

void hostSetInputFaultWatcher(InputFaultWatcher w) { watcher() = std::move(w); }

void hostReportInputFault(InputFault fault, const std::wstring& what) {
    if (watcher()) watcher()(fault, what);
}
