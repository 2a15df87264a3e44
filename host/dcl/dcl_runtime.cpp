// Session state of the dialog functions.
#include "dcl/dcl_runtime.h"

#include <algorithm>

#include "ed/transcript.h"

DclRuntime& dclRuntime() {
    static DclRuntime runtime;
    return runtime;
}

DclDialog* dclDialogOf(ads_hdlg hdlg) {
    if (!hdlg) return nullptr;
    for (auto& d : dclRuntime().dialogs) {
        if (d.get() == hdlg) return d.get();
    }
    return nullptr;
}

DclDialog* dclRunningDialog() {
    auto& running = dclRuntime().running;
    return running.empty() ? nullptr : running.back();
}

void dclDestroyDialog(DclDialog* dialog) {
    DclRuntime& rt = dclRuntime();
    if (rt.list.dialog == dialog) rt.list = {};
    if (rt.image.dialog == dialog) rt.image = {};
    std::erase(rt.running, dialog);
    std::erase_if(rt.dialogs, [&](const std::unique_ptr<DclDialog>& d) { return d.get() == dialog; });
}

void dclNote(const std::wstring& text) {
    Transcript& transcript = currentTranscript();
    std::wstring line = L"[Dialog] " + text + L"\n";
    if (!transcript.text().empty() && transcript.text().back() != L'\n') line = L"\n" + line;
    transcript.append(line);
}
