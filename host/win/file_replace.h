// Writing a whole file so that a failure never damages what was there: the bytes go to
// a new file in the target's folder, every write, the flush to the disk and the close are
// checked, and only the complete file replaces the target (a rename, which the system
// does at once). On failure the target is untouched, the new file is removed, and the
// last-error code and the system's reason (winLastSystemErrorText) are set.
#pragma once

#include <string>
#include <string_view>

#include "base/platform_types.h"

// path in the platform's shape, through the file-system boundary.
HOST_API bool winReplaceFileBytes(std::wstring_view path, std::string_view bytes);
// A native (UTF-8) path.
HOST_API bool winReplaceNativeFileBytes(const std::string& nativePath, std::string_view bytes);
