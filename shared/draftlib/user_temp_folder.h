// The per-user temporary folder "ZRVTemp" and the name of the folder that holds the
// users' profiles on this version of the system.
#pragma once

#include "mfc/cstring.h"

// "Users" on system version 6.0 exactly, "Documents and Settings" on every other one.
CString GetUsersFolderName();
// The user's "ZRVTemp" folder, created when missing: below the user's profile folder on
// the NT line, "<Windows folder>\Temp\ZRVTemp" on the 9x line.
CString GetUserTempFolder();
