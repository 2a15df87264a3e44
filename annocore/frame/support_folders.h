// The two folders through which the annotation module finds its files: the support
// folder (where the suite's LISP-tool module lies) and the user-data folder beside it,
// which holds ZRVKavel.ini, CommandStart.xml and ZRVChangeDwgEntity.ini.
#pragma once

#include "mfc/cstring.h"

// The folder of the loaded LISP-tool module ZRV_Corelink27.arx (or of its other builds,
// tried in the order the install-root lookup uses), without a trailing backslash; empty
// when no build of it is loaded.
CString GetSupportFolder();
// The support folder less its last 7 characters ("Support") with "UserDef\UserData"
// appended; empty when the support folder is unknown.
CString GetUserDataFolder();
// A file of the user-data folder: the folder, a backslash and the name; empty when the
// folder is unknown.
CString UserDataFile(const wchar_t* fileName);
