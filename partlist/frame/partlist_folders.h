// The folders of the parts-list module's files, none with a trailing backslash: the
// support folder (where the module file lies, the install root followed by "Support"),
// the user-data folder beside it with ZRVKavel.ini, WinPos.ini and RORUZI.ini (the same
// folder whose ZRVKavel.ini the annotation module reads), and the base data folder.
#pragma once

#include "base/platform_types.h"
#include "mfc/cstring.h"

// The folder of the module's own file, found from the module's instance handle; empty
// when the handle names no loaded file.
CString GetSupportFolderPart();
// Makes the module's code take another folder as its support folder (empty: its own
// file's folder again). A program that links the module's code, as its tests do, points
// it at the install folder it works with.
void SetSupportFolderPart(const CString& folder);
// The support folder with its last 7 characters (the length of "Support") removed,
// followed by "UserDef\UserData".
CString GetUserDataFolderPart();
// BasePath of section SystemPath in the user-data folder's "RORUZI.ini", trimmed of
// blanks and of one trailing "\"; when that gives nothing (no file, no key, a blank
// value), the support folder less its last 7 characters followed by "Base".
CString GetBaseFolder();

// The names under which the module's commands ask for the first two.
inline CString GetPartlistFolder() { return GetSupportFolderPart(); }
inline void GetPartlistUserDataFolder(CString& folder) { folder = GetUserDataFolderPart(); }

// The same folders for the file of a given module or a given support folder (the
// lookups above use the module's own handle).
CString SupportFolderOfModule(HINSTANCE module);
CString UserDataFolderOfSupport(const CString& supportFolder);
CString BaseFolderOfSupport(const CString& supportFolder);
