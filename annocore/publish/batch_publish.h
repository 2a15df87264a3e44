// C:PublishAll / C:ZrvPLFB: after the batch-publish dialog every drawing of the project
// folder and its subfolders is opened once in single-document mode to read its codes,
// the drawings are ordered and numbered, then each is opened again, gets its serial
// number as a text at the first frame's lower-right corner and is published. The count
// told at the end is of the sheets whose files were all written: a sheet whose file could
// not be written is named with the reason and left out. SDI goes back to its value before
// the run. ZrvSelectFolder asks for a project folder with the
// same dialog and leaves 1 (OK) or 0 in ZrvSelectFolderRet.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

int PublishAll();
int ZrvSelectFolder();

// The full paths of the folder's files, depth first, in the order the folder lists them.
void ListFilesRecursive(const CString& folder, CStringArray& files);
