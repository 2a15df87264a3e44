// Files that only their owner may read, for data such as connection parameters: written
// whole through the safe writer (win/file_replace.h), so that a failure leaves the old
// file as it was, with mode 0600 from the moment the new file is made.
#pragma once

#include <string_view>

#include "base/platform_types.h"

// Writes bytes to the file, which is made readable and writable by its owner only (also
// when it existed before); a symbolic link in its place is refused. False, with the
// last-error code and the system's reason set, on failure.
HOST_API bool winWriteOwnerOnlyFile(std::wstring_view path, std::string_view bytes);
