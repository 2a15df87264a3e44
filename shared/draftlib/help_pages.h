// Showing an HTML help page of the suite.
#pragma once

#include "base/platform_types.h"

// With inHelpFolder 0, name is the page's full path; otherwise a page below the install's
// "base\html" folder, which it may not leave (no "..", no absolute or drive path, no
// ':'), else nothing is opened. The page is handed to the shell's "open" as a file; when
// that fails, the program registered for ".htm" pages is started by argument vector with
// the page in place of its "%1".
void OpenHelpPage(const wchar_t* name, int inHelpFolder);
// True when the name stays inside the folder it is appended to.
bool IsNameInsideFolder(const wchar_t* name);
// The rule for paths that outside input names (LISP arguments, data-file lines): true
// when the path, with either separator, lies inside the install root and climbs out of
// nothing on the way ("..", a drive or root path outside the install root). A relative
// path counts from the install root. False when the install root is unknown.
bool IsPathInsideInstallRoot(const wchar_t* path);
