// The drafting-command module's file, folder and framework start-up.
#pragma once

#include "mfc/cstring.h"

// The module's file name, by which it finds its own folder.
constexpr const wchar_t* kDraftModuleFileName = L"draftcmd24.arx";

// The folder of the loaded module file draftcmd24.arx without a trailing backslash; empty
// when no module of that name is loaded.
CString GetModuleFolder();

// Joins the framework's resource chain as an extension module (once), and leaves it.
void StartDraftExtensionModule();
void EndDraftExtensionModule();
