// Pieces of a path held as a text with backslash separators: the folder, the file title
// and the extension, and the companion folder ("<path less extension>.files") in which
// a saved web page keeps its pictures.
#pragma once

#include "mfc/cstring.h"

// The text before the last backslash; "" when there is none.
CString GetFolderOfPath(CString path);
// The text after the last backslash (the whole path when there is none), cut before its
// last point.
CString GetFileTitle(CString path);
CString GetPathTitle(CString path);
// The text after the last point of the whole path; "" when there is none.
CString GetFileExtension(CString path);
// The companion folder of a file: the path less the file name's extension, plus
// ".files". Empty when the file name (not merely a folder) has no extension.
CString GetCompanionFolder(CString path);
