// The host's file search (acedFindFile) and its support path. A bare name is looked for
// in the current document's folder, then in each folder of the support path in order;
// a name with a folder in it is checked as it stands. Names are matched without regard
// to letter case, as on the platform. Found paths are returned in the platform's shape
// ('\' separators).
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

// result must hold MAX_PATH characters; RTNORM, or RTERROR when the file is not found
// (or its path would not fit).
HOST_API int acedFindFile(const ACHAR* name, ACHAR* result);
HOST_API int acedFindFile(const ACHAR* name, ACHAR* result, size_t resultLength);

// The folders searched after the document's folder. By default the install folder's
// support folder ($SUITE_INSTALL_DIR/support when that variable is set).
HOST_API void hostSetSupportPath(const std::vector<std::wstring>& folders);
HOST_API std::vector<std::wstring> hostSupportPath();
// The found path, or "" when the file is not found.
HOST_API std::wstring hostFindFile(const std::wstring& name);
