// Inspection of the dialog runtime for tests and the host program.
#include "dcl/dcl_observation.h"

#include "dcl/dcl_dump.h"
#include "dcl/dcl_runtime.h"

// Reads the shared dialog runtime for callers outside it, and dclReset empties that same state.
std::wstring dclDialogText(ads_hdlg hdlg) {
    DclDialog* dialog = dclDialogOf(hdlg);
    return dialog ? dclRenderDialog(*dialog) : L"";
}

std::wstring dclLastDialogText() { return dclRuntime().lastDialogText; }

std::vector<std::wstring> dclLoadedFiles() {
    std::vector<std::wstring> paths;
    for (const auto& [id, file] : dclRuntime().files) paths.push_back(file->path());
    return paths;
}

// The last dialog's text is cleared too, so the next test cannot mistake it for its own.
void dclReset() {
    DclRuntime& rt = dclRuntime();
    rt.dialogs.clear();
    rt.running.clear();
    rt.files.clear();
    rt.list = {};
    rt.image = {};
    rt.lastDialogText.clear();
}
