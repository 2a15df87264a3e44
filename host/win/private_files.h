// Files that only their owner may read: created (or emptied) with mode 0600 through the
// file-system boundary, for data such as connection parameters.
#pragma once

#include <string_view>

#include "base/platform_types.h"

// Writes bytes to the file, which is made readable and writable by its owner only (also
// when it existed before). False, with the last-error code set, on failure.
HOST_API bool winWriteOwnerOnlyFile(std::wstring_view path, std::string_view bytes);
