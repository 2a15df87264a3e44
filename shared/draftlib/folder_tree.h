// Folder trees: creating every level of a path, deleting a folder with everything in
// it, and deleting or copying a file together with its companion folder (the
// "<name>.files" folder of a saved web page).
#pragma once

#include "mfc/cstring.h"

// When the path does not exist, creates each backslash-separated prefix in turn.
void CreateFolderPath(CString path);
// Deletes the folder's files and sub-folders, then the folder itself; the result is
// that last removal's (nonzero when removed). Files that cannot be deleted stay.
int DeleteFolderTree(CString folder);
// Deletes the file and, when its name has an extension, its companion folder.
void DeleteFileWithFolder(CString path);
// Copies the file (overwriting) and the files directly inside its companion folder
// into the target's companion folder.
void CopyFileWithFolder(CString source, CString target);
