// The shell's folder-selection dialog, started at a folder.
#pragma once

#include "mfc/cstring.h"

// Shows the dialog with the start folder selected (a trailing backslash is ignored);
// style 1 adds the edit box and the new dialog style. On confirmation the chosen
// folder, ending in a backslash, replaces `folder` and the result is true; on cancel
// `folder` stays as it was.
bool BrowseForFolder(CString* folder, CString startFolder, int style, CString title);
// The same with the title "选择目录".
bool BrowseForFolderDefault(CString* folder, CString startFolder, int style);
