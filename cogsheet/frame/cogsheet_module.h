// The gear-table module as a loaded file: its instance handle, its folder (found from its
// own file, whatever the build named it), its place in the framework's resource chain and
// the resource handle its dialogs make current on the host's document manager.
#pragma once

#include "base/platform_types.h"
#include "mfc/cstring.h"

// The instance handle of the file that holds the module's code: the loaded module, or
// the program that links the module's library.
HINSTANCE CogsheetInstance();

// The folder of that file without a trailing backslash; empty when it cannot be found.
CString GetModuleFolder();

// Joins the framework's resource chain as an extension module (once), and leaves it.
void StartCogsheetExtensionModule();
void EndCogsheetExtensionModule();

// Makes the module's resources current on the host's document manager for a scope (a
// modal dialog of the module) and gives the previous ones back on every way out of it.
class CogsheetResourceScope {
public:
    CogsheetResourceScope();
    ~CogsheetResourceScope();
    CogsheetResourceScope(const CogsheetResourceScope&) = delete;
    CogsheetResourceScope& operator=(const CogsheetResourceScope&) = delete;
};
