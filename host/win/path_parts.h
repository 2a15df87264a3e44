// Parts of a path in the platform's shape ('\' or '/' between folders): the file name,
// the folder, and the extension of the last part.
#pragma once

#include <string>
#include <string_view>

#include "base/platform_types.h"

// What follows the last separator (the whole path when there is none).
HOST_API std::wstring winFileNamePart(std::wstring_view path);
// What precedes the last separator, without it; "" when there is none.
HOST_API std::wstring winFolderPart(std::wstring_view path);
// True when the last part has a '.' in it.
HOST_API bool winHasExtension(std::wstring_view path);
// True when the last part's extension is extension (given without the '.'), letter case
// ignored.
HOST_API bool winExtensionIs(std::wstring_view path, std::wstring_view extension);
// The path without the extension of its last part (from its last '.').
HOST_API std::wstring winWithoutExtension(std::wstring_view path);
// The path with "." + extension added when its last part has no extension (unchanged
// when extension is empty).
HOST_API std::wstring winWithDefaultExtension(std::wstring_view path, std::wstring_view extension);
