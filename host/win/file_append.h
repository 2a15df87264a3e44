// Adding bytes to the end of a file (a log, a table of rows) so that a failure never
// damages what was there: every write is checked, and when one fails (a full disk, a
// file-size limit) the file is cut back to the length it had, so that it holds its old
// bytes and nothing of the new ones. A missing file is made; a target that is not a
// regular file (a device, a pipe, a folder) or a read-only one is refused. On failure the last-error code
// and the system's reason (winLastSystemErrorText) are set.
#pragma once

#include <string>
#include <string_view>

#include "base/platform_types.h"

// path in the platform's shape, through the file-system boundary.
HOST_API bool winAppendFileBytes(std::wstring_view path, std::string_view bytes);
