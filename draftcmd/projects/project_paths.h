// Paths that project and data files name (outside input): they are used only inside the
// project folder "base\2017" under the install root.
#pragma once

#include "mfc/cstring.h"

namespace curtainwall {

// True when the full path lies inside the project folder and climbs out of nothing on the
// way; false when the install root is unknown.
bool IsInsideProjectFolder(const CString& path);

// As IsInsideProjectFolder; prints "\n文件%s不在工程文件夹中。" when the path is not.
bool AcceptProjectPath(const CString& path);

}  // namespace curtainwall
