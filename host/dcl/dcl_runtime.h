// The state of the dialog functions for the whole session: loaded dialog files by id,
// dialogs created and not yet ended, the stack of running dialogs (a callback may run
// another dialog), and the list and image being filled.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dcl/dcl_dialog.h"
#include "dcl/dcl_library.h"

struct DclRuntime {
    std::map<int, std::shared_ptr<DclLibrary>> files;
    int nextFileId = 1;
    std::vector<std::unique_ptr<DclDialog>> dialogs;
    std::vector<DclDialog*> running;

    struct ListFill {
        DclDialog* dialog = nullptr;
        std::wstring key;
        int operation = 0;
        int index = 0;
    } list;
    struct ImageFill {
        DclDialog* dialog = nullptr;
        std::wstring key;
    } image;

    std::wstring lastDialogText;
};

DclRuntime& dclRuntime();
// The dialog of a handle, or null when the handle is not a live dialog.
DclDialog* dclDialogOf(ads_hdlg hdlg);
// The innermost running dialog, or null.
DclDialog* dclRunningDialog();
// Destroys a dialog and forgets any list or image being filled in it.
void dclDestroyDialog(DclDialog* dialog);
// Appends "[Dialog] text" on a line of its own to the transcript.
void dclNote(const std::wstring& text);
