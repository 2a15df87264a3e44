// Small system queries beside the sibling loaders: which line of Windows runs, and the
// default value of a registry key.
#pragma once

#include "mfc/cstring.h"
#include "win/registry.h"

// 1 on the NT line of Windows (GetVersion's high bit clear), else 0.
int IsWindowsNT();
// Reads the default value of subKey under rootKey into out and returns 0; when the key
// cannot be opened, returns the open's error code and leaves out as it was. A key that
// opens but whose default value cannot be read leaves out empty.
LONG ReadRegistryDefault(HKEY rootKey, const wchar_t* subKey, CString& out);
